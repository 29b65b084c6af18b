/*
 * Decides which tag rules apply to one file from its path, name, extension, leading content and
 * size, without opening the file. findMatchingRules calls matchRule for each rule, matchRule calls
 * matchConditionGroup for each group, and that calls matchCondition for each condition. Each level
 * folds its booleans with combine, where only the exact text "AND" means all and any other text
 * means any. anyValue lower-cases every condition value before the type's test, and each text
 * branch lower-cases the file fact it compares, so the text tests ignore letter case, as the tests
 * check.
 */
#include "sortbeam/tags/rule_match.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <functional>

#include "platform/text.h"
#include "platform/text_normalize.h"

namespace sortbeam {
namespace {

// One megabyte is 1024 × 1024 = 1,048,576 bytes, so a limit of 1.5 becomes 1,572,864 bytes.
constexpr double kBytesPerMegabyte = 1024.0 * 1024.0;

// strtod reads numbers by the process locale (a comma as decimal point in some); the limit must
// read the same whatever locale the host set, so it is read through one fixed "C" locale.
locale_t posixLocale() {
    // Created once, on the first call, and kept for the process; newlocale gives a null handle on
    // failure, which parseSizeLimit treats as no number.
    static const locale_t locale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// True when test holds for some value after lower-casing it; an empty list gives false.
bool anyValue(const std::vector<std::string>& values,
              const std::function<bool(const std::string&)>& test) {
    return std::any_of(values.begin(), values.end(),
                       [&](const std::string& value) { return test(platform::lowerCase(value)); });
}

// Only the exact, case-sensitive "AND" needs every result; "and", " AND" and "OR" all fall through
// to any. With no results, AND gives true and any gives false.
bool combine(const std::vector<bool>& results, const std::string& logic) {
    if (logic == "AND") return std::all_of(results.begin(), results.end(), std::identity{});
    return std::any_of(results.begin(), results.end(), std::identity{});
}

}  // namespace

std::optional<double> parseSizeLimit(const std::string& text) {
    // strtod would skip these itself; a limit written with a leading space is no number.
    static constexpr std::string_view kCSpace = " \t\n\v\f\r";
    if (text.empty() || kCSpace.find(text.front()) != std::string_view::npos) return std::nullopt;
    const locale_t locale = posixLocale();
    // If the locale could not be created, every limit is unreadable; the process locale is never
    // used instead.
    if (locale == static_cast<locale_t>(nullptr)) return std::nullopt;
    char* end = nullptr;
    // Out-of-range values come back as infinity or as the nearest tiny value, as strtod gives them.
    const double value = ::strtod_l(text.c_str(), &end, locale);
    // The whole string must be used up. "10 " stops before the space, and "10\0x" stops at the
    // embedded NUL because c_str ends there while size() is 4.
    if (end != text.c_str() + text.size()) return std::nullopt;
    return value;
}

bool matchCondition(const Condition& condition, const std::string& path,
                    const std::string& filename, const std::string& ext,
                    const std::optional<std::string>& content, std::int64_t fileSize) {
    const std::vector<std::string>& values = condition.values;
    // An empty values list fails every type, including starts_with and ends_with, which do accept
    // an empty value.
    if (values.empty()) return false;
    const std::string& type = condition.type;

    // An empty value is refused, since every name would contain it.
    if (type == "filename_contains") {
        const std::string lowerName = platform::lowerCase(filename);
        return anyValue(values, [&](const std::string& value) {
            return !value.empty() && platform::canonicalContains(lowerName, value);
        });
    }
    if (type == "filename_starts_with") {
        const std::string lowerName = platform::lowerCase(filename);
        return anyValue(values, [&](const std::string& value) {
            return platform::canonicalStartsWith(lowerName, value);
        });
    }
    if (type == "filename_ends_with") {
        const std::string lowerName = platform::lowerCase(filename);
        return anyValue(values, [&](const std::string& value) {
            return platform::canonicalEndsWith(lowerName, value);
        });
    }
    // Both sides are compared with a leading dot, and the value is tried as given and with one
    // more dot. So "txt" and ".txt" both match ext "txt" (dotted ".txt"), while "..txt" matches
    // neither. With no extension, dotted is ".", which both "" and "." match.
    if (type == "extension_is") {
        std::string dotted = ".";
        dotted += platform::lowerCase(ext);
        return anyValue(values, [&](const std::string& value) {
            std::string dottedValue = ".";
            dottedValue += value;
            return platform::canonicallyEqual(value, dotted) ||
                   platform::canonicallyEqual(dottedValue, dotted);
        });
    }
    // The whole path is searched, so a value found only in the file name matches too.
    if (type == "folder_contains") {
        const std::string lowerPath = platform::lowerCase(path);
        return anyValue(values, [&](const std::string& value) {
            return !value.empty() && platform::canonicalContains(lowerPath, value);
        });
    }
    if (type == "content_contains") {
        // Content that was not read and content read as empty both give false before any value is
        // tried.
        const std::string lowerContent = content ? platform::lowerCase(*content) : std::string();
        if (lowerContent.empty()) return false;
        return anyValue(values, [&](const std::string& value) {
            return !value.empty() && platform::canonicalContains(lowerContent, value);
        });
    }
    if (type == "size_greater_than" || type == "size_less_than") {
        // Only the first value is read as the limit and the others are ignored; if the first value
        // is unreadable, the condition fails.
        const std::optional<double> megabytes = parseSizeLimit(values.front());
        if (!megabytes) return false;
        const double limit = *megabytes * kBytesPerMegabyte;
        const auto size = static_cast<double>(fileSize);
        // Both comparisons are strict, so a size equal to the limit matches neither. A NaN limit
        // fails both; an infinite limit makes greater false and less true. Example: "-1" gives
        // -1,048,576, so a size of 0 is greater.
        return type == "size_greater_than" ? size > limit : size < limit;
    }
    // An unknown type, or a known one written in another letter case, matches nothing.
    return false;
}

bool matchConditionGroup(const ConditionGroup& group, const std::string& path,
                         const std::string& filename, const std::string& ext,
                         const std::optional<std::string>& content, std::int64_t fileSize) {
    std::vector<bool> results;
    results.reserve(group.conditions.size());
    for (const Condition& condition : group.conditions) {
        results.push_back(matchCondition(condition, path, filename, ext, content, fileSize));
    }
    return combine(results, group.logic);
}

bool matchRule(const TagRule& rule, const std::string& path, const std::string& filename,
               const std::string& ext, const std::optional<std::string>& content,
               std::int64_t fileSize) {
    // A disabled rule fails before its groups are looked at; without this, a rule with no groups
    // and "AND" logic would match every file.
    if (!rule.enabled) return false;
    std::vector<bool> results;
    results.reserve(rule.conditionGroups.size());
    for (const ConditionGroup& group : rule.conditionGroups) {
        results.push_back(matchConditionGroup(group, path, filename, ext, content, fileSize));
    }
    return combine(results, rule.groupLogic);
}

std::vector<TagRule> findMatchingRules(const std::vector<TagRule>& rules, const std::string& path,
                                       const std::string& filename, const std::string& ext,
                                       const std::optional<std::string>& content,
                                       std::int64_t fileSize) {
    std::vector<TagRule> matching;
    for (const TagRule& rule : rules) {
        if (matchRule(rule, path, filename, ext, content, fileSize)) matching.push_back(rule);
    }
    return matching;
}

}  // namespace sortbeam
