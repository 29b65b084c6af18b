#include "platform/json_out.h"

#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace platform {

std::string compactJson(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool printLine(std::string_view text) {
    // Text and line feed leave in one call without being copied together first, so printing
    // needs no memory: it still works after an allocation has failed.
    char lineFeed = '\n';
    std::array<iovec, 2> parts{{{const_cast<char*>(text.data()), text.size()}, {&lineFeed, 1}}};
    std::size_t first = 0;
    while (first < parts.size()) {
        const ssize_t written =
            ::writev(STDOUT_FILENO, parts.data() + first, static_cast<int>(parts.size() - first));
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        auto left = static_cast<std::size_t>(written);
        while (first < parts.size() && left >= parts[first].iov_len) {
            left -= parts[first].iov_len;
            ++first;
        }
        if (first < parts.size()) {
            parts[first].iov_base = static_cast<char*>(parts[first].iov_base) + left;
            parts[first].iov_len -= left;
        }
    }
    return true;
}

}  // namespace platform
