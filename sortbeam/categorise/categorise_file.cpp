/*
 * Builds the JSON result for one file. When the extension table gives a verdict, that verdict is
 * used. Otherwise the analysis runs on the name text joined with up to 4096 bytes read from the
 * file.
 */
#include <optional>

#include "sortbeam/categorise/categorise.h"
#include "sortbeam/categorise/content.h"
#include "sortbeam/categorise/path_terms.h"

namespace sortbeam {
namespace {

constexpr std::size_t kContentBytes = 4096;

nlohmann::json fileResult(const std::string& path, const std::string& fileName,
                          FileCategory category, double confidence, std::string_view reason,
                          const std::vector<std::string>& entities) {
    return nlohmann::json{
        {"success", true},          {"path", path},
        {"filename", fileName},     {"category", rawValue(category)},
        {"confidence", confidence}, {"reason", reason},
        {"entities", entities},
    };
}

}  // namespace

nlohmann::json categorizeFile(const std::string& path) {
    return categorizeFile(path, [](std::string_view t) { return names::tagNames(t); });
}

nlohmann::json categorizeFile(const std::string& path, const NameTagger& tagger) {
    const PathTerms terms = pathTerms(path);
    // With a verdict the file is never opened, and entities stay empty.
    if (const std::optional<FileTypeInfo> verdict = getFileTypeCategory(terms.extension)) {
        return fileResult(path, terms.fileName, verdict->category, verdict->confidence,
                          verdict->reason, {});
    }
    std::string text = spacedName(terms.baseName);
    // When no content comes back, only the name text is analysed, so such a file is still judged
    // by its name.
    if (const std::optional<std::string> content = readFileContent(path, kContentBytes)) {
        // The space keeps the last name word from merging with the first content word.
        text.push_back(' ');
        text += *content;
    }
    const TextAnalysis analysis = analyzeText(text, tagger);
    return fileResult(path, terms.fileName, analysis.category, analysis.confidence,
                      "Content and filename analysis", analysis.entities);
}

}  // namespace sortbeam
