/*
 * Derives a path's file name, extension and base name from its last component, and turns a base
 * name into space-separated text by replacing underscores and hyphens.
 */
#include "sortbeam/categorise/path_terms.h"

#include <algorithm>

namespace sortbeam {

PathTerms pathTerms(std::string_view path) {
    std::string_view trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/') trimmed.remove_suffix(1);
    // Trailing slashes are trimmed but a lone "/" is kept and is its own name, so "some/dir/"
    // gives "dir".
    std::string_view name = trimmed;
    if (name != "/") {
        const std::size_t slash = trimmed.rfind('/');
        if (slash != std::string_view::npos) name = trimmed.substr(slash + 1);
    }
    PathTerms terms;
    terms.fileName = std::string(name);
    // The last dot splits, so "archive.tar.gz" gives extension "gz" and base "archive.tar".
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) {
        terms.baseName = terms.fileName;
    } else {
        terms.extension = std::string(name.substr(dot + 1));
        terms.baseName = std::string(name.substr(0, dot));
    }
    return terms;
}

std::string spacedName(std::string_view name) {
    std::string out(name);
    std::replace(out.begin(), out.end(), '_', ' ');
    std::replace(out.begin(), out.end(), '-', ' ');
    return out;
}

std::string nameText(std::string_view path) { return spacedName(pathTerms(path).baseName); }

}  // namespace sortbeam
