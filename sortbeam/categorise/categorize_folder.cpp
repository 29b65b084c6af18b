/*
 * Classifies a folder by walking it with std::filesystem. Hidden entries are skipped, and hidden
 * directories are never entered. Each counted file adds the extension table's confidence, or the
 * text analysis of its spaced base name when the table has no verdict. At most fifty files are
 * scored. The folder's own name then counts double. Categories are ranked with ties kept in
 * declared order, and the leader's share of the total becomes the confidence. A walk that cannot
 * start, or fails part way, keeps whatever it has scored.
 */
#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <system_error>

#include "sortbeam/categorise/categorize.h"
#include "sortbeam/categorise/path_terms.h"

namespace sortbeam {

namespace fs = std::filesystem;

namespace {

constexpr int kMaxScoredFiles = 50;

std::size_t index(FileCategory category) { return static_cast<std::size_t>(category); }

}  // namespace

nlohmann::json categorizeFolderByContents(const std::string& path) {
    return categorizeFolderByContents(path,
                                      [](std::string_view t) { return platform::tagNames(t); });
}

nlohmann::json categorizeFolderByContents(const std::string& path, const NameTagger& tagger) {
    std::array<double, kAllCategories.size()> scores{};
    int fileCount = 0;

    std::error_code ec;
    // The error_code form never throws. A path that cannot be listed sets ec, so the loop never
    // runs and the folder's name alone decides the result.
    fs::recursive_directory_iterator it(path, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // This check sits at the top of the loop, so the walk ends once fifty files are scored.
        // Skipped entries never raise fileCount.
        if (fileCount >= kMaxScoredFiles) break;
        const std::string name = it->path().filename().native();
        // Nothing inside a hidden directory counts, so the walk never enters one: a large
        // .git must not make a listing slow.
        if (name.starts_with('.')) {
            std::error_code typeError;
            // disable_recursion_pending keeps the walk out of a hidden directory. A hidden entry
            // whose type cannot be read is simply skipped.
            if (it->is_directory(typeError)) it.disable_recursion_pending();
            continue;
        }
        std::error_code statusError;
        // fs::status follows symlinks. A dangling link fails exists, and a link to a directory
        // counts as a directory, so neither is scored.
        const fs::file_status status = fs::status(it->path(), statusError);
        if (statusError || !fs::exists(status) || fs::is_directory(status)) continue;

        const PathTerms terms = pathTerms(name);
        if (const std::optional<FileTypeInfo> verdict = getFileTypeCategory(terms.extension)) {
            scores[index(verdict->category)] += verdict->confidence;
        } else {
            const TextAnalysis analysis = analyzeText(spacedName(terms.baseName), tagger);
            scores[index(analysis.category)] += analysis.confidence;
        }
        ++fileCount;
    }

    // The folder's own name keeps any dot it has: no extension is taken off a folder.
    const std::string folderName = pathTerms(path).fileName;
    const TextAnalysis own = analyzeText(spacedName(folderName), tagger);
    scores[index(own.category)] += 2.0 * own.confidence;

    std::array<FileCategory, kAllCategories.size()> ranked = kAllCategories;
    // stable_sort keeps declared order among equal scores, so a tie goes to the category declared
    // first.
    std::stable_sort(ranked.begin(), ranked.end(), [&](FileCategory a, FileCategory b) {
        return scores[index(a)] > scores[index(b)];
    });
    double total = 0.0;
    for (const double score : scores) total += score;
    const FileCategory winner = ranked.front();

    return nlohmann::json{
        {"success", true},
        {"path", path},
        {"filename", folderName},
        {"category", rawValue(winner)},
        {"confidence", scores[index(winner)] / total},
        {"reason", "Folder contents analysis (" + std::to_string(fileCount) + " files scanned)"},
        {"entities", nlohmann::json::array()},
        {"isFolder", true},
        {"fileCount", fileCount},
    };
}

}  // namespace sortbeam
