#include "snapwarden/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <system_error>
#include <thread>

#include "platform/json_out.h"
#include "platform/text.h"
#include "platform/unique_fd.h"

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
    if (platform::isValidUtf8(message)) {
        line += message;
    } else {
        line += platform::encodeUtf8(platform::decodeUtf8(message));
    }
    line += '\n';
    return line;
}

void ensureLogDirectory(const std::filesystem::path& logFile) {
    std::error_code ignored;
    std::filesystem::create_directories(logFile.parent_path(), ignored);
}

struct Log::Output {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::string> lines;
    std::size_t queuedBytes = 0;
    bool writing = false;
    bool stopped = false;

    // Runs on the output thread for the life of the process (or of the log).
    void run() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [&] { return stopped || !lines.empty(); });
            if (stopped) return;
            std::string line = std::move(lines.front());
            lines.pop_front();
            queuedBytes -= line.size();
            writing = true;
            lock.unlock();
            // A host that went away leaves a closed pipe: the write fails and the daemon goes on.
            (void)platform::printLine(std::string_view(line).substr(0, line.size() - 1));
            lock.lock();
            writing = false;
            changed.notify_all();
        }
    }
};

namespace {

// Appends `line` to the file at `path` when that is a regular file, or creates it. Opening
// without blocking keeps a FIFO without a reader from holding the daemon at open.
void appendToRegularFile(const std::filesystem::path& path, std::string_view line) {
    const platform::UniqueFd fd(
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644));
    struct stat st {};
    if (!fd || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return;
    while (!line.empty()) {
        const ssize_t written = ::write(fd.get(), line.data(), line.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return;
        }
        line.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace

Log::Log(std::filesystem::path logFile)
    : logFile_(std::move(logFile)), output_(std::make_shared<Output>()) {
    // The thread shares the queue, not the log: it may outlive a log whose last line it is
    // still trying to write.
    std::thread([output = output_] { output->run(); }).detach();
}

Log::~Log() {
    const std::lock_guard lock(output_->mutex);
    output_->stopped = true;
    output_->changed.notify_all();
}

void Log::write(std::string_view message) {
    const std::string line = formatLogLine(message, std::chrono::system_clock::now());
    const std::lock_guard lock(mutex_);
    appendToRegularFile(logFile_, line);
    const std::lock_guard queueLock(output_->mutex);
    if (output_->queuedBytes + line.size() > kMaxQueuedBytes) return;
    output_->lines.push_back(line);
    output_->queuedBytes += line.size();
    output_->changed.notify_all();
}

void Log::flush(std::chrono::milliseconds limit) {
    std::unique_lock lock(output_->mutex);
    output_->changed.wait_for(lock, limit,
                              [&] { return output_->lines.empty() && !output_->writing; });
}

}  // namespace snapwarden
