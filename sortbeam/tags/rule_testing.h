#pragma once
// Rule documents and tag reports as tests write them: one rule with one condition, and the
// report the rule command gives for it.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace sortbeam::testing {

inline nlohmann::json rule(const std::string& name, const std::string& tagName,
                           const std::string& tagColor, const std::string& type,
                           const std::vector<std::string>& values) {
    using nlohmann::json;
    const json condition = {{"id", "c"}, {"type", type}, {"values", values}};
    const json group = {{"id", "g"}, {"conditions", json::array({condition})}, {"logic", "AND"}};
    return {{"id", name},           {"name", name},       {"tagName", tagName},
            {"tagColor", tagColor}, {"enabled", true},    {"conditionGroups", json::array({group})},
            {"groupLogic", "AND"},  {"isBuiltIn", false}, {"createdAt", 0},
            {"updatedAt", 0}};
}

inline nlohmann::json report(const std::string& tagName, const std::string& tagColor, int colorId,
                             bool success, const std::string& ruleName) {
    return {{"tagName", tagName},
            {"tagColor", tagColor},
            {"colorId", colorId},
            {"success", success},
            {"ruleName", ruleName}};
}

}  // namespace sortbeam::testing
