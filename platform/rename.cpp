/*
 * Moves a file without replacing an existing target. It tries renameat2 with RENAME_NOREPLACE
 * first; where the flag is rejected, it makes a hard link under the new name and then removes the
 * old one. Failures come back as the system's text for errno.
 */
#include "platform/rename.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace platform {

std::optional<std::string> moveNoReplace(const std::filesystem::path& from,
                                         const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return std::nullopt;
    }
    const int error = errno;
    // Some file systems do not know the flag.
    if (error == EINVAL || error == ENOSYS) return moveNoReplaceByLink(from, to);
    return std::generic_category().message(error);
}

std::optional<std::string> moveNoReplaceByLink(const std::filesystem::path& from,
                                               const std::filesystem::path& to) {
    if (::link(from.c_str(), to.c_str()) != 0) return std::generic_category().message(errno);
    if (::unlink(from.c_str()) == 0) return std::nullopt;
    const int error = errno;
    ::unlink(to.c_str());
    return std::generic_category().message(error);
}

}  // namespace platform
