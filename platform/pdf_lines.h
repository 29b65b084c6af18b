#pragma once
#include <string>
#include <vector>

#include "platform/pdf.h"

namespace platform {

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
