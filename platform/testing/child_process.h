#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::testing {
// A program started in the background with its standard output sent to a file and its
// standard error to another. The destructor kills it (SIGKILL) if it is still running and
// reaps it.
class ChildProcess {
   public:
    // Starts `argv` (argv[0] is looked up on PATH); `running()` is false when it could not start.
    ChildProcess(const std::vector<std::string>& argv, const std::filesystem::path& stdoutFile,
                 const std::filesystem::path& stderrFile);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    [[nodiscard]] bool running();
    [[nodiscard]] int pid() const { return pid_; }
    // Sends signal `number` (for example SIGTERM from <csignal>); false when it could not.
    bool signal(int number);
    // The exit status once the program has ended within `limit`: its exit code, or 128 plus
    // the signal that ended it; nullopt while it is still running.
    [[nodiscard]] std::optional<int> waitForExit(std::chrono::milliseconds limit);

   private:
    int pid_ = -1;
    std::optional<int> status_;
};
}  // namespace platform::testing
