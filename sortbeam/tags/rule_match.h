#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sortbeam/tags/rule_format.h"

// Which rules apply to one file, decided from five facts about it alone. All pure.
namespace sortbeam {

// `path` as received, `filename` its last component, `ext` the extension without its dot (empty
// when none), `content` the leading text when it was read, `fileSize` in bytes (0 when unknown).
[[nodiscard]] bool matchCondition(const Condition& condition, const std::string& path,
                                  const std::string& filename, const std::string& ext,
                                  const std::optional<std::string>& content, std::int64_t fileSize);
[[nodiscard]] bool matchConditionGroup(const ConditionGroup& group, const std::string& path,
                                       const std::string& filename, const std::string& ext,
                                       const std::optional<std::string>& content,
                                       std::int64_t fileSize);
[[nodiscard]] bool matchRule(const TagRule& rule, const std::string& path,
                             const std::string& filename, const std::string& ext,
                             const std::optional<std::string>& content, std::int64_t fileSize);
// The matching rules in input order; duplicates stay.
[[nodiscard]] std::vector<TagRule> findMatchingRules(
    const std::vector<TagRule>& rules, const std::string& path, const std::string& filename,
    const std::string& ext, const std::optional<std::string>& content, std::int64_t fileSize);

// A size limit in megabytes: the whole text must be a number as strtod reads it in the POSIX
// locale (sign, digits, fraction, exponent, or the hexadecimal, infinity and not-a-number
// forms), with no leading or trailing space; nullopt otherwise.
[[nodiscard]] std::optional<double> parseSizeLimit(const std::string& text);

}  // namespace sortbeam
