#include "platform/pdf_lines.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/text.h"

namespace platform {
namespace {

// U+00AD is a break the typesetter chose; U+2010 and the hyphen-minus may also be part of
// the word itself.
constexpr char32_t kSoftHyphen = 0x00AD;

bool isLineEndHyphen(char32_t c) { return c == U'-' || c == kSoftHyphen || c == 0x2010; }

// The letters right before the hyphen at `line`'s end, back to the first non-letter.
std::u32string_view lastWordPart(const std::u32string& line) {
    std::size_t begin = line.size() - 1;
    while (begin > 0 && isAlphabetic(line[begin - 1])) --begin;
    return std::u32string_view(line).substr(begin, line.size() - 1 - begin);
}

std::u32string_view firstWordPart(const std::u32string& line) {
    std::size_t end = 0;
    while (end < line.size() && isAlphabetic(line[end])) ++end;
    return std::u32string_view(line).substr(0, end);
}

// Whether the page reads as English, the language of the lexicon's word list: at least half of
// its first words are known words. Pages in other languages have no word list to ask, and there
// a hyphen at a line end between letters is nearly always a break the typesetter made.
constexpr std::size_t kSampleWords = 200;
constexpr std::size_t kMinSampleWords = 8;

bool readsAsEnglish(const std::vector<std::u32string>& lines, const IsWord& isWord) {
    if (!isWord) return false;
    std::size_t words = 0;
    std::size_t known = 0;
    for (const std::u32string& line : lines) {
        std::size_t at = 0;
        while (at < line.size() && words < kSampleWords) {
            while (at < line.size() && !isAlphabetic(line[at])) ++at;
            const std::size_t begin = at;
            while (at < line.size() && isAlphabetic(line[at])) ++at;
            if (at - begin < 2) continue;
            ++words;
            if (isWord(std::u32string_view(line).substr(begin, at - begin))) ++known;
        }
        if (words == kSampleWords) break;
    }
    return words < kMinSampleWords || 2 * known >= words;
}

// Whether `word` stands whole (between non-letters) somewhere on the page: a technical term the
// word list lacks ("METAPOST", "lccodes") is joined when the page also writes it unbroken.
bool occursOnPage(const std::vector<std::u32string>& lines, std::u32string_view word) {
    for (const std::u32string& line : lines) {
        for (std::size_t at = line.find(word); at != std::u32string::npos;
             at = line.find(word, at + 1)) {
            const std::size_t end = at + word.size();
            if ((at == 0 || !isAlphabetic(line[at - 1])) &&
                (end == line.size() || !isAlphabetic(line[end]))) {
                return true;
            }
        }
    }
    return false;
}

// Measured in font sizes: a forward gap wider than this between two glyphs of a line is a
// space (letters of a word sit closer, words of a justified line further apart); a glyph whose
// baseline is further than this off the line's, or that starts further behind where the last
// one ended, starts a new line.
constexpr float kSpaceGap = 0.15F;
constexpr float kColumnGap = 1.0F;
constexpr float kBaselineShift = 0.8F;
constexpr float kBackStep = 0.8F;
// Baselines whose directions' cosine is below this are different lines (rotated text).
constexpr float kSameDirection = 0.95F;

void appendLetters(std::u32string& line, const std::u32string& text) {
    for (const char32_t c : text) {
        switch (c) {
            case 0xFB00:
                line += U"ff";
                break;
            case 0xFB01:
                line += U"fi";
                break;
            case 0xFB02:
                line += U"fl";
                break;
            case 0xFB03:
                line += U"ffi";
                break;
            case 0xFB04:
                line += U"ffl";
                break;
            case 0xFB05:
            case 0xFB06:
                line += U"st";
                break;
            default:
                line.push_back(isWhiteSpace(c) ? U' ' : c);
                break;
        }
    }
}

}  // namespace

std::vector<std::u32string> assembleLines(const std::vector<PlacedGlyph>& glyphs) {
    std::vector<std::u32string> lines;
    const PlacedGlyph* last = nullptr;
    float penX = 0;
    float penY = 0;
    for (const PlacedGlyph& glyph : glyphs) {
        if (glyph.text.empty()) continue;
        bool newLine = true;
        bool space = false;
        if (last != nullptr &&
            glyph.dirX * last->dirX + glyph.dirY * last->dirY >= kSameDirection) {
            const float size = std::max(glyph.size, 1e-3F);
            const float dx = glyph.x - penX;
            const float dy = glyph.y - penY;
            const float along = dx * last->dirX + dy * last->dirY;
            const float across = dy * last->dirX - dx * last->dirY;
            if (std::fabs(across) < kBaselineShift * size && along > -kBackStep * size &&
                along < kColumnGap * size) {
                newLine = false;
                space = along > kSpaceGap * size;
            }
        }
        if (newLine) {
            lines.emplace_back();
        } else if (space && lines.back().back() != U' ' && !isWhiteSpace(glyph.text.front())) {
            lines.back().push_back(U' ');
        }
        appendLetters(lines.back(), glyph.text);
        last = &glyph;
        penX = glyph.x + glyph.advance * glyph.dirX;
        penY = glyph.y + glyph.advance * glyph.dirY;
    }
    return lines;
}

std::u32string joinPageLines(std::vector<std::u32string> lines, const IsWord& isWord) {
    std::optional<bool> english;  // asked only when a line ends in a hyphen
    std::u32string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::u32string& line = lines[i];
        while (!line.empty() && isSpaceSeparator(line.back())) line.pop_back();
        const bool hasNext = i + 1 < lines.size() && !lines[i + 1].empty();
        if (hasNext && line.size() >= 2 && isLineEndHyphen(line.back()) &&
            isAlphabetic(line[line.size() - 2]) && isAlphabetic(lines[i + 1].front())) {
            const char32_t hyphen = line.back();
            std::u32string joined(lastWordPart(line));
            joined += firstWordPart(lines[i + 1]);
            line.pop_back();
            if (hyphen != kSoftHyphen) {
                if (!english) english = readsAsEnglish(lines, isWord);
                if (*english && !isWord(joined) && !occursOnPage(lines, joined)) {
                    line.push_back(hyphen);
                }
            }
            out += line;
            continue;
        }
        out += line;
        if (i + 1 < lines.size()) out.push_back(U'\n');
    }
    return out;
}

}  // namespace platform
