#include <string>

#include "sortbeam_tags_support.h"

namespace {

using nlohmann::json;
using namespace tagtest;

// Tags written by other software, in its binary or XML form, are read, kept exactly and read
// back by that software.
class SortbeamTagInteropForms : public testing::TestWithParam<bool> {};

TEST_P(SortbeamTagInteropForms, AnotherWritersTagsSurviveBothWays) {
    const bool binary = GetParam();
    const Entries theirs = {"Red\n6", "\u00dcbersicht \u2713\n2", "no colour part",
                            "Cafe\u0301\n5"};
    const TempDir dir;
    const auto file = dir.write("shared.txt", "x");
    writeTags(file, theirs, binary);

    // A canonically equivalent name is the same tag: nothing is added, nothing is written.
    const std::string before = readTags(file).hex;
    EXPECT_EQ(resultOf(runSortbeam(
                  dir.path(), {"shared.txt", "--apply-custom-tag", "Caf\u00e9", "red"}))["success"],
              true);
    EXPECT_EQ(readTags(file).hex, before);

    EXPECT_EQ(
        resultOf(runSortbeam(dir.path(), {"shared.txt", "--apply-tag", "Finance"}))["success"],
        true);
    const Stored stored = readTags(file);
    EXPECT_TRUE(stored.binary);
    Entries expected = theirs;
    expected.push_back("Finance\n2");
    EXPECT_EQ(stored.entries, expected);

    EXPECT_EQ(resultOf(runSortbeam(dir.path(), {"shared.txt", "--apply-custom-tag",
                                                "no colour part", "blue"}))["success"],
              true);
    EXPECT_EQ(readTags(file).entries, expected) << "an entry without colour names a tag";

    EXPECT_EQ(
        resultOf(runSortbeam(dir.path(), {"shared.txt", "--remove-tag", "Finance"}))["success"],
        true);
    EXPECT_EQ(readTags(file).entries, theirs);
}

INSTANTIATE_TEST_SUITE_P(OtherWriter, SortbeamTagInteropForms, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Binary" : "Xml";
                         });

TEST(SortbeamTagInterop, ValueThatIsNoTagListIsNeitherReadNorLost) {
    const TempDir dir;
    const auto file = dir.write("odd.txt", "x");
    writeTags(file, {}, true);
    int status = -1;
    // A dictionary where an array belongs.
    python(R"(
import os, plistlib, sys
os.setxattr(sys.argv[1], sys.argv[2], plistlib.dumps({"a": "b"}, fmt=plistlib.FMT_BINARY))
)",
           {file.string(), kAttribute}, &status);
    ASSERT_EQ(status, 0);
    const std::string before = readTags(file).hex;
    EXPECT_EQ(resultOf(runSortbeam(dir.path(), {"odd.txt", "--remove-tag", "Work"}))["success"],
              false);
    EXPECT_EQ(readTags(file).hex, before) << "removal leaves what it cannot read";
}

// A tag whose name holds a NUL character cannot be written back whole, so the file keeps its
// attribute unchanged and every change answers false instead of shortening that tag.
TEST(SortbeamTagInterop, TagWithNulCharacterIsKeptAndReportedAsUnwritable) {
    const TempDir dir;
    const auto file = dir.write("nul.txt", "x");
    int status = -1;
    python(R"(
import os, plistlib, sys
os.setxattr(sys.argv[1], sys.argv[2],
            plistlib.dumps(["Work\n4", "\u00e9\x00tail\n2"], fmt=plistlib.FMT_BINARY))
)",
           {file.string(), kAttribute}, &status);
    ASSERT_EQ(status, 0);
    const std::string before = readTags(file).hex;
    EXPECT_EQ(
        resultOf(runSortbeam(dir.path(), {"nul.txt", "--apply-tag", "Finance"})),
        (json{
            {"success", false}, {"path", "nul.txt"}, {"tag", "Finance"}, {"category", "Finance"}}));
    EXPECT_EQ(resultOf(runSortbeam(dir.path(), {"nul.txt", "--remove-tag", "Work"}))["success"],
              false);
    EXPECT_EQ(readTags(file).hex, before);
}

}  // namespace
