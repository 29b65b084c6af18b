#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace sortbeam {

// Tags `path` by every rule of the rule document `rulesJSON` that matches it.
[[nodiscard]] nlohmann::json applyRulesFromJSON(const std::string& path,
                                                const std::string& rulesJSON);

}  // namespace sortbeam
