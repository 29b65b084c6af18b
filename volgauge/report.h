#pragma once
#include <optional>
#include <string>

#include "platform/volume.h"

namespace volgauge {

// Printed when the volume cannot be queried or the report cannot be written, members in
// exactly this order.
inline constexpr const char* kFallbackReport =
    R"({"total":0,"available":0,"availableImportant":0,"availableOpportunistic":0})";

// The one-line JSON report (without its line feed) for `capacities`; a missing figure is 0,
// and a failed query gives the fallback text.
[[nodiscard]] std::string capacityReport(const std::optional<platform::VolumeCapacities>& capacities);

}  // namespace volgauge
