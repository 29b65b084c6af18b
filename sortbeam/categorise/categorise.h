#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "sortbeam/categorise/analyse.h"

namespace sortbeam {

// The file result object: "success", "path", "filename", "category", "confidence", "reason",
// "entities". The extension table decides alone when it has a verdict (the file is then not
// opened); otherwise the name text and the leading content are analysed. Always succeeds.
[[nodiscard]] nlohmann::json categorizeFile(const std::string& path);
[[nodiscard]] nlohmann::json categorizeFile(const std::string& path, const NameTagger& tagger);

// One result per visible entry of the directory, in listing order: a folder result for each
// sub-directory, a file result for everything else that exists. Empty when the path cannot be
// listed.
[[nodiscard]] nlohmann::json categorizeDirectory(const std::string& path);
[[nodiscard]] nlohmann::json categorizeDirectory(const std::string& path, const NameTagger& tagger);

// One category for a whole folder from the extensions and names of at most 50 visible files
// beneath it plus its own name, which counts double. No file is opened and hidden directories
// are not entered. Always succeeds.
[[nodiscard]] nlohmann::json categorizeFolderByContents(const std::string& path);
[[nodiscard]] nlohmann::json categorizeFolderByContents(const std::string& path,
                                                        const NameTagger& tagger);

}  // namespace sortbeam
