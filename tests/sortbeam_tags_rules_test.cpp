/*
 * End-to-end tests of --apply-rules. Rule arrays are built with the rule helper and passed as one
 * JSON argument. The tests check that the answer lists matchedRules and one report per matching
 * rule, in rule order, and that the stored entries follow the same order. Rejected rule text must
 * produce an answer with only success and error, and must leave the file without an attribute. The
 * local report wrapper fixes each tag's success flag to true, since no write here is refused.
 */
#include <string>
#include <vector>

#include "sortbeam/tags/rule_testing.h"
#include "sortbeam_tags_support.h"

namespace {

using nlohmann::json;
using namespace tagtest;

using sortbeam::testing::rule;

// Every write in these runs succeeds.
json report(const std::string& tagName, const std::string& tagColor, int colorId,
            const std::string& ruleName) {
    // The fourth argument is the per-tag success flag, fixed to true here.
    return sortbeam::testing::report(tagName, tagColor, colorId, true, ruleName);
}

// "march" matches "Invoice March.txt" and "AMOUNT DUE" matches "Amount due", so both checks ignore
// case. The pdf rule is skipped, giving matchedRules 2, and the stored colours are red to 6 and
// blue to 4.
TEST(SortbeamApplyRules, TwoMatchingRulesEachKeepTheirColour) {
    const TempDir dir;
    const auto file = dir.write("Invoice March.txt", "Amount due: 120 EUR");
    const json rules = json::array({
        rule("Work rule", "Work", "red", "filename_contains", {"march"}),
        rule("Unmatched", "Nope", "gray", "extension_is", {"pdf"}),
        rule("Money rule", "Finance", "blue", "content_contains", {"AMOUNT DUE"}),
    });
    EXPECT_EQ(
        resultOf(runSortbeam(dir.path(), {"Invoice March.txt", "--apply-rules", rules.dump()})),
        (json{{"success", true},
              {"path", "Invoice March.txt"},
              {"matchedRules", 2},
              {"tags", json::array({report("Work", "red", 6, "Work rule"),
                                    report("Finance", "blue", 4, "Money rule")})}}));
    EXPECT_EQ(readTags(file).entries, (Entries{"Work\n6", "Finance\n4"}));
}

// An empty rule array and a content rule on a .log file both give matchedRules 0 and an empty tags
// array, and no attribute is created.
TEST(SortbeamApplyRules, NoMatchOrEmptyDocumentWritesNothing) {
    const TempDir dir;
    const auto file = dir.write("a.log", "Amount due");
    const json expected = {
        {"success", true}, {"path", "a.log"}, {"matchedRules", 0}, {"tags", json::array()}};
    EXPECT_EQ(resultOf(runSortbeam(dir.path(), {"a.log", "--apply-rules", "[]"})), expected);
    const json contentRule = json::array({rule("r", "T", "red", "content_contains", {"amount"})});
    EXPECT_EQ(resultOf(runSortbeam(dir.path(), {"a.log", "--apply-rules", contentRule.dump()})),
              expected)
        << "a .log file is never read";
    EXPECT_FALSE(readTags(file).present);
}

// With `prefix` set, only the start of the error is fixed, and the actual error must be longer
// than it.
struct ErrorCase {
    const char* label;
    std::string rules;
    std::string error;  // the exact error, or its start when `prefix`
    bool prefix;
};

// Each case uses a fresh folder, so the attribute check applies to that case alone.
TEST(SortbeamApplyRules, RejectedRuleTextAnswersWithAnErrorAndTouchesNothing) {
    // A lone 0xE9 byte is not valid UTF-8, so the first case is refused as "Invalid JSON" with no
    // "Failed to parse rules" prefix. Type mismatches name the full path of the offending value.
    const ErrorCase cases[] = {
        {"bytes that are not UTF-8", "[\"\xe9t\xe9\"]", "Invalid JSON", false},
        {"no JSON at all", "tag it all", "Failed to parse rules: ", true},
        {"a number among the values",
         R"([{"id":"1","name":"n","tagName":"T","tagColor":"red","enabled":true,"conditionGroups":
            [{"id":"g","conditions":[{"id":"c","type":"size_less_than","values":[10]}],
              "logic":"AND"}],"groupLogic":"AND","isBuiltIn":false,"createdAt":0,"updatedAt":0}])",
         "Failed to parse rules: rule[0].conditionGroups[0].conditions[0].values[0]: expected a "
         "string, found an integer",
         false},
        {"1 for a boolean",
         R"([{"id":"1","name":"n","tagName":"T","tagColor":"red","enabled":1,"conditionGroups":[],
             "groupLogic":"AND","isBuiltIn":false,"createdAt":0,"updatedAt":0}])",
         "Failed to parse rules: rule[0].enabled: expected a boolean, found an integer", false},
    };
    for (const ErrorCase& c : cases) {
        const TempDir dir;
        const auto file = dir.write("a.txt", "x");
        const json result = resultOf(runSortbeam(dir.path(), {"a.txt", "--apply-rules", c.rules}));
        // Exactly two fields, success and error: no path or tags are added on rejection.
        EXPECT_EQ(result.size(), 2u) << c.label;
        EXPECT_EQ(result["success"], false) << c.label;
        const std::string error = result.value("error", "");
        if (c.prefix) {
            // The length check requires parser detail after the fixed prefix.
            EXPECT_TRUE(error.starts_with(c.error) && error.size() > c.error.size())
                << c.label << ": " << error;
        } else {
            EXPECT_EQ(error, c.error) << c.label;
        }
        EXPECT_FALSE(readTags(file).present) << c.label;
    }
}

// The upper-case .JSON extension still has its content read, and "northwind" matches "Northwind";
// purple is stored as 3.
TEST(SortbeamApplyRules, ContentOfUpperCaseJsonIsRead) {
    const TempDir dir;
    const auto file = dir.write("EXPORT.JSON", "{\"client\": \"Northwind\"}");
    const json rules =
        json::array({rule("Client", "Northwind", "purple", "content_contains", {"northwind"})});
    const json result =
        resultOf(runSortbeam(dir.path(), {"EXPORT.JSON", "--apply-rules", rules.dump()}));
    EXPECT_EQ(result["matchedRules"], 1);
    EXPECT_EQ(readTags(file).entries, Entries{"Northwind\n3"});
}

}  // namespace
