/*
 * Looks up the current user's password entry with the reentrant getpwuid_r and returns its home
 * field, enlarging the scratch buffer until the entry fits.
 */
#include "platform/home.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace platform {

std::optional<std::filesystem::path> homeDirectory() {
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf may return -1 when it has no suggestion, and 1024 bytes is then the starting size.
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024U);
    for (;;) {
        passwd entry{};
        passwd* found = nullptr;
        const int rc = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
        // ERANGE means the buffer was too small. Doubling stops once the buffer reaches 1 MiB, and
        // the error then falls through to nullopt.
        if (rc == ERANGE && buffer.size() < (1U << 20U)) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (rc != 0 || found == nullptr || entry.pw_dir == nullptr) return std::nullopt;
        return std::filesystem::path(entry.pw_dir);
    }
}

}  // namespace platform
