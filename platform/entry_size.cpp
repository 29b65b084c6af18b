/*
 * Reads the entry's size with lstat, so a final symbolic link is measured itself and not followed.
 */
#include "platform/entry_size.h"

#include <sys/stat.h>

namespace platform {

std::optional<std::int64_t> entrySize(const std::filesystem::path& entry) {
    struct stat st {};
    if (::lstat(entry.c_str(), &st) != 0) return std::nullopt;
    return static_cast<std::int64_t>(st.st_size);
}

}  // namespace platform
