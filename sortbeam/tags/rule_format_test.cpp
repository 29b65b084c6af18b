/*
 * Tests the rule document reader and writer. Sample builders produce a rule, group and condition
 * that are valid in every key. Table cases apply a lambda to a one-rule copy of the sample and
 * then check acceptance. Rejections must leave no rules, must name the first problem with its
 * location, and must stay on one line. The last test writes read records back and compares them
 * with the input.
 */
#include "sortbeam/tags/rule_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace {

using nlohmann::json;

json sampleCondition() {
    return {{"id", "c1"},
            {"type", "filename_contains"},
            {"values", json::array({"invoice", "receipt"})}};
}
// The group uses "AND" while the rule uses "OR", so each logic key is checked separately.
json sampleGroup() { return {{"id", "g1"}, {"conditions", {sampleCondition()}}, {"logic", "AND"}}; }
json sampleRule() {
    return {{"id", "r1"},
            {"name", "Invoices"},
            {"tagName", "Finance"},
            {"tagColor", "green"},
            {"enabled", true},
            {"conditionGroups", {sampleGroup()}},
            {"groupLogic", "OR"},
            {"isBuiltIn", false},
            {"createdAt", 1700000000},
            {"updatedAt", 1700000500}};
}

TEST(RuleFormat, ReadsEveryField) {
    const sortbeam::RuleDocument document =
        sortbeam::readRuleDocument(json::array({sampleRule()}).dump());
    ASSERT_TRUE(document.ok) << document.problem;
    ASSERT_EQ(document.rules.size(), 1u);
    const sortbeam::TagRule& rule = document.rules[0];
    EXPECT_EQ(rule.id, "r1");
    EXPECT_EQ(rule.name, "Invoices");
    EXPECT_EQ(rule.tagName, "Finance");
    EXPECT_EQ(rule.tagColor, "green");
    EXPECT_TRUE(rule.enabled);
    EXPECT_EQ(rule.groupLogic, "OR");
    EXPECT_FALSE(rule.isBuiltIn);
    EXPECT_EQ(rule.createdAt, 1700000000);
    EXPECT_EQ(rule.updatedAt, 1700000500);
    ASSERT_EQ(rule.conditionGroups.size(), 1u);
    EXPECT_EQ(rule.conditionGroups[0].id, "g1");
    EXPECT_EQ(rule.conditionGroups[0].logic, "AND");
    ASSERT_EQ(rule.conditionGroups[0].conditions.size(), 1u);
    EXPECT_EQ(rule.conditionGroups[0].conditions[0].type, "filename_contains");
    EXPECT_EQ(rule.conditionGroups[0].conditions[0].values,
              (std::vector<std::string>{"invoice", "receipt"}));
}

struct AcceptCase {
    const char* label;
    // Applied to a fresh copy for each case, so no change carries over into the next case.
    std::function<void(json&)> change;  // applied to a document holding one sample rule
};

// Each case must still read as ok; a failure prints the reader's problem after the label.
TEST(RuleFormat, AcceptsWhatTheFormatAllows) {
    const AcceptCase cases[] = {
        {"no change", [](json&) {}},
        {"extra keys at every level",
         [](json& d) {
             // Unknown keys are ignored at all three levels, including "Type", which differs from
             // the required "type" only in case.
             d[0]["colour"] = 1;
             d[0]["conditionGroups"][0]["note"] = nullptr;
             d[0]["conditionGroups"][0]["conditions"][0]["Type"] = 5;
         }},
        {"empty lists",
         [](json& d) {
             // Empty strings, empty value lists, a group without conditions and a rule without
             // groups are all accepted; only key presence and type are checked.
             d[0]["conditionGroups"][0]["conditions"][0]["values"] = json::array();
             d[0]["conditionGroups"][0]["conditions"].push_back(
                 {{"id", ""}, {"type", ""}, {"values", json::array()}});
             d[0]["conditionGroups"].push_back(
                 {{"id", ""}, {"conditions", json::array()}, {"logic", ""}});
             d.push_back(sampleRule());
             d[1]["conditionGroups"] = json::array();
         }},
        {"64-bit extremes",
         [](json& d) {
             // After dump and parse, the minimum comes back as a signed integer and the maximum as
             // an unsigned one. Between them they exercise both accepting branches of
             // Reader::integer.
             d[0]["createdAt"] = std::numeric_limits<std::int64_t>::min();
             d[0]["updatedAt"] = std::numeric_limits<std::int64_t>::max();
         }},
        {"logic in lower case is kept as written",
         [](json& d) {
             // The reader keeps logic words as written; it does not change their case.
             d[0]["groupLogic"] = "and";
             d[0]["conditionGroups"][0]["logic"] = "and";
         }},
    };
    for (const AcceptCase& c : cases) {
        json document = json::array({sampleRule()});
        c.change(document);
        const sortbeam::RuleDocument read = sortbeam::readRuleDocument(document.dump());
        EXPECT_TRUE(read.ok) << c.label << ": " << read.problem;
    }
    // An empty array is a valid document, and so is one surrounded by whitespace.
    EXPECT_TRUE(sortbeam::readRuleDocument("[]").ok);
    EXPECT_TRUE(sortbeam::readRuleDocument(" \n[ ]\t").ok);
}

struct RejectCase {
    const char* label;
    std::function<void(json&)> change;
    const char* problem;  // the description must contain this
};

// Each case expects a substring of the problem, so location and wording are pinned where given.
TEST(RuleFormat, RejectsTheWholeDocumentAndNamesTheFirstProblem) {
    // A reference to the sample's only condition, which the lambdas below edit in place.
    const auto condition = [](json& d) -> json& {
        return d[0]["conditionGroups"][0]["conditions"][0];
    };
    const RejectCase cases[] = {
        {"rule without isBuiltIn", [](json& d) { d[0].erase("isBuiltIn"); },
         "rule[0]: missing key \"isBuiltIn\""},
        {"second rule broken, first fine",
         [](json& d) {
             d.push_back(sampleRule());
             d[1].erase("id");
         },
         "rule[1]: missing key \"id\""},
        {"key in another letter case",
         [](json& d) {
             d[0]["TagName"] = d[0]["tagName"];
             d[0].erase("tagName");
         },
         "missing key \"tagName\""},
        {"null for a string", [](json& d) { d[0]["name"] = nullptr; },
         "rule[0].name: expected a string, found null"},
        {"number for a string", [](json& d) { d[0]["tagColor"] = 6; },
         "rule[0].tagColor: expected a string"},
        {"1 for a boolean", [](json& d) { d[0]["enabled"] = 1; },
         "rule[0].enabled: expected a boolean"},
        {"0 for a boolean", [](json& d) { d[0]["isBuiltIn"] = 0; },
         "rule[0].isBuiltIn: expected a boolean"},
        {"string for a boolean", [](json& d) { d[0]["enabled"] = "true"; }, "expected a boolean"},
        {"fraction for an integer", [](json& d) { d[0]["createdAt"] = 1.5; },
         "rule[0].createdAt: expected an integer"},
        {"zero fraction for an integer", [](json& d) { d[0]["createdAt"] = 2.0; },
         "expected an integer"},
        {"string for an integer", [](json& d) { d[0]["updatedAt"] = "1"; },
         "rule[0].updatedAt: expected an integer"},
        {"integer past the 64-bit range",
         [](json& d) { d[0]["updatedAt"] = std::uint64_t{1} << 63; },
         "rule[0].updatedAt: integer out of the 64-bit signed range"},
        {"object for the group list", [](json& d) { d[0]["conditionGroups"] = sampleGroup(); },
         "rule[0].conditionGroups: expected an array"},
        {"group that is no object", [](json& d) { d[0]["conditionGroups"][0] = "g"; },
         "rule[0].conditionGroups[0]: expected an object"},
        {"group without logic", [](json& d) { d[0]["conditionGroups"][0].erase("logic"); },
         "rule[0].conditionGroups[0]: missing key \"logic\""},
        {"number among the values", [=](json& d) { condition(d)["values"].push_back(10); },
         "rule[0].conditionGroups[0].conditions[0].values[2]: expected a string"},
        {"values as one string", [=](json& d) { condition(d)["values"] = "10"; },
         "conditions[0].values: expected an array"},
        {"condition without type", [=](json& d) { condition(d).erase("type"); },
         "conditions[0]: missing key \"type\""},
        {"rule that is an array", [](json& d) { d[0] = json::array(); },
         "rule[0]: expected an object"},
    };
    for (const RejectCase& c : cases) {
        json document = json::array({sampleRule()});
        c.change(document);
        const sortbeam::RuleDocument read = sortbeam::readRuleDocument(document.dump());
        EXPECT_FALSE(read.ok) << c.label;
        // A rejected document must carry no partial rules.
        EXPECT_TRUE(read.rules.empty()) << c.label;
        EXPECT_NE(read.problem.find(c.problem), std::string::npos)
            << c.label << ": " << read.problem;
        // Problems stay on one line, whatever their source.
        EXPECT_EQ(read.problem.find('\n'), std::string::npos) << c.label;
    }
}

struct TextCase {
    const char* text;
    const char* problem;
};

TEST(RuleFormat, RejectsTextThatIsNoRuleList) {
    const TextCase cases[] = {
        {"", "not valid JSON"},
        {"not json", "not valid JSON"},
        {"[", "not valid JSON"},
        {"[{}]\n]", "not valid JSON"},
        {"[\n{\"id\": \"a\",\n\"name\": tru}]", "line 3"},
        {"{}", "the document is an object, not an array of rules"},
        {"\"[]\"", "the document is a string"},
        {"null", "the document is null"},
        {"[1]", "rule[0]: expected an object, found an integer"},
        {"[{}]", "rule[0]: missing key \"id\""},
    };
    for (const TextCase& c : cases) {
        const sortbeam::RuleDocument read = sortbeam::readRuleDocument(c.text);
        EXPECT_FALSE(read.ok) << c.text;
        EXPECT_NE(read.problem.find(c.problem), std::string::npos)
            << c.text << ": " << read.problem;
        EXPECT_EQ(read.problem.find('\n'), std::string::npos) << read.problem;
    }
}

TEST(RuleFormat, WritesRecordsBackInTheSameForm) {
    // The second rule varies every kind of field: a false boolean, an empty group list, a negative
    // integer and an unusual tag name.
    json document = json::array({sampleRule(), sampleRule()});
    document[1]["enabled"] = false;
    document[1]["conditionGroups"] = json::array();
    document[1]["createdAt"] = -5;
    // The length is given as 11 so that the embedded NUL and the bytes after it are kept. The
    // count is "Caf" (3) plus é (2 bytes), then a space, the NUL and " nul".
    document[1]["tagName"] = std::string("Caf\u00e9 \0 nul", 11);
    const sortbeam::RuleDocument read = sortbeam::readRuleDocument(document.dump());
    ASSERT_TRUE(read.ok) << read.problem;
    // Equality holds only if toJson emits each key with the same value and JSON type as was read.
    EXPECT_EQ(sortbeam::toJson(read.rules), document);

    // A key the reader ignores is not kept, so it is absent when the rules are written back.
    document[0]["ignored"] = true;
    const sortbeam::RuleDocument withExtra = sortbeam::readRuleDocument(document.dump());
    ASSERT_TRUE(withExtra.ok);
    EXPECT_FALSE(sortbeam::toJson(withExtra.rules)[0].contains("ignored"));
}

}  // namespace
