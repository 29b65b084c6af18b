/*
 * Drives the three tag commands against real temporary files and checks both the JSON object each
 * returns and the string array left in the tag attribute. Known categories map to fixed colour
 * numbers, unknown ones are refused before anything is written, and custom tags take any name and
 * colour word. A failed write still echoes the request fields, with success false.
 */
#include "sortbeam/tags/tag_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/plist.h"
#include "platform/testing/temp_dir.h"
#include "platform/xattr.h"
#include "sortbeam/tags/tag_store.h"

namespace {

using nlohmann::json;
using Entries = std::vector<std::string>;

// Decodes the attribute without checking its status or whether decoding worked, so callers use it
// only after a command that should have written.
Entries storedEntries(const std::string& file) {
    const platform::XattrValue value = platform::readXattr(file, sortbeam::kTagAttribute);
    return platform::decodeStringArrayPlist(value.bytes).strings;
}

struct CategoryCase {
    std::string category;
    std::string entry;
};

TEST(TagCommands, ApplyTagWritesTheCategoryColour) {
    // Each stored entry is the name, a line feed and the category's colour number, so Work gives
    // "Work\n4" and Other gives "Other\n0".
    const CategoryCase cases[] = {
        {"Work", "Work\n4"},           {"Finance", "Finance\n2"},   {"Media", "Media\n3"},
        {"Documents", "Documents\n1"}, {"Archives", "Archives\n1"}, {"Code", "Code\n7"},
        {"Design", "Design\n3"},       {"Personal", "Personal\n5"}, {"Other", "Other\n0"},
    };
    for (const CategoryCase& c : cases) {
        const platform::testing::TempDir dir;
        const std::string file = dir.write("f.txt", "x").string();
        const json result = sortbeam::applyTag(file, c.category);
        EXPECT_EQ(
            result,
            (json{
                {"success", true}, {"path", file}, {"tag", c.category}, {"category", c.category}}));
        EXPECT_EQ(storedEntries(file), Entries{c.entry});
    }
}

TEST(TagCommands, UnknownCategoryIsRejectedWithoutTouchingTheFile) {
    const platform::testing::TempDir dir;
    const std::string file = dir.write("f.txt", "x").string();
    // Matching is exact: another letter case, surrounding spaces, an empty name, an option-like
    // string and a non-ASCII name are all refused, and the error text carries the category
    // unchanged.
    for (const std::string category :
         {"work", "WORK", " Work", "Work ", "", "--batch", "Caf\u00e9"}) {
        const json expected = {{"success", false}, {"error", "Invalid category: " + category}};
        EXPECT_EQ(sortbeam::applyTag(file, category), expected);
        EXPECT_EQ(sortbeam::removeTag(file, category), expected);
    }
    // No refused category caused a write, so the attribute was never created.
    EXPECT_EQ(platform::readXattr(file, sortbeam::kTagAttribute).status,
              platform::XattrStatus::Absent);
}

TEST(TagCommands, ApplyingAPresentCategoryChangesNothing) {
    const platform::testing::TempDir dir;
    const std::string file = dir.write("f.txt", "x").string();
    // Stored with colour 6 rather than Work's own 4, so unchanged bytes show that applyTag neither
    // rewrote nor recoloured the existing entry.
    ASSERT_TRUE(sortbeam::setFinderTag(file, "Work", 6));
    const std::string before = platform::readXattr(file, sortbeam::kTagAttribute).bytes;
    EXPECT_EQ(sortbeam::applyTag(file, "Work")["success"], true);
    EXPECT_EQ(platform::readXattr(file, sortbeam::kTagAttribute).bytes, before);
}

TEST(TagCommands, RemoveTagKeepsOtherTagsAsStored) {
    const platform::testing::TempDir dir;
    const std::string file = dir.write("f.txt", "x").string();
    ASSERT_TRUE(sortbeam::setFinderTag(file, "Work", 4));
    ASSERT_TRUE(sortbeam::setFinderTag(file, "Urgent", 6));

    // Removing a category the file lacks still succeeds and keeps the other entries in order;
    // unlike applyTag's result, this one has no category key.
    EXPECT_EQ(sortbeam::removeTag(file, "Finance"),
              (json{{"success", true}, {"path", file}, {"tag", "Finance"}}));
    EXPECT_EQ(storedEntries(file), (Entries{"Work\n4", "Urgent\n6"}));

    EXPECT_EQ(sortbeam::removeTag(file, "Work"),
              (json{{"success", true}, {"path", file}, {"tag", "Work"}}));
    EXPECT_EQ(storedEntries(file), Entries{"Urgent\n6"});
}

struct CustomCase {
    std::string tagName;
    std::string colorName;
    std::string entry;
};

TEST(TagCommands, CustomTagTakesAnyNameAndColourName) {
    // Colour words map in any letter case, and an unknown, empty or space-padded word gives 0;
    // names are stored untrimmed, so "Spaced " keeps its trailing space.
    const CustomCase cases[] = {
        {"Urgent", "RED", "Urgent\n6"},      {"Later", "Blue", "Later\n4"},
        {"Odd", "magenta", "Odd\n0"},        {"", "", "\n0"},
        {"Spaced ", " green", "Spaced \n0"},
    };
    for (const CustomCase& c : cases) {
        const platform::testing::TempDir dir;
        const std::string file = dir.write("f.txt", "x").string();
        EXPECT_EQ(
            sortbeam::applyCustomTag(file, c.tagName, c.colorName),
            (json{{"success", true}, {"path", file}, {"tag", c.tagName}, {"color", c.colorName}}));
        EXPECT_EQ(storedEntries(file), Entries{c.entry});
    }
}

TEST(TagCommands, CustomTagAlreadyPresentKeepsItsColour) {
    const platform::testing::TempDir dir;
    const std::string file = dir.write("f.txt", "x").string();
    ASSERT_TRUE(sortbeam::setFinderTag(file, "Urgent", 6));
    // Asking for green on an existing Urgent reports success but keeps the stored colour 6.
    EXPECT_EQ(sortbeam::applyCustomTag(file, "Urgent", "green")["success"], true);
    EXPECT_EQ(storedEntries(file), Entries{"Urgent\n6"});
}

TEST(TagCommands, WriteFailureIsSuccessFalseWithoutError) {
    const platform::testing::TempDir dir;
    const std::string missing = (dir.path() / "gone.txt").string();
    // A failed write gives success false with the request fields echoed and no error key, which
    // sets it apart from a refused category.
    EXPECT_EQ(sortbeam::applyTag(missing, "Work"),
              (json{{"success", false}, {"path", missing}, {"tag", "Work"}, {"category", "Work"}}));
    EXPECT_EQ(sortbeam::applyCustomTag(missing, "X", "red"),
              (json{{"success", false}, {"path", missing}, {"tag", "X"}, {"color", "red"}}));
}

}  // namespace
