#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace sortbeam {

struct Condition {
    std::string id;
    std::string type;                 // one of the condition types, compared exactly
    std::vector<std::string> values;  // for the size types only the first counts, in megabytes
};

struct ConditionGroup {
    std::string id;
    std::vector<Condition> conditions;
    std::string logic;  // exactly "AND": all must hold; anything else: at least one
};

struct TagRule {
    std::string id;
    std::string name;
    std::string tagName;
    std::string tagColor;  // a colour name; unknown names mean no colour
    bool enabled = false;
    std::vector<ConditionGroup> conditionGroups;
    std::string groupLogic;  // as ConditionGroup::logic, over the groups
    bool isBuiltIn = false;
    std::int64_t createdAt = 0;
    std::int64_t updatedAt = 0;
};

struct RuleDocument {
    bool ok = false;
    std::vector<TagRule> rules;  // in document order, when ok
    std::string problem;         // one line naming the first problem found, when !ok
};

// Reads a JSON array of rule objects. Every key of the three records is required with its exact
// JSON type (no number for a string, no 0 or 1 for a boolean, a whole 64-bit number for an
// integer); other keys are ignored. Any problem rejects the whole document.
[[nodiscard]] RuleDocument readRuleDocument(std::string_view jsonText);

// The records in the form they are read from: every key present, the same JSON types.
[[nodiscard]] nlohmann::json toJson(const Condition& condition);
[[nodiscard]] nlohmann::json toJson(const ConditionGroup& group);
[[nodiscard]] nlohmann::json toJson(const TagRule& rule);
[[nodiscard]] nlohmann::json toJson(const std::vector<TagRule>& rules);

}  // namespace sortbeam
