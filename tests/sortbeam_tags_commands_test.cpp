/*
 * End-to-end tests that run the sortbeam binary with tag commands on files in a temporary folder
 * and check two things each time: the JSON answer it prints, and the tag attribute as Python's
 * plistlib reads it back. Each test writes a file, runs commands through runSortbeam, compares the
 * document returned by resultOf with an expected object, then inspects readTags. The Step table
 * applies its commands in order to one file, so each step's expected entries depend on every step
 * before it. ImmutableFile locks a file with chattr for one test, so refused writes can be
 * observed.
 */
#include <string>
#include <vector>

#include "sortbeam_tags_support.h"

namespace {

using nlohmann::json;
using namespace tagtest;

// One command of the sequence. The loop prepends the file path to `arguments` and adds "path" to
// `expected` before comparing.
struct Step {
    std::vector<std::string> arguments;  // after the path
    json expected;                       // the printed result, "path" filled in by the test
    Entries after;                       // the attribute afterwards
};

// The steps share one file, so their order matters. Re-applying Urgent with "green" still leaves
// "Urgent\n6", because an existing tag keeps its colour. Removing Finance, which was never
// applied, answers success and changes nothing. New tags are appended at the end of the list.
TEST(SortbeamTagCommands, SequenceOfCommandsOnOneFile) {
    const TempDir dir;
    dir.write("report.pdf", "%PDF-1.4");
    const std::vector<Step> steps = {
        {{"--apply-tag", "Work"},
         {{"success", true}, {"tag", "Work"}, {"category", "Work"}},
         {"Work\n4"}},
        {{"--apply-custom-tag", "Urgent", "RED"},
         {{"success", true}, {"tag", "Urgent"}, {"color", "RED"}},
         {"Work\n4", "Urgent\n6"}},
        // A colourless tag leaves the colours already there alone.
        {{"--apply-tag", "Other"},
         {{"success", true}, {"tag", "Other"}, {"category", "Other"}},
         {"Work\n4", "Urgent\n6", "Other\n0"}},
        {{"--apply-custom-tag", "Urgent", "green"},
         {{"success", true}, {"tag", "Urgent"}, {"color", "green"}},
         {"Work\n4", "Urgent\n6", "Other\n0"}},
        {{"--remove-tag", "Finance"},
         {{"success", true}, {"tag", "Finance"}},
         {"Work\n4", "Urgent\n6", "Other\n0"}},
        {{"--remove-tag", "Work"}, {{"success", true}, {"tag", "Work"}}, {"Urgent\n6", "Other\n0"}},
        {{"--apply-custom-tag", "Later", "magenta"},
         {{"success", true}, {"tag", "Later"}, {"color", "magenta"}},
         {"Urgent\n6", "Other\n0", "Later\n0"}},
        {{"--remove-tag", "Other"},
         {{"success", true}, {"tag", "Other"}},
         {"Urgent\n6", "Later\n0"}},
    };
    // Each failure message carries the option name; the entries check also adds step.arguments[1],
    // which every step in the table has.
    for (const Step& step : steps) {
        std::vector<std::string> arguments = {"report.pdf"};
        arguments.insert(arguments.end(), step.arguments.begin(), step.arguments.end());
        json expected = step.expected;
        expected["path"] = "report.pdf";
        EXPECT_EQ(resultOf(runSortbeam(dir.path(), arguments)), expected) << step.arguments[0];
        const Stored stored = readTags(dir.path() / "report.pdf");
        // After every step, including removals, the attribute must still be in the binary form.
        EXPECT_TRUE(stored.binary) << step.arguments[0];
        EXPECT_EQ(stored.entries, step.after) << step.arguments[0] << " " << step.arguments[1];
    }
}

// Removing the only tag must leave the attribute present with an empty array, not delete it.
TEST(SortbeamTagCommands, RemovingTheLastTagLeavesAnEmptyList) {
    const TempDir dir;
    const auto file = dir.write("a.txt", "x");
    EXPECT_EQ(resultOf(runSortbeam(dir.path(), {"a.txt", "--apply-tag", "Finance"}))["success"],
              true);
    EXPECT_EQ(resultOf(runSortbeam(dir.path(), {"a.txt", "--remove-tag", "Finance"}))["success"],
              true);
    // `present` is what tells an empty list apart from no attribute at all.
    const Stored stored = readTags(file);
    EXPECT_TRUE(stored.present);
    EXPECT_EQ(stored.entries, Entries{});
}

// Category names must match exactly, so lower case, all capitals, a trailing space and an
// option-like word are each refused with "Invalid category: " plus the word. That answer carries
// no path. A valid removal of a tag that was never there succeeds, yet still creates no attribute.
TEST(SortbeamTagCommands, InvalidCategoryOrNothingToRemoveCreatesNoAttribute) {
    const TempDir dir;
    const auto file = dir.write("a.txt", "x");
    for (const std::string option : {"--apply-tag", "--remove-tag"}) {
        for (const std::string category : {"work", "FINANCE", "Work ", "--batch"}) {
            EXPECT_EQ(resultOf(runSortbeam(dir.path(), {"a.txt", option, category})),
                      (json{{"success", false}, {"error", "Invalid category: " + category}}))
                << option << " " << category;
        }
    }
    // This answer has no "category" field, unlike --apply-tag.
    EXPECT_EQ(resultOf(runSortbeam(dir.path(), {"a.txt", "--remove-tag", "Work"})),
              (json{{"success", true}, {"path", "a.txt"}, {"tag", "Work"}}));
    EXPECT_FALSE(readTags(file).present);
}

// The trailing slash on the folder argument is accepted. Through the symlink, the second tag is
// appended after the first on the target file.
TEST(SortbeamTagCommands, FoldersAndLinkedFilesAreTagged) {
    const TempDir dir;
    std::filesystem::create_directory(dir.path() / "Projects");
    const auto target = dir.write("target.txt", "x");
    // The link target is relative, so it resolves inside the temporary folder.
    std::filesystem::create_symlink("target.txt", dir.path() / "link.txt");

    EXPECT_EQ(resultOf(runSortbeam(dir.path(), {"Projects/", "--apply-tag", "Code"}))["success"],
              true);
    EXPECT_EQ(readTags(dir.path() / "Projects").entries, Entries{"Code\n7"});

    EXPECT_EQ(resultOf(runSortbeam(dir.path(), {"link.txt", "--apply-tag", "Media"}))["success"],
              true);
    EXPECT_EQ(resultOf(runSortbeam(dir.path(), {"link.txt", "--apply-tag", "Design"}))["success"],
              true);
    EXPECT_EQ(readTags(target).entries, (Entries{"Media\n3", "Design\n3"}))
        << "tags are read from and written to the file the link points to";
}

// Clears the immutable flag even when an assertion fails, so the folder can be removed.
class ImmutableFile {
   public:
    // `set_` is true only when chattr exits with status 0. Any other status, for example on a file
    // system without the immutable flag, leaves it false and the test skips.
    explicit ImmutableFile(std::filesystem::path file) : file_(std::move(file)) {
        int status = -1;
        runCommand("chattr +i " + shellQuote(file_.string()) + " 2>/dev/null", &status);
        set_ = status == 0;
    }
    // Copying is disabled so that the single owner clears the flag exactly once.
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;
    // The flag is cleared only if this object set it, so a file that was never locked is left
    // alone.
    ~ImmutableFile() {
        if (set_) runCommand("chattr -i " + shellQuote(file_.string()) + " 2>/dev/null");
    }
    [[nodiscard]] bool set() const { return set_; }

   private:
    std::filesystem::path file_;
    bool set_ = false;
};

// The tags are written before the file is locked, because a locked file refuses setxattr. The raw
// hex is kept so the final check covers every byte.
TEST(SortbeamTagCommands, FileThatCannotBeChangedKeepsItsTagsAndAnswersFalse) {
    const TempDir dir;
    const auto file = dir.write("locked.txt", "x");
    writeTags(file, {"Work\n4", "Mine\n5"}, true);
    const std::string before = readTags(file).hex;
    const ImmutableFile locked(file);
    if (!locked.set()) GTEST_SKIP() << "this file system does not support chattr +i";

    // A refused write still echoes path, tag and category, with success false and no error field.
    EXPECT_EQ(resultOf(runSortbeam(dir.path(), {"locked.txt", "--apply-tag", "Finance"})),
              (json{{"success", false},
                    {"path", "locked.txt"},
                    {"tag", "Finance"},
                    {"category", "Finance"}}));
    EXPECT_EQ(resultOf(runSortbeam(dir.path(), {"locked.txt", "--apply-custom-tag", "X", "red"})),
              (json{{"success", false}, {"path", "locked.txt"}, {"tag", "X"}, {"color", "red"}}));
    EXPECT_EQ(resultOf(runSortbeam(dir.path(), {"locked.txt", "--remove-tag", "Work"})),
              (json{{"success", false}, {"path", "locked.txt"}, {"tag", "Work"}}));
    // Already present: nothing to write, so it succeeds.
    EXPECT_EQ(resultOf(runSortbeam(dir.path(), {"locked.txt", "--apply-tag", "Work"}))["success"],
              true);

    // A rule with no condition groups matches this file. So the run as a whole succeeds with
    // matchedRules 1, while the rule's own tag report carries success false because its write was
    // refused.
    const std::string rules = R"([{"id":"1","name":"All","tagName":"Everything","tagColor":"red",
        "enabled":true,"conditionGroups":[],"groupLogic":"AND","isBuiltIn":false,
        "createdAt":0,"updatedAt":0}])";
    EXPECT_EQ(resultOf(runSortbeam(dir.path(), {"locked.txt", "--apply-rules", rules})),
              (json{{"success", true},
                    {"path", "locked.txt"},
                    {"matchedRules", 1},
                    {"tags", json::array({json{{"tagName", "Everything"},
                                               {"tagColor", "red"},
                                               {"colorId", 6},
                                               {"success", false},
                                               {"ruleName", "All"}}})}}));

    // None of the five commands changed the attribute's bytes.
    EXPECT_EQ(readTags(file).hex, before);
}

}  // namespace
