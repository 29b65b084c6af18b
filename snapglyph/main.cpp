#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "platform/json_out.h"
#include "snapglyph/extract_text.h"
#include "snapglyph/ocr_result.h"

namespace {

// The recogniser checks its own budget (well under this) after each word it reads, but its line
// finding on a page of noise comes before the first check and can run for minutes on a slow
// machine. The answer must come within bounded time whatever the image, so past this limit the
// run answers as a failed recognition and ends, leaving the engine where it is.
constexpr std::chrono::seconds kAnswerLimit{15};

std::atomic<bool> answered{false};

void answerOnce(const snapglyph::OCRResult& result) {
    if (answered.exchange(true)) return;
    platform::printLine(snapglyph::toJsonLine(result));
}

}  // namespace

// snapglyph <image_path>: prints one JSON line with the image's text and a proposed name.
int main(int argc, char** argv) {
    // The host reads standard output only; the image and OCR libraries must not be able to
    // write their diagnostics anywhere it could see them.
    if (std::freopen("/dev/null", "w", stderr) == nullptr) {
        // Nothing better is possible: the stream is closed either way.
    }
    // The engine allocates and frees the same large buffers over and over. By default the C
    // library hands each one back to the kernel and takes it again, zeroed page by page (a fifth
    // of the page faults, a quarter of the system time of a run). The process reads one image
    // and ends, so what it frees stays in the heap for the next allocation.
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
    // A reader that has gone away makes the one write fail instead of ending the process.
    ::signal(SIGPIPE, SIG_IGN);

    if (argc < 2) {
        platform::printLine(snapglyph::toJsonLine(snapglyph::usageResult()));
        return 1;
    }
    // Made before the wait starts: at the limit nothing may need memory or locks.
    static const std::string timedOut =
        snapglyph::toJsonLine(snapglyph::failureResult("Text recognition failed"));
    std::thread([] {
        std::this_thread::sleep_for(kAnswerLimit);
        if (answered.exchange(true)) return;
        platform::printLine(timedOut);
        ::_exit(0);
    }).detach();
    answerOnce(snapglyph::extractText(argv[1]));
    return 0;
}
