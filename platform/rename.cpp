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
    int error = errno;
    // Some file systems do not know the flag; a hard link followed by removing the old name
    // gives the same guarantee there, since link() never replaces an entry either.
    if (error == EINVAL || error == ENOSYS) {
        if (::link(from.c_str(), to.c_str()) == 0) {
            if (::unlink(from.c_str()) == 0) return std::nullopt;
            error = errno;
            ::unlink(to.c_str());
        } else {
            error = errno;
        }
    }
    return std::generic_category().message(error);
}

}  // namespace platform
