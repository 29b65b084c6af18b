#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "sortbeam/tags/rule_format.h"

namespace sortbeam {

// Tags `path` by every rule of the rule document `rulesJSON` that matches it. The result object
// carries "success", and "path", "matchedRules" and "tags", or on a rejected document "error".
[[nodiscard]] nlohmann::json applyRulesFromJSON(const std::string& path,
                                                const std::string& rulesJSON);

// Puts each rule's tag on `path`, in order, and reports each write; a failed write does not stop
// the rest.
[[nodiscard]] std::vector<nlohmann::json> applyRuleTags(const std::string& path,
                                                        const std::vector<TagRule>& rules);

}  // namespace sortbeam
