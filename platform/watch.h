#pragma once
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// The daemon's event machinery: worker threads, delayed jobs, a folder watch and the stop
// signals. Jobs must not throw.
namespace platform {

// A fixed set of worker threads. Destruction stops the threads and waits for jobs that are
// running; jobs not yet started are dropped.
class WorkerPool {
   public:
    explicit WorkerPool(std::size_t threadCount);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    ~WorkerPool();

    // Runs `job` on a worker thread `delay` from now.
    void runAfter(std::chrono::milliseconds delay, std::function<void()> job);

    struct Impl;
    [[nodiscard]] Impl& impl() { return *impl_; }

   private:
    std::unique_ptr<Impl> impl_;
};

// A watch on the list of entries of one folder (an entry created, deleted, or moved in or
// out) and on the folder itself being deleted or moved; after that the watch reports nothing
// more. Several changes may be reported by one call; a change is never left without a later
// call. Calls run on the pool one at a time, never overlapping. Destroying the watch cancels it.
class FolderWatch {
   public:
    // The watch, or nullptr when the folder cannot be watched; `error` then says why.
    [[nodiscard]] static std::unique_ptr<FolderWatch> open(WorkerPool& pool,
                                                           const std::filesystem::path& folder,
                                                           std::function<void()> onChange,
                                                           std::string* error = nullptr);
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch();

    // Stops the calls and closes the watch's descriptor; a call already running finishes.
    void cancel();

    struct Impl;
    explicit FolderWatch(std::shared_ptr<Impl> impl);

   private:
    std::shared_ptr<Impl> impl_;
};

enum class StopSignal { Interrupt, Terminate, Hangup };

// Holds SIGINT, SIGTERM and SIGHUP back from this thread and every thread it starts later, so
// that they wait for waitForStopSignal instead of ending the process. Call it first in main.
void holdStopSignals();
// Blocks until SIGINT, SIGTERM or SIGHUP arrives (or has arrived while held) and says which.
// Call it from the thread that called holdStopSignals.
[[nodiscard]] StopSignal waitForStopSignal();

// A write to a closed pipe or socket then fails with an error instead of ending the process.
void ignoreBrokenPipe();
}  // namespace platform
