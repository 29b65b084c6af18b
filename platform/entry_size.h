#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>

namespace platform {
// Size in bytes that the file system records for the entry itself: for a folder the folder
// entry's own size, for a symbolic link the link's (a final link is not followed). nullopt when
// the entry cannot be examined.
[[nodiscard]] std::optional<std::int64_t> entrySize(const std::filesystem::path& entry);
}  // namespace platform
