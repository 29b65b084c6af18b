#pragma once
#include <string>
#include <vector>

namespace platform {

// One page's text from its lines in reading order: lines joined by line feeds, trailing spaces
// dropped. A word broken by a hyphen at a line end ("in-" then "voice") is put back together
// when the joined form is a known word, and otherwise keeps its hyphen and loses only the line
// break ("update-" then "alternatives" stays a compound). A hyphen at the end of the last line
// stays where it is.
[[nodiscard]] std::u32string joinPageLines(std::vector<std::u32string> lines);

// True when `word` (letters only) is an ordinary word of the lexicon, in any case.
[[nodiscard]] bool isKnownWord(std::u32string_view word);

}  // namespace platform
