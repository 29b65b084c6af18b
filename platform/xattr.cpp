#include "platform/xattr.h"

#include <sys/xattr.h>

#include <cerrno>

namespace platform {
namespace {
// The value can change between asking for its size and reading it; retry a few times.
constexpr int kReadAttempts = 4;
}  // namespace

XattrValue readXattr(const std::filesystem::path& file, std::string_view name) {
    const std::string attribute(name);
    XattrValue out;
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        const ssize_t size = ::getxattr(file.c_str(), attribute.c_str(), nullptr, 0);
        if (size < 0) {
            out.status = errno == ENODATA ? XattrStatus::Absent : XattrStatus::Unreadable;
            return out;
        }
        // One spare byte, so a value that grew is seen as grown rather than as complete.
        std::string buffer(static_cast<std::size_t>(size) + 1, '\0');
        const ssize_t got =
            ::getxattr(file.c_str(), attribute.c_str(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == ERANGE) continue;
            out.status = errno == ENODATA ? XattrStatus::Absent : XattrStatus::Unreadable;
            return out;
        }
        if (static_cast<std::size_t>(got) > static_cast<std::size_t>(size)) continue;
        buffer.resize(static_cast<std::size_t>(got));
        out.status = XattrStatus::Present;
        out.bytes = std::move(buffer);
        return out;
    }
    out.status = XattrStatus::Unreadable;
    return out;
}

bool writeXattr(const std::filesystem::path& file, std::string_view name, std::string_view value) {
    const std::string attribute(name);
    return ::setxattr(file.c_str(), attribute.c_str(), value.data(), value.size(), 0) == 0;
}

bool removeXattr(const std::filesystem::path& file, std::string_view name) {
    const std::string attribute(name);
    return ::removexattr(file.c_str(), attribute.c_str()) == 0 || errno == ENODATA;
}

}  // namespace platform
