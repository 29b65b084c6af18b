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

std::size_t index(FileCategory category) { return static_cast<std::size_t>(category); }

}  // namespace

nlohmann::json categorizeFolderByContents(const std::string& path) {
    return categorizeFolderByContents(path,
                                      [](std::string_view t) { return platform::tagNames(t); });
}

nlohmann::json categorizeFolderByContents(const std::string& path, const NameTagger& tagger) {
    std::array<double, kAllCategories.size()> scores{};
    int fileCount = 0;

    forEachVisibleFile(path, [&](std::string_view name) {
        const PathTerms terms = pathTerms(name);
        if (const std::optional<FileTypeInfo> verdict = getFileTypeCategory(terms.extension)) {
            scores[index(verdict->category)] += verdict->confidence;
        } else {
            const TextAnalysis analysis = analyzeText(spacedName(terms.baseName), tagger);
            scores[index(analysis.category)] += analysis.confidence;
        }
        return ++fileCount < kMaxScoredFiles;
    });

    // The folder's own name keeps any dot it has: no extension is taken off a folder.
    const std::string folderName = pathTerms(path).fileName;
    const TextAnalysis own = analyzeText(spacedName(folderName), tagger);
    scores[index(own.category)] += 2.0 * own.confidence;

    std::array<FileCategory, kAllCategories.size()> ranked = kAllCategories;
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
