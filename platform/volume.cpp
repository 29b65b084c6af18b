#include "platform/volume.h"

#include <sys/statvfs.h>

#include <limits>

namespace platform {
std::int64_t capacityBytes(std::uint64_t blocks, std::uint64_t blockSize) {
    constexpr auto kLargest = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (blockSize != 0 && blocks > kLargest / blockSize)
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(blocks * blockSize);
}

std::optional<VolumeCapacities> volumeCapacities(const std::filesystem::path& path) {
    struct statvfs st {};
    if (::statvfs(path.c_str(), &st) != 0) return std::nullopt;
    VolumeCapacities out;
    out.totalBytes = capacityBytes(st.f_blocks, st.f_frsize);
    out.availableBytes = capacityBytes(st.f_bavail, st.f_frsize);
    // Linux frees no space on demand and keeps no separate reserve for non-essential data, so
    // both of these are what an unprivileged writer can use now.
    out.availableImportantBytes = out.availableBytes;
    out.availableOpportunisticBytes = out.availableBytes;
    return out;
}

}  // namespace platform
