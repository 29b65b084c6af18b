#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

namespace snapwarden {

// "[2025-01-31T09:05:07Z] <message>\n": the instant in UTC to whole seconds. Bytes of the
// message that are not UTF-8 (file names can hold any) are written as U+FFFD.
[[nodiscard]] std::string formatLogLine(std::string_view message,
                                        std::chrono::system_clock::time_point now);

// Creates the folders that are to hold `logFile`; failures are ignored.
void ensureLogDirectory(const std::filesystem::path& logFile);

// Appends each line to the log file, which is opened and closed again for every line, and
// writes it to standard output. Failures of either are ignored. Safe across threads: lines
// never interleave, and both places get them in the same order.
//
// A reader of standard output that stalls must not stall the daemon: the lines for standard
// output go through a queue to a thread of their own, and while the queue is full new lines
// are left out there (the file still gets every one). The log file is only written when it is
// a regular file, so a FIFO or a device at its path cannot block either.
class Log {
   public:
    explicit Log(std::filesystem::path logFile);
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;
    // Lines still queued for standard output are dropped; a write in progress goes on alone.
    ~Log();

    void write(std::string_view message);

    // Waits until every queued line has reached standard output, or `limit` has passed.
    void flush(std::chrono::milliseconds limit);

    // Standard output may hold back at most this many bytes of lines.
    static constexpr std::size_t kMaxQueuedBytes = 256 * 1024;

    struct Output;

   private:
    std::mutex mutex_;
    std::filesystem::path logFile_;
    std::shared_ptr<Output> output_;
};

}  // namespace snapwarden
