#include "sortbeam/tags/rule_apply.h"

namespace sortbeam {
// Placeholder until rule application lands.
nlohmann::json applyRulesFromJSON(const std::string&, const std::string&) {
    return {{"success", false}, {"error", "Not available"}};
}
}  // namespace sortbeam
