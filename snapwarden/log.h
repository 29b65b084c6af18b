#pragma once
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace snapwarden {

// "[2025-01-31T09:05:07Z] <message>\n": the instant in UTC to whole seconds.
[[nodiscard]] std::string formatLogLine(std::string_view message,
                                        std::chrono::system_clock::time_point now);

// Creates the folders that are to hold `logFile`; failures are ignored.
void ensureLogDirectory(const std::filesystem::path& logFile);

// Writes each line to standard output and appends it to the log file, which is opened and
// closed again for every line. Failures of either are ignored. Safe across threads: lines
// never interleave.
class Log {
   public:
    explicit Log(std::filesystem::path logFile) : logFile_(std::move(logFile)) {}
    void write(std::string_view message);

   private:
    std::mutex mutex_;
    std::filesystem::path logFile_;
};

}  // namespace snapwarden
