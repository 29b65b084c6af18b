#include "platform/volume.h"

#include <sys/statvfs.h>

#include <limits>

namespace platform {
namespace {

// Block counts times the fragment size can exceed what a signed 64-bit figure holds only on
// a broken report; such a figure is treated as missing rather than wrapped.
std::optional<std::int64_t> bytes(std::uint64_t blocks, std::uint64_t fragmentSize) {
    if (fragmentSize != 0 &&
        blocks > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) / fragmentSize) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(blocks * fragmentSize);
}

}  // namespace

std::optional<VolumeCapacities> volumeCapacities(const std::filesystem::path& path) {
    struct statvfs st {};
    if (::statvfs(path.c_str(), &st) != 0) return std::nullopt;
    VolumeCapacities out;
    out.totalBytes = bytes(st.f_blocks, st.f_frsize);
    out.availableBytes = bytes(st.f_bavail, st.f_frsize);
    // Linux frees no space on demand and keeps no separate reserve for non-essential data, so
    // both of these are what an unprivileged writer can use now.
    out.availableImportantBytes = out.availableBytes;
    out.availableOpportunisticBytes = out.availableBytes;
    return out;
}

}  // namespace platform
