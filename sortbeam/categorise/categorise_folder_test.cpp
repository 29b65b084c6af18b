#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "platform/testing/temp_dir.h"
#include "sortbeam/categorise/categorise.h"
#include "sortbeam/categorise/categorise_test_support.h"

namespace sortbeam {
namespace {

using platform::testing::TempDir;
using testing::noNames;

struct FolderCase {
    std::string folderName;
    std::vector<std::string> files;  // relative paths, created empty
    std::string category;
    double confidence;
    int fileCount;
    friend std::ostream& operator<<(std::ostream& out, const FolderCase& c) {
        return out << c.folderName << " with " << c.files.size() << " entries";
    }
};

std::vector<std::string> numbered(std::string_view prefix, int count, std::string_view suffix) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        names.push_back(std::string(prefix) + std::to_string(i) + std::string(suffix));
    }
    return names;
}

std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class CategorizeFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(CategorizeFolder, ScoresUpToFiftyVisibleFilesAndTheNameTwice) {
    const FolderCase& c = GetParam();
    const TempDir dir;
    const std::filesystem::path folder = dir.path() / c.folderName;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (const std::string& file : c.files) dir.write(folder / file, "");

    const nlohmann::json result = categorizeFolderByContents(folder.string(), noNames);
    EXPECT_EQ(result["success"], true);
    EXPECT_EQ(result["path"], folder.string());
    EXPECT_EQ(result["filename"], c.folderName);
    EXPECT_EQ(result["category"], c.category);
    // Sums of many 0.7s are not exact in binary.
    EXPECT_NEAR(result["confidence"].get<double>(), c.confidence, 1e-12);
    EXPECT_EQ(result["reason"],
              "Folder contents analysis (" + std::to_string(c.fileCount) + " files scanned)");
    EXPECT_EQ(result["entities"], nlohmann::json::array());
    EXPECT_EQ(result["isFolder"], true);
    EXPECT_EQ(result["fileCount"], c.fileCount);
    EXPECT_EQ(result.size(), 9u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CategorizeFolder,
    ::testing::Values(
        FolderCase{"stuff", {}, "Other", 1.0, 0},
        // Media 2.1, Code 0.8, Other 0.6 from the name.
        FolderCase{"misc", {"a.jpg", "b.jpg", "c.jpg", "tool.py"}, "Media", 2.1 / 3.5, 4},
        // Only the first fifty count; "photos" holds "photo" only inside a word, so the name says
        // Other 0.3, doubled.
        FolderCase{"photos", numbered("IMG_", 120, ".jpg"), "Media", 35.0 / 35.6, 50},
        // Hidden files and everything in hidden directories is ignored.
        FolderCase{"project", {".git/HEAD", ".git/objects/ab/cd.py", ".env"}, "Work", 1.0, 0},
        FolderCase{"misc", {"sub/.cache/x.jpg", "sub/cache/y.jpg"}, "Media", 0.7 / 1.3, 1},
        // Skipped entries do not count towards the fifty.
        FolderCase{"misc",
                   joined(numbered(".hidden/h", 60, ".py"), numbered("deep/er/p", 10, ".png")),
                   "Media", 7.0 / 7.6, 10},
        // The folder name keeps its dot: the words are backup and 2023.
        FolderCase{"Backup.2023", {}, "Archives", 1.0, 0},
        // No extension verdict: the name text "budget 2024" adds Finance 0.1.
        FolderCase{"x", {"budget_2024.xlsx"}, "Other", 0.6 / 0.7, 1},
        // Name texts of files: "meeting notes" Work 0.1, "holiday" Personal 0.1 and the name
        // "Projects" Work 2 x 0.1 (the keyword only inside the word, so 0.5, does not
        // qualify: Other 0.3 doubled).
        FolderCase{"Projects", {"meeting notes.docx", "holiday.pages"}, "Other", 0.6 / 0.8, 2}));

TEST(CategorizeFolderEntities, AreAlwaysEmpty) {
    const TempDir dir;
    const std::filesystem::path folder = dir.path() / "Acme";
    dir.write(folder / "Acme memo.txt", "");
    const nlohmann::json result = categorizeFolderByContents(
        folder.string(), testing::scriptedTagger({{"Acme", names::NameType::Organisation}}));
    EXPECT_EQ(result["entities"], nlohmann::json::array());
    EXPECT_EQ(result["category"], "Work");
}

TEST(CategorizeFolderEntities, UnlistableFolderIsJudgedByItsName) {
    const nlohmann::json result = categorizeFolderByContents("/nonexistent/old_backups", noNames);
    EXPECT_EQ(result["category"], "Archives");
    EXPECT_EQ(result["fileCount"], 0);
    EXPECT_DOUBLE_EQ(result["confidence"].get<double>(), 1.0);
}

}  // namespace
}  // namespace sortbeam
