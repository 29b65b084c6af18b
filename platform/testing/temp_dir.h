#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace platform::testing {
// A fresh folder under the system temporary directory, removed with everything in it when the
// guard goes out of scope.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    [[nodiscard]] const std::filesystem::path& path() const { return path_; }
    // Creates (or replaces) a file below the folder with `contents`; returns its path.
    std::filesystem::path write(const std::filesystem::path& relative, std::string_view contents) const;

private:
    std::filesystem::path path_;
};

// Runs `command` through /bin/sh and returns what it wrote to standard output; `status`
// receives its exit status (or -1 when it could not be run).
std::string runCommand(const std::string& command, int* status = nullptr);

// Quotes `text` for /bin/sh.
std::string shellQuote(std::string_view text);
}  // namespace platform::testing
