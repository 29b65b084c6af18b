/*
 * Holds the fixed tables behind FileCategory: printed names and colour numbers, keyword lists, and
 * extension groups. Lookups cast the enum to an index, so the rows of kRows and of the keyword
 * lists must follow kAllCategories order. getFileTypeCategory lower-cases an extension and scans
 * the groups for it. highestScoring picks the leader of a CategoryScores array.
 */
#include "sortbeam/categorise/category.h"

#include <algorithm>

#include "platform/text.h"

namespace sortbeam {
namespace {

// One row per category, placed at the index of its enum value. rawValue reads name and tagColor
// reads colour.
struct CategoryRow {
    std::string_view name;
    int colour;
};

constexpr CategoryRow kRows[] = {
    {"Work", 4}, {"Finance", 2}, {"Media", 3},    {"Documents", 1}, {"Archives", 1},
    {"Code", 7}, {"Design", 3},  {"Personal", 5}, {"Other", 0},
};

// An extension list and the verdict every member of it gets. The input is lower-cased before the
// comparison, so each extension must be written in lower case to ever match.
struct ExtensionGroup {
    std::vector<std::string_view> extensions;
    FileCategory category;
    // Added once per file to that category's score by folder scoring.
    double confidence;
    std::string_view reason;
};

// Built on the first call and kept afterwards. Groups are scanned in this order, and the first
// group containing the extension wins.
const std::vector<ExtensionGroup>& extensionGroups() {
    static const std::vector<ExtensionGroup> groups = {
        {{"jpg", "jpeg", "png", "gif", "webp", "heic", "mp4", "mov", "avi", "mkv", "mp3", "wav",
          "aac", "flac", "m4a"},
         FileCategory::Media,
         0.7,
         "Media file extension"},
        {{"swift", "js",  "ts",  "tsx", "jsx", "py",   "java", "cpp",  "c",
          "h",     "go",  "rs",  "rb",  "php", "html", "css",  "scss", "json",
          "yaml",  "yml", "xml", "sql", "sh",  "bash", "zsh"},
         FileCategory::Code,
         0.8,
         "Code file extension"},
        {{"psd", "ai", "sketch", "fig", "xd", "svg", "eps", "indd"},
         FileCategory::Design,
         0.8,
         "Design file extension"},
        {{"zip", "tar", "gz", "rar", "7z", "bz2", "dmg", "iso"},
         FileCategory::Archives,
         0.7,
         "Archive file extension"},
    };
    return groups;
}

}  // namespace

std::string_view rawValue(FileCategory category) {
    return kRows[static_cast<std::size_t>(category)].name;
}

int tagColor(FileCategory category) { return kRows[static_cast<std::size_t>(category)].colour; }

// One list per category, in enum order; Other's list is empty. A word may appear in two lists, as
// invoice does for Work and Finance.
const std::vector<std::string_view>& keywords(FileCategory category) {
    static const std::vector<std::string_view> lists[] = {
        {"meeting",  "project",   "report",   "presentation", "proposal", "client", "invoice",
         "contract", "agreement", "memo",     "schedule",     "deadline", "team",   "manager",
         "employee", "company",   "business", "office",       "agenda",   "minutes"},
        {"invoice",   "receipt", "payment", "tax",     "bank",       "statement", "transaction",
         "budget",    "expense", "salary",  "income",  "investment", "loan",      "mortgage",
         "insurance", "credit",  "debit",   "account", "balance",    "financial"},
        {"photo", "image", "video", "music", "audio", "movie", "song", "album", "podcast", "stream",
         "recording", "camera", "film", "picture", "gallery"},
        {"document", "letter", "note", "manual", "guide", "book", "article", "paper", "essay",
         "thesis", "certificate", "license", "passport", "resume", "cv"},
        {"backup", "archive", "old", "legacy", "deprecated", "version", "snapshot"},
        {"code", "script", "program", "function", "class", "module", "library", "api", "database",
         "server", "deploy", "git", "commit", "branch", "merge", "debug", "test", "build"},
        {"design", "mockup", "wireframe", "prototype", "sketch", "figma", "photoshop",
         "illustrator", "logo", "icon", "banner", "layout", "ui", "ux", "graphic"},
        {"personal", "family", "friend", "vacation", "holiday", "birthday", "wedding", "travel",
         "trip", "home", "diary", "journal"},
        {},
    };
    return lists[static_cast<std::size_t>(category)];
}

// A linear scan comparing whole strings, so "finance" or "Work " gives nullopt.
std::optional<FileCategory> categoryFromRawValue(std::string_view name) {
    for (const FileCategory category : kAllCategories) {
        if (rawValue(category) == name) return category;
    }
    return std::nullopt;
}

std::optional<FileTypeInfo> getFileTypeCategory(std::string_view extension) {
    // Only letter case is normalised. A leading dot, a trailing space or a compound such as tar.gz
    // finds no group.
    const std::string lower = platform::lowerCase(extension);
    for (const ExtensionGroup& group : extensionGroups()) {
        if (std::find(group.extensions.begin(), group.extensions.end(), lower) !=
            group.extensions.end()) {
            return FileTypeInfo{group.category, group.confidence, group.reason};
        }
    }
    return std::nullopt;
}

FileCategory highestScoring(const CategoryScores& scores) {
    // The scan starts at the first category and replaces it only on a strictly higher score. Ties
    // therefore keep the earlier category: Work 0.5 and Finance 0.5 give Work, and all zeros give
    // Work.
    FileCategory best = kAllCategories.front();
    for (const FileCategory category : kAllCategories) {
        if (scores[indexOf(category)] > scores[indexOf(best)]) best = category;
    }
    return best;
}

}  // namespace sortbeam
