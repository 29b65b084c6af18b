/*
 * Lists one directory level and categorises each visible entry that exists. Sub-directories go to
 * the folder categoriser and everything else goes to the file categoriser, both with the same
 * tagger.
 */
#include <filesystem>
#include <system_error>

#include "sortbeam/categorise/categorise.h"

namespace sortbeam {

namespace fs = std::filesystem;

nlohmann::json categorizeDirectory(const std::string& path) {
    return categorizeDirectory(path, [](std::string_view t) { return names::tagNames(t); });
}

nlohmann::json categorizeDirectory(const std::string& path, const NameTagger& tagger) {
    nlohmann::json results = nlohmann::json::array();
    std::error_code ec;
    fs::directory_iterator it(path, ec);
    // A path that cannot be opened as a directory gives an empty array; no error is reported.
    if (ec) return results;

    // Entry paths are the directory path as given, one "/", and the name.
    std::string prefix = path;
    while (prefix.size() > 1 && prefix.back() == '/') prefix.pop_back();
    // Trailing slashes are trimmed first, so "dir//" becomes "dir/". A lone "/" is kept as it is,
    // so entries under the root read "/name".
    if (prefix != "/") prefix.push_back('/');

    // An increment error ends the loop but keeps the results gathered so far.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().native();
        if (name.starts_with('.')) continue;
        const std::string joined = prefix + name;
        // Follows a final symbolic link, so a dangling link counts as missing.
        std::error_code statusError;
        const fs::file_status status = fs::status(joined, statusError);
        // Entries whose status cannot be read are dropped rather than reported.
        if (statusError || !fs::exists(status)) continue;
        if (fs::is_directory(status)) {
            results.push_back(categorizeFolderByContents(joined, tagger));
        } else {
            results.push_back(categorizeFile(joined, tagger));
        }
    }
    return results;
}

}  // namespace sortbeam
