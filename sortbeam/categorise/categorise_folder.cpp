/*
 * Classifies a folder by adding up a score for each category. Each visible file reported by
 * forEachVisibleFile adds the extension table's confidence, or, when the table has no verdict, the
 * text analysis of its spaced base name. Scoring stops after fifty files. The folder's own name is
 * then analysed and counts double. The top category wins, and its confidence is its share of all
 * the scores. The one-argument overload only supplies a tagger that calls names::tagNames.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "sortbeam/categorise/categorise.h"
#include "sortbeam/categorise/folder_walk.h"
#include "sortbeam/categorise/path_terms.h"

namespace sortbeam {

namespace {

constexpr int kMaxScoredFiles = 50;

}  // namespace

nlohmann::json categorizeFolderByContents(const std::string& path) {
    return categorizeFolderByContents(path,
                                      [](std::string_view t) { return names::tagNames(t); });
}

nlohmann::json categorizeFolderByContents(const std::string& path, const NameTagger& tagger) {
    CategoryScores scores{};
    int fileCount = 0;

    forEachVisibleFile(path, [&](std::string_view name) {
        const PathTerms terms = pathTerms(name);
        if (const std::optional<FileTypeInfo> verdict = getFileTypeCategory(terms.extension)) {
            scores[indexOf(verdict->category)] += verdict->confidence;
        } else {
            const TextAnalysis analysis = analyzeText(spacedName(terms.baseName), tagger);
            scores[indexOf(analysis.category)] += analysis.confidence;
        }
        // The count is raised before the comparison, so the callback returns false as soon as the
        // fiftieth file has been scored.
        return ++fileCount < kMaxScoredFiles;
    });

    // The folder's own name keeps any dot it has: no extension is taken off a folder.
    const std::string folderName = pathTerms(path).fileName;
    const TextAnalysis own = analyzeText(spacedName(folderName), tagger);
    // The doubling means a name analysed as Other with 0.3 adds 0.6.
    scores[indexOf(own.category)] += 2.0 * own.confidence;

    double total = 0.0;
    for (const double score : scores) total += score;
    const FileCategory winner = highestScoring(scores);

    // Three .jpg files (Media 0.7 each), one .py (Code 0.8) and 0.6 from the name give a total of
    // 3.5 and a confidence of 2.1 / 3.5 = 0.6. The entities list is always empty.
    return nlohmann::json{
        {"success", true},
        {"path", path},
        {"filename", folderName},
        {"category", rawValue(winner)},
        {"confidence", scores[indexOf(winner)] / total},
        {"reason", "Folder contents analysis (" + std::to_string(fileCount) + " files scanned)"},
        {"entities", nlohmann::json::array()},
        {"isFolder", true},
        {"fileCount", fileCount},
    };
}

}  // namespace sortbeam
