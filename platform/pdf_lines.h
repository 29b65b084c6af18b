#pragma once
#include <string>
#include <vector>

#include "platform/pdf.h"

namespace platform {

// One shown character as placed on the page (page space, y down): where its pen starts, the
// unit direction of its baseline, its font size and its advance along the baseline, both in
// page units.
struct PlacedGlyph {
    std::u32string text;  // one or more scalars (a ligature's code may map to "fi")
    float x = 0;
    float y = 0;
    float dirX = 1;
    float dirY = 0;
    float size = 0;
    float advance = 0;
};

// The lines of a page from its glyphs in the order the page shows them: a glyph continues the
// line when it sits on the same baseline, in the same direction, not far behind where the last
// one ended; a gap wider than a fraction of the font size between two glyphs is a space. A
// ligature is written as its letters.
[[nodiscard]] std::vector<std::u32string> assembleLines(const std::vector<PlacedGlyph>& glyphs);

// One page's text from its lines in reading order: lines joined by line feeds, trailing spaces
// dropped. On a page that reads as English, a word broken by a hyphen at a line end ("in-" then
// "voice") is put back together when the joined form is a known word or stands unbroken
// elsewhere on the page, and otherwise keeps its hyphen and loses only the line break
// ("update-" then "alternatives" stays a compound). On a page in another language, for which
// there is no word list, such a word is always joined, as is one broken at a soft hyphen. A
// hyphen at the end of the last line stays where it is.
// `isWord` says whether a word (letters only, any case) is an ordinary English word; without
// it every page counts as one in another language.
[[nodiscard]] std::u32string joinPageLines(std::vector<std::u32string> lines, const IsWord& isWord);

}  // namespace platform
