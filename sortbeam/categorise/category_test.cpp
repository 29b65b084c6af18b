/*
 * Checks the category tables against fixed expectations. It covers extension verdicts in any
 * letter case, extensions that must have no verdict, and each category's name, colour and declared
 * position. It also checks the form of the keyword lists and lookup by exact name.
 */
#include "sortbeam/categorise/category.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

namespace sortbeam {
namespace {

struct ExtensionCase {
    std::string_view extension;
    FileCategory category;
    double confidence;
    std::string_view reason;
};

// Covers every group, mixed letter case, and short extensions such as c, 7z and bz2.
TEST(ExtensionTable, GivesTheGroupVerdictInAnyLetterCase) {
    const ExtensionCase cases[] = {
        {"jpg", FileCategory::Media, 0.7, "Media file extension"},
        {"JPG", FileCategory::Media, 0.7, "Media file extension"},
        {"Jpg", FileCategory::Media, 0.7, "Media file extension"},
        {"m4a", FileCategory::Media, 0.7, "Media file extension"},
        {"gz", FileCategory::Archives, 0.7, "Archive file extension"},
        {"7z", FileCategory::Archives, 0.7, "Archive file extension"},
        {"bz2", FileCategory::Archives, 0.7, "Archive file extension"},
        {"svg", FileCategory::Design, 0.8, "Design file extension"},
        {"INDD", FileCategory::Design, 0.8, "Design file extension"},
        {"json", FileCategory::Code, 0.8, "Code file extension"},
        {"xml", FileCategory::Code, 0.8, "Code file extension"},
        {"html", FileCategory::Code, 0.8, "Code file extension"},
        {"c", FileCategory::Code, 0.8, "Code file extension"},
        {"Zsh", FileCategory::Code, 0.8, "Code file extension"},
    };
    for (const ExtensionCase& c : cases) {
        const std::optional<FileTypeInfo> info = getFileTypeCategory(c.extension);
        // ASSERT stops this case before info is dereferenced when a verdict is missing.
        ASSERT_TRUE(info.has_value()) << c.extension;
        EXPECT_EQ(info->category, c.category) << c.extension;
        // An exact comparison holds here because both sides come from the same decimal literal, so
        // they are the same double.
        EXPECT_EQ(info->confidence, c.confidence) << c.extension;
        EXPECT_EQ(info->reason, c.reason) << c.extension;
    }
}

// Document types such as pdf, txt and docx have no verdict, so folder scoring falls back to name
// text for them. The empty string, the trailing space, the leading dot and tar.gz check that only
// a bare extension matches.
TEST(ExtensionTable, HasNoVerdictForDocumentsAndUnknownTypes) {
    for (const std::string_view extension :
         {"pdf", "txt", "csv", "md", "", "exe", "docx", "xlsx", "key", "jpg ", ".jpg", "tar.gz"}) {
        EXPECT_FALSE(getFileTypeCategory(extension).has_value()) << "'" << extension << "'";
    }
}

TEST(FileCategoryModel, NamesColoursAndKeywordForm) {
    struct Row {
        FileCategory category;
        std::string_view name;
        int colour;
    };
    const Row rows[] = {
        {FileCategory::Work, "Work", 4},         {FileCategory::Finance, "Finance", 2},
        {FileCategory::Media, "Media", 3},       {FileCategory::Documents, "Documents", 1},
        {FileCategory::Archives, "Archives", 1}, {FileCategory::Code, "Code", 7},
        {FileCategory::Design, "Design", 3},     {FileCategory::Personal, "Personal", 5},
        {FileCategory::Other, "Other", 0},
    };
    // Row i is also compared with kAllCategories[i], because every table lookup casts the enum to
    // an index.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        EXPECT_EQ(kAllCategories[i], row.category) << "declared order at " << i;
        EXPECT_EQ(rawValue(row.category), row.name);
        EXPECT_EQ(tagColor(row.category), row.colour) << row.name;
        // Keywords are matched against lower-cased text, so one with a capital or a space could
        // never match; one listed twice would count twice.
        std::vector<std::string_view> seen;
        for (const std::string_view keyword : keywords(row.category)) {
            EXPECT_FALSE(keyword.empty());
            EXPECT_EQ(std::string(keyword).find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ "),
                      std::string::npos)
                << keyword;
            // seen grows one keyword at a time, so a repeat is caught at its second appearance
            // within the same list.
            EXPECT_EQ(std::find(seen.begin(), seen.end(), keyword), seen.end()) << keyword;
            seen.push_back(keyword);
        }
    }
    EXPECT_TRUE(keywords(FileCategory::Other).empty()) << "Other is what nothing else claims";
}

// The duplicate check above works per list, so sharing across categories is allowed. invoice must
// stay in both Work and Finance.
TEST(FileCategoryModel, InvoiceScoresForWorkAndFinance) {
    for (const FileCategory category : {FileCategory::Work, FileCategory::Finance}) {
        const auto& list = keywords(category);
        EXPECT_NE(std::find(list.begin(), list.end(), "invoice"), list.end());
    }
}

// Lower case, leading or trailing spaces, a singular form, the empty string and all capitals must
// each fail.
TEST(FileCategoryModel, ConstructsOnlyFromExactNames) {
    EXPECT_EQ(categoryFromRawValue("Finance"), FileCategory::Finance);
    EXPECT_EQ(categoryFromRawValue("Other"), FileCategory::Other);
    for (const std::string_view name : {"finance", "Finance ", "Document", "", "WORK", " Work"}) {
        EXPECT_FALSE(categoryFromRawValue(name).has_value()) << "'" << name << "'";
    }
}

}  // namespace
}  // namespace sortbeam
