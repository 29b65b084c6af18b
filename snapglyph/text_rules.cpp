/*
 * Filters and splits recognised text: keepOnly works on decoded Unicode scalars, splitAtSpaces
 * cuts the raw bytes at U+0020, and joinFirstWords builds on splitAtSpaces.
 */
#include "snapglyph/text_rules.h"

#include "platform/text.h"

namespace snapglyph {

std::string keepOnly(std::string_view text, Keep keep) {
    std::u32string kept;
    for (const char32_t c : platform::decodeUtf8(text)) {
        bool ok = platform::isLetterMarkOrNumber(c);
        // Space is kept by both wider classes, while hyphen and underscore are kept only by the
        // widest.
        if (!ok && keep != Keep::LettersDigits) ok = c == U' ';
        if (!ok && keep == Keep::LettersDigitsSpaceHyphenUnderscore) ok = c == U'-' || c == U'_';
        if (ok) kept.push_back(c);
    }
    return platform::encodeUtf8(kept);
}

std::vector<std::string> splitAtSpaces(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // Empty text gives one empty piece, and a trailing space gives a trailing empty piece.
    while (true) {
        const std::size_t space = text.find(' ', start);
        if (space == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, space - start));
        start = space + 1;
    }
}

std::string joinFirstWords(std::string_view text, std::size_t count) {
    std::string joined;
    std::size_t taken = 0;
    for (const std::string& piece : splitAtSpaces(text)) {
        // Empty pieces are skipped before the count is checked, so they never count: " a  b c"
        // with count 2 gives "a_b".
        if (piece.empty()) continue;
        if (taken == count) break;
        if (taken > 0) joined += '_';
        joined += piece;
        ++taken;
    }
    return joined;
}

}  // namespace snapglyph
