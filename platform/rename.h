#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace platform {
// Moves `from` to `to` on the same file system, never replacing an entry that exists at `to`.
// Returns nullopt on success, else the system's description of the error (for example
// "File exists"), with nothing changed.
[[nodiscard]] std::optional<std::string> moveNoReplace(const std::filesystem::path& from,
                                                       const std::filesystem::path& to);

// The same move for file systems that do not know the no-replace flag: a hard link under the
// new name (which never replaces an entry either), then the old name removed. Files only.
[[nodiscard]] std::optional<std::string> moveNoReplaceByLink(const std::filesystem::path& from,
                                                             const std::filesystem::path& to);
}  // namespace platform
