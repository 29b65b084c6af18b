#pragma once
#include <filesystem>
#include <optional>

namespace platform {
// The current user's home directory as the password database records it, or nullopt when the
// user has no entry there.
[[nodiscard]] std::optional<std::filesystem::path> homeDirectory();
}  // namespace platform
