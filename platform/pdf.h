#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Plain text (UTF-8) of the first `maxPages` pages of the PDF at `path`, one entry per page in
// document order. A page that cannot be read, or whose text is empty or only white space, is
// nullopt. The whole result is nullopt when the file is not a regular file that starts like a
// PDF and opens without a password. Ligatures are expanded; text wholly outside a page's crop
// box is left out; words hyphenated across a line end are joined when the joined form is a
// word (see joinPageLines). The work on one document is bounded in time, memory, bytes read
// and drawing operations: a page cut short keeps the text read until then and the pages after
// it are nullopt. Never writes to standard error. Not for use by two threads at once: the PDF
// library's context is made on the first call and kept for the process.
//
// `isWord` tells whether a word (letters only, any case) is an ordinary English word, for the
// joining of hyphenated words; without it a hyphen at a line end between letters always joins.
using IsWord = std::function<bool(std::u32string_view)>;
[[nodiscard]] std::optional<std::vector<std::optional<std::string>>> pdfPageTexts(
    const std::string& path, std::size_t maxPages, const IsWord& isWord = {});

}  // namespace platform
