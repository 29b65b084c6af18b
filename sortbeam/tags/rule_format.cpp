/*
 * Turns a rule document's JSON text into TagRule records, and turns records back into JSON.
 * Parsing happens once, without exceptions. Malformed text is parsed a second time with a SAX
 * handler only to capture the parser's message. A valid array is walked rule by rule through a
 * Reader that keeps the first problem it meets together with a path such as
 * rule[0].conditionGroups[1].logic. After that first problem every further read does nothing, and
 * the whole document is rejected. The toJson overloads write every field under the key it is read
 * from, so written records read back unchanged.
 */
#include "sortbeam/tags/rule_format.h"

#include <cstddef>
#include <limits>
#include <optional>
#include <utility>

namespace sortbeam {
namespace {

using nlohmann::json;

// Where a value sits in the document, for the one-line description of a problem.
std::string at(const std::string& where, std::string_view key) {
    // Builds the dotted part of a location; the index overload adds brackets. Together they give
    // "rule[0].conditionGroups[0].conditions[0].values[2]".
    return where + "." + std::string(key);
}
std::string at(const std::string& where, std::size_t index) {
    return where + "[" + std::to_string(index) + "]";
}

// The JSON kind in words, used after "found" in a problem. Signed and unsigned integers read
// alike. A float such as 2.0 is named as a number with a fraction or exponent, which is why it is
// refused where an integer is wanted.
std::string_view kindOf(const json& value) {
    switch (value.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return "a boolean";
        case json::value_t::string:
            return "a string";
        case json::value_t::array:
            return "an array";
        case json::value_t::object:
            return "an object";
        case json::value_t::number_float:
            return "a number with a fraction or exponent";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
            return "an integer";
        default:
            return "an unsupported value";
    }
}

// Reads the fields of one object; the first problem sticks and later reads do nothing.
class Reader {
   public:
    [[nodiscard]] bool failed() const { return !problem_.empty(); }
    [[nodiscard]] const std::string& problem() const { return problem_; }

    // Only the first problem is kept, so the reported problem is the earliest in reading order.
    void fail(std::string text) {
        if (!failed()) problem_ = std::move(text);
    }

    // Returns nullptr once a problem is recorded, so a rule keeps being walked after a failure
    // without adding more problems. Key lookup is exact, so "TagName" does not stand in for
    // "tagName".
    const json* field(const json& object, std::string_view key, const std::string& where) {
        if (failed()) return nullptr;
        const auto found = object.find(key);
        if (found == object.end()) {
            fail(where + ": missing key \"" + std::string(key) + "\"");
            return nullptr;
        }
        return &*found;
    }

    // Records a type mismatch as "<where>: expected <wanted>, found <kind>".
    void expect(const json& value, std::string_view wanted, const std::string& where) {
        fail(where + ": expected " + std::string(wanted) + ", found " + std::string(kindOf(value)));
    }

    void text(const json& object, std::string_view key, const std::string& where,
              std::string& out) {
        const json* value = field(object, key, where);
        if (value == nullptr) return;
        if (!value->is_string()) return expect(*value, "a string", at(where, key));
        out = value->get_ref<const std::string&>();
    }

    void boolean(const json& object, std::string_view key, const std::string& where, bool& out) {
        const json* value = field(object, key, where);
        if (value == nullptr) return;
        if (!value->is_boolean()) return expect(*value, "a boolean", at(where, key));
        out = value->get<bool>();
    }

    // The parser stores non-negative integers as unsigned, so both branches are needed. Negative
    // values take the first branch. Values up to 9223372036854775807 take the second. 2^63 and
    // above are refused as out of range, and floats and other kinds are refused as not integers.
    void integer(const json& object, std::string_view key, const std::string& where,
                 std::int64_t& out) {
        const json* value = field(object, key, where);
        if (value == nullptr) return;
        if (value->is_number_integer() && !value->is_number_unsigned()) {
            out = value->get<std::int64_t>();
        } else if (value->is_number_unsigned() &&
                   value->get<std::uint64_t>() <=
                       static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            out = static_cast<std::int64_t>(value->get<std::uint64_t>());
        } else if (value->is_number_unsigned()) {
            fail(at(where, key) + ": integer out of the 64-bit signed range");
        } else {
            expect(*value, "an integer", at(where, key));
        }
    }

    // The array under `key`, or nullptr after recording why not.
    const json* array(const json& object, std::string_view key, const std::string& where) {
        const json* value = field(object, key, where);
        if (value == nullptr) return nullptr;
        if (!value->is_array()) {
            expect(*value, "an array", at(where, key));
            return nullptr;
        }
        return value;
    }

    // Also returns false after an earlier failure, so callers skip the rest of the record.
    bool isObject(const json& value, const std::string& where) {
        if (failed()) return false;
        if (value.is_object()) return true;
        expect(value, "an object", where);
        return false;
    }

   private:
    std::string problem_;
};

// A partly read record may be returned after a failure; readRuleDocument then discards all
// records.
Condition readCondition(Reader& reader, const json& object, const std::string& where) {
    Condition condition;
    if (!reader.isObject(object, where)) return condition;
    reader.text(object, "id", where, condition.id);
    reader.text(object, "type", where, condition.type);
    if (const json* values = reader.array(object, "values", where)) {
        // Stops at the first non-string value. The problem names that value's index, for example
        // values[2].
        for (std::size_t i = 0; i < values->size() && !reader.failed(); ++i) {
            const json& value = (*values)[i];
            if (!value.is_string()) {
                reader.expect(value, "a string", at(at(where, "values"), i));
                break;
            }
            condition.values.push_back(value.get<std::string>());
        }
    }
    return condition;
}

// Keys are read as id, conditions, then logic. A broken condition is therefore reported before a
// missing "logic", and a missing "id" before either.
ConditionGroup readGroup(Reader& reader, const json& object, const std::string& where) {
    ConditionGroup group;
    if (!reader.isObject(object, where)) return group;
    reader.text(object, "id", where, group.id);
    if (const json* conditions = reader.array(object, "conditions", where)) {
        for (std::size_t i = 0; i < conditions->size() && !reader.failed(); ++i) {
            group.conditions.push_back(
                readCondition(reader, (*conditions)[i], at(at(where, "conditions"), i)));
        }
    }
    reader.text(object, "logic", where, group.logic);
    return group;
}

// The field order here decides which problem is reported first. A rule written as {} is reported
// as missing "id", and {"id":"x"} as missing "name".
TagRule readRule(Reader& reader, const json& object, const std::string& where) {
    TagRule rule;
    if (!reader.isObject(object, where)) return rule;
    reader.text(object, "id", where, rule.id);
    reader.text(object, "name", where, rule.name);
    reader.text(object, "tagName", where, rule.tagName);
    reader.text(object, "tagColor", where, rule.tagColor);
    reader.boolean(object, "enabled", where, rule.enabled);
    if (const json* groups = reader.array(object, "conditionGroups", where)) {
        for (std::size_t i = 0; i < groups->size() && !reader.failed(); ++i) {
            rule.conditionGroups.push_back(
                readGroup(reader, (*groups)[i], at(at(where, "conditionGroups"), i)));
        }
    }
    reader.text(object, "groupLogic", where, rule.groupLogic);
    reader.boolean(object, "isBuiltIn", where, rule.isBuiltIn);
    reader.integer(object, "createdAt", where, rule.createdAt);
    reader.integer(object, "updatedAt", where, rule.updatedAt);
    return rule;
}

// Accepts every event and keeps the parser's message, to describe text that is not JSON.
struct SyntaxErrorCatcher {
    std::string message;

    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(json::number_integer_t) { return true; }
    bool number_unsigned(json::number_unsigned_t) { return true; }
    bool number_float(json::number_float_t, const json::string_t&) { return true; }
    bool string(json::string_t&) { return true; }
    bool binary(json::binary_t&) { return true; }
    bool start_object(std::size_t) { return true; }
    bool key(json::string_t&) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t) { return true; }
    bool end_array() { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        message = error.what();
        return false;
    }
};

// The parser's own words without its "[json.exception...] " prefix, on one line.
std::string describeSyntaxError(std::string_view jsonText) {
    SyntaxErrorCatcher catcher;
    json::sax_parse(jsonText, &catcher);
    std::string text = catcher.message;
    if (text.starts_with("[json.exception.")) {
        const std::size_t close = text.find("] ");
        if (close != std::string::npos) text.erase(0, close + 2);
    }
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text.empty() ? "not valid JSON" : "not valid JSON: " + text;
}

}  // namespace

RuleDocument readRuleDocument(std::string_view jsonText) {
    RuleDocument out;
    // With no callback and no exceptions, malformed text yields a discarded value instead of
    // throwing.
    const json document = json::parse(jsonText, nullptr, false);
    if (document.is_discarded()) {
        out.problem = describeSyntaxError(jsonText);
        return out;
    }
    // A document that is an object, string or null is named by its kind, for example "the document
    // is null, not an array of rules".
    if (!document.is_array()) {
        out.problem =
            "the document is " + std::string(kindOf(document)) + ", not an array of rules";
        return out;
    }
    Reader reader;
    std::vector<TagRule> rules;
    // Each rule is located as rule[i]. The loop stops at the first problem, so a later broken rule
    // is not reached once an earlier one fails.
    for (std::size_t i = 0; i < document.size() && !reader.failed(); ++i) {
        rules.push_back(readRule(reader, document[i], "rule[" + std::to_string(i) + "]"));
    }
    // On failure the rules read so far are dropped, and `rules` stays empty in the result.
    if (reader.failed()) {
        out.problem = reader.problem();
        return out;
    }
    out.ok = true;
    out.rules = std::move(rules);
    return out;
}

// Writes the same three keys that readCondition requires, in their required types.
json toJson(const Condition& condition) {
    return {{"id", condition.id}, {"type", condition.type}, {"values", condition.values}};
}

json toJson(const ConditionGroup& group) {
    json conditions = json::array();
    for (const Condition& condition : group.conditions) conditions.push_back(toJson(condition));
    return {{"id", group.id}, {"conditions", std::move(conditions)}, {"logic", group.logic}};
}

// Keys that are not part of TagRule were never kept, so they do not reappear here.
json toJson(const TagRule& rule) {
    json groups = json::array();
    for (const ConditionGroup& group : rule.conditionGroups) groups.push_back(toJson(group));
    return {{"id", rule.id},
            {"name", rule.name},
            {"tagName", rule.tagName},
            {"tagColor", rule.tagColor},
            {"enabled", rule.enabled},
            {"conditionGroups", std::move(groups)},
            {"groupLogic", rule.groupLogic},
            {"isBuiltIn", rule.isBuiltIn},
            {"createdAt", rule.createdAt},
            {"updatedAt", rule.updatedAt}};
}

json toJson(const std::vector<TagRule>& rules) {
    json out = json::array();
    for (const TagRule& rule : rules) out.push_back(toJson(rule));
    return out;
}

}  // namespace sortbeam
