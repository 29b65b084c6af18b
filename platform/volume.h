#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>

namespace platform {

// Capacities of the volume holding a path. A figure the system does not provide is nullopt.
struct VolumeCapacities {
    std::optional<std::int64_t> totalBytes;
    std::optional<std::int64_t> availableBytes;
    std::optional<std::int64_t> availableImportantBytes;
    std::optional<std::int64_t> availableOpportunisticBytes;
};

// Blocks times their size in bytes. A product past the largest signed 64-bit figure is that
// largest figure, so that a volume too large to count in full still reports its available
// space as no more than its total.
[[nodiscard]] std::int64_t capacityBytes(std::uint64_t blocks, std::uint64_t blockSize);

// nullopt when the volume cannot be queried at all.
[[nodiscard]] std::optional<VolumeCapacities> volumeCapacities(const std::filesystem::path& path);

}  // namespace platform
