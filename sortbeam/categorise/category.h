#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sortbeam {

// The nine categories, in the order that text analysis walks them.
enum class FileCategory {
    Work,
    Finance,
    Media,
    Documents,
    Archives,
    Code,
    Design,
    Personal,
    Other
};

inline constexpr std::array<FileCategory, 9> kAllCategories = {
    FileCategory::Work,      FileCategory::Finance,  FileCategory::Media,
    FileCategory::Documents, FileCategory::Archives, FileCategory::Code,
    FileCategory::Design,    FileCategory::Personal, FileCategory::Other,
};

// "Work" ... "Other": the printed category and the name of its tag.
[[nodiscard]] std::string_view rawValue(FileCategory category);
// Finder label colour number used when the category's tag is written.
[[nodiscard]] int tagColor(FileCategory category);
// Lower-case keywords that text analysis scores, in their fixed order.
[[nodiscard]] const std::vector<std::string_view>& keywords(FileCategory category);
// Exact, case-sensitive match against the nine names; nullopt for anything else.
[[nodiscard]] std::optional<FileCategory> categoryFromRawValue(std::string_view name);

// A score for each category, indexed by its place in kAllCategories.
using CategoryScores = std::array<double, kAllCategories.size()>;
[[nodiscard]] constexpr std::size_t indexOf(FileCategory category) {
    return static_cast<std::size_t>(category);
}
// The category with the highest score; the first in declared order wins a tie.
[[nodiscard]] FileCategory highestScoring(const CategoryScores& scores);

// The extension table's verdict.
struct FileTypeInfo {
    FileCategory category = FileCategory::Other;
    double confidence = 0.0;
    std::string_view reason;
};

// `extension` without its dot, in any letter case; nullopt when the table has no verdict.
[[nodiscard]] std::optional<FileTypeInfo> getFileTypeCategory(std::string_view extension);

}  // namespace sortbeam
