#include "platform/pdf_lines.h"

#include <cstddef>
#include <string_view>

#include "platform/ner_lexicon.h"
#include "platform/ner_text.h"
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

}  // namespace

bool isKnownWord(std::u32string_view word) {
    if (word.empty()) return false;
    std::string key;
    bool ascii = true;
    for (const char32_t c : word) {
        if (c >= 0x80) {
            ascii = false;
            break;
        }
        key.push_back(static_cast<char>(c >= U'A' && c <= U'Z' ? c - U'A' + U'a' : c));
    }
    // ASCII letters fold to their lower case; anything else takes the lexicon's own folding.
    if (!ascii) key = foldForLookup(encodeUtf8(word));
    return (lexiconFlags(key) & (kLexWord | kLexFrequentWord)) != 0;
}

std::u32string joinPageLines(std::vector<std::u32string> lines) {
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
            if (hyphen != kSoftHyphen && !isKnownWord(joined)) line.push_back(hyphen);
            out += line;
            continue;
        }
        out += line;
        if (i + 1 < lines.size()) out.push_back(U'\n');
    }
    return out;
}

}  // namespace platform
