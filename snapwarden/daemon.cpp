#include "snapwarden/daemon.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

#include "platform/home.h"
#include "platform/local_time.h"
#include "platform/watch.h"
#include "snapwarden/log.h"
#include "snapwarden/pipeline.h"
#include "snapwarden/recognition.h"
#include "snapwarden/screenshot.h"
#include "snapwarden/watcher.h"

namespace snapwarden {
namespace {
// Time for the program that saves a screenshot to finish writing it, on top of the watcher's
// one second.
constexpr std::chrono::milliseconds kSettleDelay{500};
constexpr std::chrono::milliseconds kOutputGrace{500};
}  // namespace

void runDaemon() {
    // Before any thread starts, so that every thread inherits the held signals and an early
    // SIGTERM waits for the handler instead of killing the process half started.
    platform::holdStopSignals();
    platform::ignoreBrokenPipe();

    // No fallback: a user without a home directory gets paths relative to the current folder.
    const std::filesystem::path home = platform::homeDirectory().value_or(std::filesystem::path());
    const std::filesystem::path watchDirectory = home / "Desktop";
    const std::filesystem::path logFile = home / "Library/Logs/Quorvane/snapwarden.log";
    const std::optional<ScreenshotPatterns> screenshotPatterns = compileScreenshotPatterns();
    if (!screenshotPatterns) {
        std::fputs("Fatal error: main/snapwarden: a screenshot pattern does not compile\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
    ProcessedFiles processedFiles;
    ensureLogDirectory(logFile);
    Log log(logFile);
    log.write("Quorvane Screenshot Daemon starting...");

    // Recognition blocks its worker, so there are at least two: events keep being handled
    // while a screenshot is being read.
    platform::WorkerPool pool(std::max(2U, std::thread::hardware_concurrency()));
    const PipelineServices services{
        .recognise = [](const std::filesystem::path& path) { return performOCR(path); },
        .localNow = [] { return platform::localDateTime(std::chrono::system_clock::now()); },
        .log = [&log](std::string_view message) { log.write(message); },
    };
    const auto processScreenshot = [&](const std::filesystem::path& path) {
        if (!enterPipeline(path, processedFiles, services.log)) return;
        // A timer rather than a sleep: the wait holds no worker thread.
        pool.runAfter(kSettleDelay, [&services, path] { finishScreenshot(path, services); });
    };
    const auto watcher = std::make_shared<DirectoryWatcher>(
        watchDirectory, pool, *screenshotPatterns, services.log, processScreenshot);
    watcher->start();

    switch (platform::waitForStopSignal()) {
        case platform::StopSignal::Interrupt:
            log.write("Received SIGINT, shutting down...");
            break;
        case platform::StopSignal::Terminate:
            log.write("Received SIGTERM, shutting down...");
            break;
        case platform::StopSignal::Hangup:
            // The terminal or session that started the daemon has gone.
            log.write("Received SIGHUP, shutting down...");
            break;
    }
    // Every line is in the file; standard output gets a moment to take what it still holds,
    // but a reader that has stalled cannot hold the exit up.
    log.flush(kOutputGrace);
    // Jobs in flight are abandoned, not awaited: a file not yet renamed keeps its name. No
    // destructor may run while the workers still use this frame.
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace snapwarden
