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

// nullopt when the volume cannot be queried at all.
[[nodiscard]] std::optional<VolumeCapacities> volumeCapacities(const std::filesystem::path& path);

}  // namespace platform
