/*
 * Checks categorizeDirectory on temporary folders with a tagger that finds no names. It covers
 * which entries appear, how their paths are joined, how links are followed, when the result is
 * empty, and that a name that is not valid UTF-8 still yields a document that parses.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/json_out.h"
#include "platform/testing/temp_dir.h"
#include "sortbeam/categorise/categorise.h"
#include "sortbeam/categorise/categorise_test_support.h"

namespace sortbeam {
namespace {

using platform::testing::TempDir;
using testing::noNames;

// Collects the names into a set because listing order is not fixed.
std::set<std::string> fileNames(const nlohmann::json& results) {
    std::set<std::string> names;
    for (const nlohmann::json& entry : results) names.insert(entry["filename"].get<std::string>());
    return names;
}

TEST(CategorizeDirectory, FilesAndFoldersButNoHiddenEntries) {
    const TempDir dir;
    dir.write(".DS_Store", "x");
    dir.write("a.jpg", "");
    // Writing a nested path creates the folder, which should come back as a folder result counting
    // its one file.
    dir.write("old_backups/db.sql", "");
    // A hidden directory is skipped whole: it is neither reported nor entered.
    dir.write(".hidden/inside.txt", "");
    const std::string root = dir.path().string();

    const nlohmann::json results = categorizeDirectory(root, noNames);
    ASSERT_TRUE(results.is_array());
    ASSERT_EQ(results.size(), 2u);
    for (const nlohmann::json& entry : results) {
        if (entry["filename"] == "a.jpg") {
            EXPECT_EQ(entry["path"], root + "/a.jpg");
            EXPECT_EQ(entry["category"], "Media");
            // File results carry no isFolder key; only folder results do.
            EXPECT_FALSE(entry.contains("isFolder"));
        } else {
            EXPECT_EQ(entry["filename"], "old_backups");
            EXPECT_EQ(entry["path"], root + "/old_backups");
            EXPECT_EQ(entry["isFolder"], true);
            EXPECT_EQ(entry["fileCount"], 1);
        }
    }
}

TEST(CategorizeDirectory, JoinsWithExactlyOneSlash) {
    const TempDir dir;
    dir.write("a.jpg", "");
    // Both trailing slashes are trimmed before joining.
    const nlohmann::json results = categorizeDirectory(dir.path().string() + "//", noNames);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0]["path"], dir.path().string() + "/a.jpg");
}

TEST(CategorizeDirectory, SkipsDanglingLinksAndFollowsGoodOnes) {
    const TempDir dir;
    const std::filesystem::path target = dir.write("real/photo.png", "");
    std::error_code ec;
    std::filesystem::create_directory(dir.path() / "list", ec);
    // The link points at a file that is never created, so it dangles.
    std::filesystem::create_symlink(dir.path() / "nowhere.txt", dir.path() / "list/broken.txt", ec);
    std::filesystem::create_symlink(target, dir.path() / "list/linked.png", ec);
    std::filesystem::create_directory_symlink(dir.path() / "real", dir.path() / "list/folder", ec);

    const nlohmann::json results = categorizeDirectory((dir.path() / "list").string(), noNames);
    // The dangling link is dropped, while both good links are judged by their targets.
    EXPECT_EQ(fileNames(results), (std::set<std::string>{"linked.png", "folder"}));
    for (const nlohmann::json& entry : results) {
        // Only the link to a directory becomes a folder result.
        EXPECT_EQ(entry.contains("isFolder"), entry["filename"] == "folder");
    }
}

TEST(CategorizeDirectory, EmptyArrayWhenNothingToList) {
    const TempDir dir;
    EXPECT_EQ(categorizeDirectory(dir.path().string(), noNames), nlohmann::json::array());
    dir.write(".env", "A=1");
    dir.write(".git/config", "");
    EXPECT_EQ(categorizeDirectory(dir.path().string(), noNames), nlohmann::json::array());
    // A plain file, as with "--batch", cannot be listed.
    const std::filesystem::path file = dir.write("notes.txt", "meeting");
    // A regular file cannot be iterated as a directory, so the result is empty, as it is for a
    // missing path.
    EXPECT_EQ(categorizeDirectory(file.string(), noNames), nlohmann::json::array());
    EXPECT_EQ(categorizeDirectory((dir.path() / "missing").string(), noNames),
              nlohmann::json::array());
}

TEST(CategorizeDirectory, NameThatIsNotUtf8KeepsTheDocumentIntact) {
    const TempDir dir;
    dir.write("bad\xff\xfe name.txt", "meeting agenda");
    dir.write("good.jpg", "");
    dir.write("report.txt", "project report");
    const std::string text =
        platform::compactJson(categorizeDirectory(dir.path().string(), noNames));
    // Parsing without exceptions marks a failed parse as discarded, so the assertion can print the
    // text.
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << text;
    // The bad name is expected back in a changed form at its invalid bytes, and the other two
    // names unchanged.
    EXPECT_EQ(fileNames(parsed), (std::set<std::string>{"bad\xef\xbf\xbd\xef\xbf\xbd name.txt",
                                                        "good.jpg", "report.txt"}));
}

}  // namespace
}  // namespace sortbeam
