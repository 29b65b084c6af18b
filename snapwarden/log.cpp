#include "snapwarden/log.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "platform/json_out.h"

namespace snapwarden {

std::string formatLogLine(std::string_view message, std::chrono::system_clock::time_point now) {
    using namespace std::chrono;
    const auto seconds = floor<std::chrono::seconds>(now);
    const auto day = floor<days>(seconds);
    const year_month_day date{day};
    const hh_mm_ss time{seconds - day};
    std::array<char, 32> stamp{};
    std::snprintf(stamp.data(), stamp.size(), "%04d-%02u-%02uT%02d:%02d:%02dZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(time.hours().count()),
                  static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    std::string line;
    line.reserve(message.size() + 24);
    line += '[';
    line += stamp.data();
    line += "] ";
    line += message;
    line += '\n';
    return line;
}

void ensureLogDirectory(const std::filesystem::path& logFile) {
    std::error_code ignored;
    std::filesystem::create_directories(logFile.parent_path(), ignored);
}

void Log::write(std::string_view message) {
    const std::string line = formatLogLine(message, std::chrono::system_clock::now());
    const std::lock_guard lock(mutex_);
    // A host that went away leaves a closed pipe: the write fails and the daemon goes on.
    (void)platform::printLine(line.substr(0, line.size() - 1));
    // Append mode creates a missing file and never writes anywhere but at its end.
    std::ofstream file(logFile_, std::ios::binary | std::ios::app);
    if (file) file.write(line.data(), static_cast<std::streamsize>(line.size()));
}

}  // namespace snapwarden
