#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Plain text (UTF-8) of the first `maxPages` pages of the PDF at `path`, one entry per page in
// document order. A page that cannot be read, or whose text is empty or only white space, is
// nullopt. The whole result is nullopt when the file is not a PDF that opens without a
// password. Ligatures are expanded and words hyphenated across a line end are joined. Never
// writes to standard error. Not for use by two threads at once: the PDF library's context is
// made on the first call and kept for the process.
[[nodiscard]] std::optional<std::vector<std::optional<std::string>>> pdfPageTexts(
    const std::string& path, std::size_t maxPages);

// For tests: over every glyph of the PDF library's built-in standard fonts, compares the advance
// the text extraction reads from the font program itself with the one the library measures.
// Glyphs left to the library's own measurement are not counted.
struct BuiltinAdvanceCheck {
    std::size_t fonts = 0;
    std::size_t glyphs = 0;
    std::size_t differing = 0;
    std::size_t unread = 0;  // left to the library
    std::size_t failures = 0;
};
[[nodiscard]] BuiltinAdvanceCheck checkBuiltinFontAdvances();

}  // namespace platform
