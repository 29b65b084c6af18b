#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace sortbeam {

// The leading text of the file at `path` (UTF-8, or ISO-8859-1 when the bytes are not UTF-8),
// at most `maxBytes` bytes of it; for a PDF the text of its first three pages. nullopt for
// media and archive types, unreadable files, special files and empty files.
[[nodiscard]] std::optional<std::string> readFileContent(const std::string& path,
                                                         std::size_t maxBytes = 4096);

// Text of the first three pages of a PDF, each followed by one space; the file's name text when
// no page has text; nullopt when the file is not a PDF that opens without a password.
[[nodiscard]] std::optional<std::string> extractPDFText(const std::string& path);

}  // namespace sortbeam
