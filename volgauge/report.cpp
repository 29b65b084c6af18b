/*
 * Builds the one-line JSON capacity report from optional volume figures, returning the fixed
 * fallback text when no figures exist.
 */
#include "volgauge/report.h"

#include <nlohmann/json.hpp>

namespace volgauge {

std::string capacityReport(const std::optional<platform::VolumeCapacities>& capacities) {
    if (!capacities) return kFallbackReport;
    // Ordered JSON keeps members in insertion order, matching the order of the fallback text.
    nlohmann::ordered_json report;
    report["total"] = capacities->totalBytes.value_or(0);
    report["available"] = capacities->availableBytes.value_or(0);
    report["availableImportant"] = capacities->availableImportantBytes.value_or(0);
    report["availableOpportunistic"] = capacities->availableOpportunisticBytes.value_or(0);
    // Indent -1 writes compact text with no spaces or line feeds; invalid UTF-8 is replaced rather
    // than thrown.
    std::string text = report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text.empty() ? std::string(kFallbackReport) : text;
}

}  // namespace volgauge
