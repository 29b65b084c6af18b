/*
 * UTF-8 text helpers built on ICU. forEachScalar is the shared decoder: it walks the bytes with
 * U8_NEXT, reads ill-formed sequences as U+FFFD and reports each scalar's byte range. Those ranges
 * let trimWith and splitOnNonAlphanumerics return slices of the original bytes, while decodeUtf8
 * collects the scalars themselves. Case mapping and counting take ASCII shortcuts where the answer
 * is plain; otherwise they convert to ICU's UTF-16 UnicodeString. The grapheme functions share one
 * per-thread character break iterator and point it at their text with setText before each use.
 */
#include "platform/text.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace platform {
namespace {

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

icu::UnicodeString toUnicode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string toUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

// Walks the scalars of `text`, reporting each with its byte range.
template <typename Visit>
void forEachScalar(std::string_view text, Visit&& visit) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t i = 0;
    while (i < length) {
        const int32_t start = i;
        UChar32 c = 0;
        // U8_NEXT moves i past one scalar, or past an ill-formed sequence while setting c
        // negative; that sequence is reported as one U+FFFD. For a, byte 0xFF, b the visits are a
        // [0,1), U+FFFD [1,2) and b [2,3). A visitor that returns false stops the walk.
        U8_NEXT(bytes, i, length, c);
        if (c < 0) c = 0xFFFD;
        if (!visit(static_cast<char32_t>(c), static_cast<std::size_t>(start),
                   static_cast<std::size_t>(i))) {
            return;
        }
    }
}

template <typename Keep>
std::string trimWith(std::string_view text, Keep&& isTrimmed) {
    // first starts past the end and last at zero, so text with no kept scalar leaves first >= last
    // and gives an empty result. For two spaces, ab, and a space, the kept scalars span bytes 2 to
    // 4, giving ab. The slice keeps the original bytes, bad ones included.
    std::size_t first = text.size();
    std::size_t last = 0;
    forEachScalar(text, [&](char32_t c, std::size_t begin, std::size_t end) {
        if (!isTrimmed(c)) {
            first = std::min(first, begin);
            last = end;
        }
        return true;
    });
    if (first >= last) return {};
    return std::string(text.substr(first, last - first));
}

}  // namespace

std::string lowerCase(std::string_view text) {
    // ASCII-only text needs only A to Z mapped, which is what the root mapping does for those
    // characters.
    if (isAscii(text)) {
        std::string out(text);
        for (char& c : out) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return out;
    }
    icu::UnicodeString u = toUnicode(text);
    u.toLower(icu::Locale::getRoot());
    return toUtf8(u);
}

std::string titleCase(std::string_view text) {
    std::u32string scalars = decodeUtf8(text);
    std::string out;
    out.reserve(text.size());
    std::u32string word;
    // A word's first scalar goes through u_totitle alone and the rest through lowerCase, so hELLO
    // wORLD becomes Hello World. Each white space scalar ends the current word and is copied
    // unchanged.
    auto flushWord = [&] {
        if (word.empty()) return;
        const auto first = static_cast<char32_t>(u_totitle(static_cast<UChar32>(word[0])));
        out += encodeUtf8(std::u32string_view(&first, 1));
        out += lowerCase(encodeUtf8(std::u32string_view(word).substr(1)));
        word.clear();
    };
    for (char32_t c : scalars) {
        if (isWhiteSpace(c)) {
            flushWord();
            out += encodeUtf8(std::u32string_view(&c, 1));
        } else {
            word.push_back(c);
        }
    }
    flushWord();
    return out;
}

namespace {

// Building a break iterator loads ICU's rules; keep one per thread. Null when ICU has none.
icu::BreakIterator* characterBreaks() {
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::BreakIterator>(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    }();
    return iterator.get();
}

}  // namespace

std::size_t graphemeCount(std::string_view text) {
    // In ASCII each byte is one cluster except CR followed by LF, which forms one, so text without
    // CR can return its byte length.
    if (isAscii(text) && text.find('\r') == std::string_view::npos) return text.size();
    icu::BreakIterator* iterator = characterBreaks();
    if (iterator == nullptr) return decodeUtf8(text).size();
    const icu::UnicodeString u = toUnicode(text);
    iterator->setText(u);
    std::size_t count = 0;
    for (int32_t p = iterator->next(); p != icu::BreakIterator::DONE; p = iterator->next()) {
        ++count;
    }
    return count;
}

std::vector<std::string> graphemeClusters(std::string_view text) {
    std::vector<std::string> clusters;
    if (text.empty()) return clusters;
    const icu::UnicodeString u = toUnicode(text);
    icu::BreakIterator* iterator = characterBreaks();
    if (iterator == nullptr) {
        // Without ICU's rules, fall back to one cluster per scalar.
        for (int32_t i = 0; i < u.length();) {
            const int32_t next = u.moveIndex32(i, 1);
            clusters.push_back(toUtf8(u.tempSubStringBetween(i, next)));
            i = next;
        }
        return clusters;
    }
    iterator->setText(u);
    // first() gives offset 0 and each next() gives the end of one cluster, so consecutive pairs
    // bound the clusters in UTF-16 units.
    int32_t start = iterator->first();
    for (int32_t end = iterator->next(); end != icu::BreakIterator::DONE;
         start = end, end = iterator->next()) {
        clusters.push_back(toUtf8(u.tempSubStringBetween(start, end)));
    }
    return clusters;
}

std::string firstGraphemes(std::string_view text, std::size_t count) {
    // A count above the number of clusters leaves end at text.size() and returns all of the text,
    // as does the lack of a break iterator or UText.
    if (count == 0) return {};
    icu::BreakIterator* iterator = characterBreaks();
    if (iterator == nullptr) return std::string(text);
    UErrorCode status = U_ZERO_ERROR;
    // A UTF-8 UText makes the break positions byte offsets into `text`.
    UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    if (U_FAILURE(status)) {
        utext_close(utext);
        return std::string(text);
    }
    iterator->setText(utext, status);
    std::size_t end = text.size();
    if (U_SUCCESS(status)) {
        std::size_t seen = 0;
        for (int32_t p = iterator->next(); p != icu::BreakIterator::DONE; p = iterator->next()) {
            // The count-th boundary is the byte offset just past the count-th cluster; for ab and
            // a count of 1 it is 1.
            if (++seen == count) {
                end = static_cast<std::size_t>(p);
                break;
            }
        }
    }
    // The iterator keeps its own clone of the text; detach it before the original closes.
    icu::UnicodeString empty;
    iterator->setText(empty);
    utext_close(utext);
    return std::string(text.substr(0, end));
}

std::string trimWhitespace(std::string_view text) {
    return trimWith(text, [](char32_t c) { return isWhiteSpace(c); });
}

std::string trimSpacesAndTabs(std::string_view text) {
    return trimWith(text, [](char32_t c) { return c == U'\t' || isSpaceSeparator(c); });
}

std::vector<std::string> splitOnNonAlphanumerics(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t pieceStart = 0;
    bool inPiece = false;
    // A piece starts at the first alphanumeric scalar after a separator and ends at the next
    // separator's begin offset, so foo--bar7 gives foo and bar7 as slices of the original bytes.
    forEachScalar(text, [&](char32_t c, std::size_t begin, std::size_t) {
        const bool alnum = isLetterMarkOrNumber(c);
        if (alnum && !inPiece) {
            pieceStart = begin;
            inPiece = true;
        } else if (!alnum && inPiece) {
            pieces.emplace_back(text.substr(pieceStart, begin - pieceStart));
            inPiece = false;
        }
        return true;
    });
    // A piece that runs to the end has no separator to close it.
    if (inPiece) pieces.emplace_back(text.substr(pieceStart));
    return pieces;
}

bool isLetterMarkOrNumber(char32_t c) {
    // In ASCII only letters and digits fall in categories L, M or N, so no property lookup is
    // needed.
    if (c < 0x80) {
        return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9');
    }
    const auto mask = U_GET_GC_MASK(static_cast<UChar32>(c));
    return (mask & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0;
}

bool isLetter(char32_t c) { return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_L_MASK) != 0; }
bool isNumber(char32_t c) { return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_N_MASK) != 0; }
bool isMark(char32_t c) { return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) != 0; }

bool isAlphabetic(char32_t c) {
    return u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC) != 0;
}

bool isSpaceSeparator(char32_t c) {
    return u_charType(static_cast<UChar32>(c)) == U_SPACE_SEPARATOR;
}

bool isWhiteSpace(char32_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)) != 0; }

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    forEachScalar(text, [&](char32_t c, std::size_t, std::size_t) {
        out.push_back(c);
        return true;
    });
    return out;
}

char32_t nextScalar(std::string_view text, std::size_t& offset) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    // bytes[offset] is read unchecked, so offset must be below text.size(); an ASCII byte advances
    // offset by one.
    if (bytes[offset] < 0x80) return bytes[offset++];
    auto i = static_cast<int32_t>(offset);
    UChar32 c = 0;
    U8_NEXT(bytes, i, static_cast<int32_t>(text.size()), c);
    offset = static_cast<std::size_t>(i);
    return c < 0 ? U'\uFFFD' : static_cast<char32_t>(c);
}

std::string encodeUtf8(std::u32string_view scalars) {
    std::string out;
    out.reserve(scalars.size());
    for (char32_t c : scalars) {
        // Replacing surrogates and out-of-range values first means U8_APPEND sees only encodable
        // scalars, each needing at most the four bytes of buffer.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        uint8_t buffer[4];
        int32_t length = 0;
        UBool error = false;
        U8_APPEND(buffer, length, 4, static_cast<UChar32>(c), error);
        if (error) continue;
        out.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
    }
    return out;
}

bool isValidUtf8(std::string_view bytes) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto length = static_cast<int32_t>(bytes.size());
    int32_t i = 0;
    while (i < length) {
        // ASCII bytes are skipped without decoding; any ill-formed sequence makes U8_NEXT set c
        // negative. Empty input counts as valid.
        if (data[i] < 0x80) {
            ++i;
            continue;
        }
        UChar32 c = 0;
        U8_NEXT(data, i, length, c);
        if (c < 0) return false;
    }
    return true;
}

std::string latin1ToUtf8(std::string_view bytes) {
    std::string out;
    // Each byte becomes at most two, so doubling the size reserves enough.
    out.reserve(bytes.size() * 2);
    for (const char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out.push_back(ch);
        } else {
            // Bytes 0x80 to 0xFF take the two-byte form, so 0xE9 becomes 0xC3 0xA9.
            out.push_back(static_cast<char>(0xC0 | (b >> 6)));
            out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        }
    }
    return out;
}

}  // namespace platform
