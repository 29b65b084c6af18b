#include <csignal>
#include <cstdio>

#include "platform/json_out.h"
#include "snapglyph/extract_text.h"
#include "snapglyph/ocr_result.h"

// snapglyph <image_path>: prints one JSON line with the image's text and a proposed name.
int main(int argc, char** argv) {
    // The host reads standard output only; the image and OCR libraries must not be able to
    // write their diagnostics anywhere it could see them.
    if (std::freopen("/dev/null", "w", stderr) == nullptr) {
        // Nothing better is possible: the stream is closed either way.
    }
    // A reader that has gone away makes the one write fail instead of ending the process.
    ::signal(SIGPIPE, SIG_IGN);

    if (argc < 2) {
        platform::printLine(snapglyph::toJsonLine(snapglyph::usageResult()));
        return 1;
    }
    platform::printLine(snapglyph::toJsonLine(snapglyph::extractText(argv[1])));
    return 0;
}
