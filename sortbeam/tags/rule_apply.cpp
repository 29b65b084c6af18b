/*
 * Applies a rule document to one path. The text is first checked as UTF-8 and then parsed. The
 * path's name, extension and size are gathered once, and so is the start of its content when the
 * extension is on a short list. The matching rules are then chosen and each one's tag is written
 * in rule order. A rejected document yields a two-key failure object; otherwise the result holds
 * one report per matching rule.
 */
#include "sortbeam/tags/rule_apply.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "platform/entry_size.h"
#include "platform/text.h"
#include "sortbeam/categorise/content.h"
#include "sortbeam/categorise/path_terms.h"
#include "sortbeam/tags/rule_match.h"
#include "sortbeam/tags/tag_store.h"

namespace sortbeam {
namespace {

// Only these are read for "content_contains"; reading costs time and nothing else is text.
constexpr std::array<std::string_view, 10> kContentExtensions = {
    "txt", "md", "pdf", "doc", "docx", "rtf", "csv", "json", "xml", "html",
};
// Passed to readFileContent as the byte count, so content conditions see only this much of a file.
constexpr std::size_t kContentBytes = 4096;

// Only these two keys: a rejected document has no "path", "matchedRules" or "tags".
nlohmann::json failure(std::string error) {
    return {{"success", false}, {"error", std::move(error)}};
}

}  // namespace

std::vector<nlohmann::json> applyRuleTags(const std::string& path,
                                          const std::vector<TagRule>& rules) {
    std::vector<nlohmann::json> reports;
    reports.reserve(rules.size());
    // Read once for all rules: each rule's write carries the tags that earlier rules added.
    std::optional<FileTags> tags = FileTags::read(path);
    for (const TagRule& rule : rules) {
        const int colorId = colorNameToId(rule.tagColor);
        // When the file's tags could not be read, every rule reports false and nothing is written;
        // a later rule still runs after an earlier write fails.
        const bool written = tags && tags->add(rule.tagName, colorId);
        reports.push_back({{"tagName", rule.tagName},
                           {"tagColor", rule.tagColor},
                           {"colorId", colorId},
                           {"success", written},
                           {"ruleName", rule.name}});
    }
    return reports;
}

nlohmann::json applyRulesFromJSON(const std::string& path, const std::string& rulesJSON) {
    // Bytes that are not UTF-8, overlong encodings among them, fail here with this exact text
    // before the parser sees them.
    if (!platform::isValidUtf8(rulesJSON)) return failure("Invalid JSON");
    RuleDocument document = readRuleDocument(rulesJSON);
    if (!document.ok) return failure("Failed to parse rules: " + document.problem);

    const PathTerms terms = pathTerms(path);
    // An entry whose size cannot be had counts as 0 bytes, so a missing file still matches a
    // size_less_than rule.
    const std::int64_t fileSize = platform::entrySize(path).value_or(0);
    std::optional<std::string> content;
    // Compared in lower case, so DATA.JSON and page.Html are read as well as notes.txt.
    const std::string lowerExt = platform::lowerCase(terms.extension);
    if (std::find(kContentExtensions.begin(), kContentExtensions.end(), lowerExt) !=
        kContentExtensions.end()) {
        content = readFileContent(path, kContentBytes);
    }

    const std::vector<TagRule> matching =
        findMatchingRules(document.rules, path, terms.fileName, terms.extension, content, fileSize);
    nlohmann::json tags = nlohmann::json::array();
    // With no matching rule, the file's tags are never read.
    if (!matching.empty()) {
        for (nlohmann::json& report : applyRuleTags(path, matching))
            tags.push_back(std::move(report));
    }
    // "success" stays true even when every write failed; the per-rule reports carry each write's
    // outcome.
    return {{"success", true},
            {"path", path},
            {"matchedRules", matching.size()},
            {"tags", std::move(tags)}};
}

}  // namespace sortbeam
