/*
 * Checks the matchers with tables of cases. A parameterised suite gives matchCondition one
 * condition type and one set of file facts per case. A second table compares parseSizeLimit with
 * the expected strtod reading. Plain tests cover locale independence, AND/any folding at group and
 * rule level, disabled rules, and the order of findMatchingRules results. The logic tests build
 * conditions with cond, whose truth does not depend on the file facts.
 */
#include "sortbeam/tags/rule_match.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using sortbeam::Condition;
using sortbeam::ConditionGroup;
using sortbeam::TagRule;
using Values = std::vector<std::string>;

// The defaults describe report.txt with extension "txt", no content read and size 0, which the
// size tests treat as an unknown size.
struct Facts {
    std::string path = "/home/ann/Projects/report.txt";
    std::string filename = "report.txt";
    std::string ext = "txt";
    std::optional<std::string> content;
    std::int64_t fileSize = 0;
};

// Replaces only the naming facts; the content stays unread and the size stays 0.
Facts named(std::string path, std::string filename, std::string ext) {
    Facts facts;
    facts.path = std::move(path);
    facts.filename = std::move(filename);
    facts.ext = std::move(ext);
    return facts;
}
// Keeps the default name and changes only what was read, so nullopt means not read and "" means
// read but empty.
Facts withContent(std::optional<std::string> content) {
    Facts facts;
    facts.content = std::move(content);
    return facts;
}
Facts ofSize(std::int64_t size) {
    Facts facts;
    facts.fileSize = size;
    return facts;
}

// One row of the matchCondition table; label names the case in failure output, and matches is the
// expected answer.
struct ConditionCase {
    const char* label;
    std::string type;
    Values values;
    Facts facts;
    bool matches;
};

// Lets gtest print a failing parameter as its label instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const ConditionCase& c) { return out << c.label; }

class MatchConditionCases : public testing::TestWithParam<ConditionCase> {};

TEST_P(MatchConditionCases, Answers) {
    const ConditionCase& c = GetParam();
    // matchCondition does not read the first field; only the type and the values matter.
    const Condition condition{"c", c.type, c.values};
    const Facts& f = c.facts;
    EXPECT_EQ(sortbeam::matchCondition(condition, f.path, f.filename, f.ext, f.content, f.fileSize),
              c.matches);
}

// 1,048,576, the same byte count that matchCondition multiplies the megabyte limit by.
constexpr std::int64_t kMegabyte = 1024 * 1024;

// Worked sizes: 1.5 × 1,048,576 = 1,572,864, so 1,572,865 is greater and 1,572,864 is not. The
// hexadecimal 0x1p-1 is 0.5, a limit of 524,288 bytes, which 524,289 exceeds.
INSTANTIATE_TEST_SUITE_P(
    RuleMatch, MatchConditionCases,
    testing::Values(
        ConditionCase{
            "contains ignores letter case", "filename_contains", {"REPORT"}, Facts{}, true},
        ConditionCase{
            "contains: one of several values", "filename_contains", {"x", "port"}, Facts{}, true},
        ConditionCase{"contains: empty value never", "filename_contains", {""}, Facts{}, false},
        ConditionCase{"contains: no values never", "filename_contains", {}, Facts{}, false},
        ConditionCase{
            "contains: spaces are not trimmed", "filename_contains", {" report"}, Facts{}, false},
        ConditionCase{"contains: composed value, decomposed name",
                      "filename_contains",
                      {"Caf\u00c9"},
                      named("/d/cafe\u0301.txt", "cafe\u0301.txt", "txt"),
                      true},
        ConditionCase{"contains: a letter inside an accented letter is not found",
                      "filename_contains",
                      {"cafe"},
                      named("/d/caf\u00e9.txt", "caf\u00e9.txt", "txt"),
                      false},
        ConditionCase{"contains: Unicode lower-casing",
                      "filename_contains",
                      {"\u00c4RGER"},
                      named("/d/\u00c4rger.txt", "\u00c4rger.txt", "txt"),
                      true},
        ConditionCase{"starts with", "filename_starts_with", {"Rep"}, Facts{}, true},
        ConditionCase{
            "starts with: empty value always", "filename_starts_with", {""}, Facts{}, true},
        ConditionCase{
            "starts with: not in the middle", "filename_starts_with", {"port"}, Facts{}, false},
        ConditionCase{"ends with the extension", "filename_ends_with", {".TXT"}, Facts{}, true},
        ConditionCase{"ends with: empty value always", "filename_ends_with", {""}, Facts{}, true},
        ConditionCase{"ends with: no values never", "filename_ends_with", {}, Facts{}, false},
        ConditionCase{"extension without a dot", "extension_is", {"TXT"}, Facts{}, true},
        ConditionCase{"extension with a dot", "extension_is", {".txt"}, Facts{}, true},
        ConditionCase{"extension in upper case on the file",
                      "extension_is",
                      {"md"},
                      named("/d/README.MD", "README.MD", "MD"),
                      true},
        ConditionCase{"extension: another one", "extension_is", {"pdf", "doc"}, Facts{}, false},
        ConditionCase{"extension: only part of it", "extension_is", {"tx"}, Facts{}, false},
        ConditionCase{"extension: a dot matches none",
                      "extension_is",
                      {"."},
                      named("/d/Makefile", "Makefile", ""),
                      true},
        ConditionCase{"extension: empty value matches none",
                      "extension_is",
                      {""},
                      named("/d/Makefile", "Makefile", ""),
                      true},
        ConditionCase{
            "extension: empty value, file with one", "extension_is", {""}, Facts{}, false},
        ConditionCase{"extension: two dots", "extension_is", {"..txt"}, Facts{}, false},
        ConditionCase{
            "folder: the whole path is searched", "folder_contains", {"projects/"}, Facts{}, true},
        ConditionCase{"folder: the file name counts too",
                      "folder_contains",
                      {"invoice"},
                      named("/tmp/Invoice-2024.pdf", "Invoice-2024.pdf", "pdf"),
                      true},
        ConditionCase{"folder: empty value never", "folder_contains", {""}, Facts{}, false},
        ConditionCase{"folder: relative path as given",
                      "folder_contains",
                      {"./notes"},
                      named("./notes/a.txt", "a.txt", "txt"),
                      true},
        ConditionCase{"content: found",
                      "content_contains",
                      {"TOTAL DUE"},
                      withContent("Invoice\nTotal due: 10"),
                      true},
        ConditionCase{
            "content: not read", "content_contains", {"a", ""}, withContent(std::nullopt), false},
        ConditionCase{"content: read but empty", "content_contains", {""}, withContent(""), false},
        ConditionCase{
            "content: empty value never", "content_contains", {""}, withContent("text"), false},
        ConditionCase{"greater: equal to the limit is not greater",
                      "size_greater_than",
                      {"1"},
                      ofSize(kMegabyte),
                      false},
        ConditionCase{
            "greater: one byte more", "size_greater_than", {"1"}, ofSize(kMegabyte + 1), true},
        ConditionCase{
            "greater: fraction of a megabyte", "size_greater_than", {"1.5"}, ofSize(1572865), true},
        ConditionCase{
            "greater: fraction, equal", "size_greater_than", {"1.5"}, ofSize(1572864), false},
        ConditionCase{"greater: only the first value counts",
                      "size_greater_than",
                      {"100", "0"},
                      ofSize(kMegabyte),
                      false},
        ConditionCase{"greater: first value no number",
                      "size_greater_than",
                      {"big", "0"},
                      ofSize(kMegabyte),
                      false},
        ConditionCase{"greater: negative limit", "size_greater_than", {"-1"}, ofSize(0), true},
        ConditionCase{"greater: hexadecimal limit",
                      "size_greater_than",
                      {"0x1p-1"},
                      ofSize(kMegabyte / 2 + 1),
                      true},
        ConditionCase{"greater: infinity",
                      "size_greater_than",
                      {"inf"},
                      ofSize(std::numeric_limits<std::int64_t>::max()),
                      false},
        ConditionCase{
            "greater: not a number", "size_greater_than", {"nan"}, ofSize(kMegabyte), false},
        ConditionCase{"less: unknown size counts as 0", "size_less_than", {"1"}, ofSize(0), true},
        ConditionCase{"less: equal to the limit is not less",
                      "size_less_than",
                      {"2"},
                      ofSize(2 * kMegabyte),
                      false},
        ConditionCase{"less: a word is no number", "size_less_than", {"ten"}, ofSize(0), false},
        ConditionCase{
            "less: a leading space is no number", "size_less_than", {" 10"}, ofSize(0), false},
        ConditionCase{
            "less: a trailing space is no number", "size_less_than", {"10 "}, ofSize(0), false},
        ConditionCase{"less: empty text is no number", "size_less_than", {""}, ofSize(0), false},
        ConditionCase{"less: infinity",
                      "size_less_than",
                      {"INFINITY"},
                      ofSize(std::numeric_limits<std::int64_t>::max()),
                      true},
        ConditionCase{"less: not a number", "size_less_than", {"NaN"}, ofSize(0), false},
        ConditionCase{
            "type in another letter case", "Filename_Contains", {"report"}, Facts{}, false},
        ConditionCase{"unknown type", "name_contains", {"report"}, Facts{}, false}));

// The expected result of parseSizeLimit for one text; nullopt means the text must be rejected.
struct NumberCase {
    std::string text;
    std::optional<double> value;  // NaN stands for a not-a-number result
};

// The rows cover strtod forms accepted whole and out-of-range values (1e999 becomes infinity,
// 1e-999 becomes 0). They also cover texts rejected for a leading or trailing space, a comma
// decimal point, an incomplete exponent or hex prefix, a non-ASCII digit or no-break space, and an
// embedded NUL after "10".
TEST(RuleMatch, ReadsSizeLimitsAsStrtodDoes) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const NumberCase cases[] = {
        {"10", 10},
        {"1.5", 1.5},
        {"-1", -1},
        {"+2", 2},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1E-2", 0.01},
        {"0x10", 16},
        {"0X1p-2", 0.25},
        {"0x.8", 0.5},
        {"-0x1P+1", -2},
        {"inf", inf},
        {"-INF", -inf},
        {"Infinity", inf},
        {"nan", nan},
        {"NaN(123)", nan},
        {"nan()", nan},
        {"1e999", inf},
        {"-1e999", -inf},
        {"1e-999", 0},
        {"007", 7},
        {"", std::nullopt},
        {" 10", std::nullopt},
        {"10 ", std::nullopt},
        {"\t1", std::nullopt},
        {"\n1", std::nullopt},
        {"ten", std::nullopt},
        {"1,5", std::nullopt},
        {"1e", std::nullopt},
        {"0x", std::nullopt},
        {"0x1p", std::nullopt},
        {"+-1", std::nullopt},
        {"--1", std::nullopt},
        {"1..2", std::nullopt},
        {"infinit", std::nullopt},
        {"nan(", std::nullopt},
        {"1_000", std::nullopt},
        {"\u0661", std::nullopt},
        {std::string("10\0x", 4), std::nullopt},
        {"1\u00a0", std::nullopt},
    };
    for (const NumberCase& c : cases) {
        const std::optional<double> got = sortbeam::parseSizeLimit(c.text);
        // ASSERT ends the test at the first case whose presence is wrong, so the value checks
        // below never dereference an empty optional.
        ASSERT_EQ(got.has_value(), c.value.has_value()) << "text: \"" << c.text << "\"";
        if (!got) continue;
        // NaN compares unequal even to itself, so not-a-number cases are checked with isnan
        // instead of EXPECT_EQ.
        if (std::isnan(*c.value)) {
            EXPECT_TRUE(std::isnan(*got)) << c.text;
        } else {
            EXPECT_EQ(*got, *c.value) << c.text;
        }
    }
}

TEST(RuleMatch, SizeLimitIgnoresTheProcessLocale) {
    const char* chosen = nullptr;
    // Tries each name until setlocale accepts one; a failed setlocale leaves the locale as it was,
    // so a skipped run changes nothing.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            chosen = name;
            break;
        }
    }
    // Skips rather than fails, because the check needs a locale that reads a comma as the decimal
    // point.
    if (chosen == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
    const std::optional<double> point = sortbeam::parseSizeLimit("1.5");
    const std::optional<double> comma = sortbeam::parseSizeLimit("1,5");
    // Both parses run while the changed locale is active, and the locale is set back to "C" before
    // checking, so later tests in the process read numbers as usual.
    std::setlocale(LC_NUMERIC, "C");
    // "1.5" must still parse and "1,5" must still fail; both results would flip if the parse
    // followed the process locale.
    EXPECT_EQ(point, 1.5) << chosen;
    EXPECT_FALSE(comma.has_value()) << chosen;
}

Condition cond(bool holds) {
    // "filename_starts_with" "" holds for every file; an empty values list never does.
    return holds ? Condition{"t", "filename_starts_with", {""}}
                 : Condition{"f", "filename_starts_with", {}};
}

// One folding case: the condition results to build, the logic text, and the expected answer for
// both a group and a rule.
struct LogicCase {
    const char* label;
    std::vector<bool> results;
    std::string logic;
    bool holds;
};

// Each case is checked twice: once as a single group holding the conditions, and once as a rule
// whose groups each wrap one condition under "AND". Each group's result then equals its condition,
// so the rule's fold sees the same booleans.
TEST(RuleMatch, CombinesConditionsAndGroupsByTheirLogic) {
    const LogicCase cases[] = {
        {"AND, none", {}, "AND", true},
        {"other logic, none", {}, "OR", false},
        {"empty logic, none", {}, "", false},
        {"AND, all true", {true, true}, "AND", true},
        {"AND, one false", {true, false}, "AND", false},
        {"OR, one true", {false, true}, "OR", true},
        {"OR, all false", {false, false}, "OR", false},
        {"lower-case and means any", {true, false}, "and", true},
        {"spaced AND means any", {true, false}, " AND", true},
        {"anything else means any", {false, true}, "ALL", true},
    };
    // Default facts; cond ignores them, so only the logic decides.
    const Facts f;
    for (const LogicCase& c : cases) {
        ConditionGroup group{"g", {}, c.logic};
        // The fifth argument is the enabled flag, here true, and the seventh is the rule's group
        // logic, here the case's logic; the group list starts empty.
        TagRule rule{"r", "n", "T", "red", true, {}, c.logic, false, 0, 0};
        for (const bool holds : c.results) {
            group.conditions.push_back(cond(holds));
            rule.conditionGroups.push_back(ConditionGroup{"g", {cond(holds)}, "AND"});
        }
        EXPECT_EQ(
            sortbeam::matchConditionGroup(group, f.path, f.filename, f.ext, f.content, f.fileSize),
            c.holds)
            << "group: " << c.label;
        EXPECT_EQ(sortbeam::matchRule(rule, f.path, f.filename, f.ext, f.content, f.fileSize),
                  c.holds)
            << "rule: " << c.label;
    }
}

// With no groups and "AND", an enabled rule would match, so the first check shows that the enabled
// flag alone decides; the second check adds a group that holds.
TEST(RuleMatch, DisabledRuleNeverMatches) {
    const Facts f;
    TagRule rule{"r", "n", "T", "red", false, {}, "AND", false, 0, 0};
    EXPECT_FALSE(sortbeam::matchRule(rule, f.path, f.filename, f.ext, f.content, f.fileSize));
    rule.conditionGroups.push_back(ConditionGroup{"g", {cond(true)}, "AND"});
    EXPECT_FALSE(sortbeam::matchRule(rule, f.path, f.filename, f.ext, f.content, f.fileSize));
}

// None of these rules has groups, so folding decides. "AND" over nothing matches and "OR" does
// not, and c is disabled, which leaves a, a, d in input order with the duplicate a kept.
TEST(RuleMatch, FindsEveryMatchingRuleInOrderWithDuplicates) {
    const Facts f;
    const auto rule = [](std::string name, bool enabled, std::string groupLogic) {
        return TagRule{name, name, "Tag" + name, "red", enabled, {}, std::move(groupLogic), false,
                       0,    0};
    };
    const std::vector<TagRule> rules = {rule("a", true, "AND"), rule("b", true, "OR"),
                                        rule("c", false, "AND"), rule("a", true, "AND"),
                                        rule("d", true, "AND")};
    std::vector<std::string> names;
    for (const TagRule& r :
         sortbeam::findMatchingRules(rules, f.path, f.filename, f.ext, f.content, f.fileSize)) {
        names.push_back(r.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a", "a", "d"}));
}

}  // namespace
