#pragma once
#include <string>
#include <string_view>

// Character classes and the lookup folding of the name tagger. The lexicon generator folds its
// keys with the same function, so that a word and its lexicon key always agree.
namespace names {

// One word folded for lookup: Unicode case folding, accents and other combining marks
// removed (Hangul syllables kept whole), apostrophes dropped ("O'Brien" and "obrien" agree, as do
// "Telefónica" and "telefonica").
[[nodiscard]] std::string foldForLookup(std::string_view word);

// The apostrophes a name may hold ("O'Brien", "D’Souza"); dropped by the folding above.
[[nodiscard]] bool isApostrophe(char32_t c);
[[nodiscard]] bool isUpperCaseLetter(char32_t c);
[[nodiscard]] bool isLowerCaseLetter(char32_t c);
// A letter of a script without capitals: Han, kana, Hangul, Arabic.
[[nodiscard]] bool isCaselessLetter(char32_t c);

}  // namespace names
