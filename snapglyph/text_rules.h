#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Small text rules shared by the screen-region extractors and the namer.
namespace snapglyph {

// Letters and digits here are the general categories L, M and N in any script.
enum class Keep {
    LettersDigits,                       // nothing else
    LettersDigitsSpace,                  // and U+0020
    LettersDigitsSpaceHyphenUnderscore,  // and U+0020, "-" and "_"
};

// `text` with every Unicode scalar outside the kept class removed.
[[nodiscard]] std::string keepOnly(std::string_view text, Keep keep);

// Pieces between single U+0020 spaces; two spaces in a row give an empty piece.
[[nodiscard]] std::vector<std::string> splitAtSpaces(std::string_view text);

// The first `count` non-empty pieces of `text` split at single spaces, joined with "_".
[[nodiscard]] std::string joinFirstWords(std::string_view text, std::size_t count);

}  // namespace snapglyph
