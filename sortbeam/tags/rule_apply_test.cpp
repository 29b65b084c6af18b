/*
 * Tests applying rule documents to files in temporary directories. Each test checks the JSON
 * answer, and also the tag attribute that is read back from the file's extended attribute and
 * decoded as a plist string array. A fresh directory is made per case, so no case sees another
 * case's tags. The cases cover rejected documents, multiple and duplicate tags, which extensions
 * have their content read, size thresholds, folders, and writes to a path that does not exist.
 */
#include "sortbeam/tags/rule_apply.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/plist.h"
#include "platform/testing/temp_dir.h"
#include "platform/xattr.h"
#include "sortbeam/tags/rule_testing.h"
#include "sortbeam/tags/tag_store.h"

namespace {

using nlohmann::json;
using Entries = std::vector<std::string>;

// Gives nullopt when the attribute is absent, which lets a test tell "nothing was written" apart
// from a written list. Entries read back as the tag name, a newline and the colour id, for example
// "Work\n6".
std::optional<Entries> storedEntries(const std::string& file) {
    const platform::XattrValue value = platform::readXattr(file, sortbeam::kTagAttribute);
    if (value.status != platform::XattrStatus::Present) return std::nullopt;
    return platform::decodeStringArrayPlist(value.bytes).strings;
}

using sortbeam::testing::report;
using sortbeam::testing::rule;

// An empty rule list is a valid document: the answer keeps all four keys with zero matches, and no
// attribute is created.
TEST(RuleApply, EmptyDocumentTouchesNothing) {
    const platform::testing::TempDir dir;
    const std::string file = dir.write("a.txt", "hello").string();
    EXPECT_EQ(
        sortbeam::applyRulesFromJSON(file, "[]"),
        (json{{"success", true}, {"path", file}, {"matchedRules", 0}, {"tags", json::array()}}));
    EXPECT_EQ(storedEntries(file), std::nullopt);
}

// `exact` is false where the text comes from the JSON parser's own message; then only the leading
// part is checked.
struct ErrorCase {
    const char* label;
    std::string rules;
    std::string errorPrefix;
    bool exact;
};

// Every failure must be exactly the two keys "success" and "error", and it must leave the file
// untouched.
TEST(RuleApply, RejectedDocumentsAnswerWithTwoKeysAndWriteNothing) {
    const ErrorCase cases[] = {
        {"bytes that are not UTF-8", "[\"\xff\"]", "Invalid JSON", true},
        {"overlong encoding", "[\xc0\xaf]", "Invalid JSON", true},
        {"text that is not JSON", "tag everything", "Failed to parse rules: not valid JSON", false},
        {"empty text", "", "Failed to parse rules: not valid JSON", false},
        {"an object", "{}", "Failed to parse rules: the document is an object", false},
        {"a rule without a key", "[{\"id\":\"x\"}]",
         "Failed to parse rules: rule[0]: missing key \"name\"", true},
    };
    for (const ErrorCase& c : cases) {
        const platform::testing::TempDir dir;
        const std::string file = dir.write("a.txt", "hello").string();
        const json result = sortbeam::applyRulesFromJSON(file, c.rules);
        // Two keys only: no "path" echoes back on failure.
        EXPECT_EQ(result.size(), 2u) << c.label;
        EXPECT_EQ(result["success"], false) << c.label;
        const std::string error = result.value("error", "");
        if (c.exact) {
            EXPECT_EQ(error, c.errorPrefix) << c.label;
        } else {
            EXPECT_TRUE(error.starts_with(c.errorPrefix)) << c.label << ": " << error;
        }
        EXPECT_EQ(storedEntries(file), std::nullopt) << c.label;
    }
}

// The "Never" rule does not match, so it gets no report. The reports and the stored entries follow
// rule order, and the colour name is echoed as written ("Blue") beside its id.
TEST(RuleApply, EveryMatchingRuleAddsItsOwnColouredTag) {
    const platform::testing::TempDir dir;
    const std::string file = dir.write("invoice_2024.txt", "x").string();
    const json rules = json::array({
        rule("Work files", "Work", "red", "filename_contains", {"invoice"}),
        rule("Never", "Nope", "green", "filename_contains", {"zzz"}),
        rule("Money", "Finance", "Blue", "extension_is", {"txt"}),
    });
    EXPECT_EQ(sortbeam::applyRulesFromJSON(file, rules.dump()),
              (json{{"success", true},
                    {"path", file},
                    {"matchedRules", 2},
                    {"tags", json::array({report("Work", "red", 6, true, "Work files"),
                                          report("Finance", "Blue", 4, true, "Money")})}}));
    // Both tags sit in one attribute, because the second write carried the first rule's tag.
    EXPECT_EQ(storedEntries(file), (Entries{"Work\n6", "Finance\n4"}));
}

// Two rules naming the same tag in different colours both report success. Only one entry is
// stored, and it keeps the first rule's colour (red, id 6), not gray's id 1.
TEST(RuleApply, SameTagTwiceIsWrittenOnce) {
    const platform::testing::TempDir dir;
    const std::string file = dir.write("a.txt", "x").string();
    const json rules = json::array({rule("one", "Tag", "red", "extension_is", {"txt"}),
                                    rule("two", "Tag", "gray", "extension_is", {"txt"})});
    const json result = sortbeam::applyRulesFromJSON(file, rules.dump());
    EXPECT_EQ(result["tags"], json::array({report("Tag", "red", 6, true, "one"),
                                           report("Tag", "gray", 1, true, "two")}));
    EXPECT_EQ(storedEntries(file), Entries{"Tag\n6"});
}

struct ContentCase {
    const char* fileName;
    bool read;
};

// The file text holds "password" in lower case and the rule asks for "PASSWORD", so a match shows
// that the content was read and compared without regard to case. The .log, .sh and extension-less
// files contain the same text but never match, because their content is not read.
TEST(RuleApply, ReadsContentOnlyForTheContentExtensions) {
    const ContentCase cases[] = {
        {"notes.txt", true},   {"DATA.JSON", true}, {"page.Html", true},  {"table.csv", true},
        {"server.log", false}, {"notes", false},    {"script.sh", false},
    };
    const json rules =
        json::array({rule("secret", "Secret", "red", "content_contains", {"PASSWORD"})});
    for (const ContentCase& c : cases) {
        const platform::testing::TempDir dir;
        const std::string file = dir.write(c.fileName, "the password is swordfish").string();
        const json result = sortbeam::applyRulesFromJSON(file, rules.dump());
        EXPECT_EQ(result["matchedRules"], c.read ? 1 : 0) << c.fileName;
    }
}

// The threshold "1" is in megabytes. A file of 1048577 bytes is over it, while exactly 1048576
// bytes is not, so the comparison is strict. The folder holds 3 MiB but is not over it, because
// its own entry's size is used.
TEST(RuleApply, SizeIsTheEntrysOwnAndFoldersAreTaggedLikeFiles) {
    const platform::testing::TempDir dir;
    const std::string big = dir.write("big.bin", std::string(1024 * 1024 + 1, 'x')).string();
    const std::string exact = dir.write("exact.bin", std::string(1024 * 1024, 'x')).string();
    const std::string folder = (dir.path() / "Projects").string();
    std::filesystem::create_directory(folder);
    dir.write("Projects/inside.bin", std::string(3 * 1024 * 1024, 'x'));

    const std::string over1 =
        json::array({rule("big", "Big", "orange", "size_greater_than", {"1"})}).dump();
    EXPECT_EQ(sortbeam::applyRulesFromJSON(big, over1)["matchedRules"], 1);
    EXPECT_EQ(sortbeam::applyRulesFromJSON(exact, over1)["matchedRules"], 0);
    EXPECT_EQ(sortbeam::applyRulesFromJSON(folder, over1)["matchedRules"], 0)
        << "a folder's size is its own entry's, not what it holds";

    const std::string folderRule =
        json::array({rule("proj", "Project", "purple", "folder_contains", {"projects"})}).dump();
    // The trailing slash still names the folder, and "projects" matches the folder name
    // "Projects".
    EXPECT_EQ(sortbeam::applyRulesFromJSON(folder + "/", folderRule)["tags"][0]["success"], true);
    // The attribute is read at the path without the slash, which shows the tag landed on the
    // folder itself; purple is stored as 3.
    EXPECT_EQ(storedEntries(folder), Entries{"Project\n3"});
}

// Both rules match the missing file. The first matches on its extension; the second matches
// because its size counts as 0, which is under 1 MB. Both writes fail, yet the overall answer
// stays successful. "none" is reported with colour id 0.
TEST(RuleApply, FailedWritesAreReportedPerRule) {
    const platform::testing::TempDir dir;
    const std::string missing = (dir.path() / "gone.txt").string();
    const json rules = json::array({rule("a", "A", "red", "extension_is", {"txt"}),
                                    rule("small", "B", "none", "size_less_than", {"1"})});
    EXPECT_EQ(sortbeam::applyRulesFromJSON(missing, rules.dump()),
              (json{{"success", true},
                    {"path", missing},
                    {"matchedRules", 2},
                    {"tags", json::array({report("A", "red", 6, false, "a"),
                                          report("B", "none", 0, false, "small")})}}));
}

}  // namespace
