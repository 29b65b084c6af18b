#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Unicode text services on UTF-8 strings. Bytes that are not valid UTF-8 are read as U+FFFD.
namespace platform {

// Full Unicode lower-casing with the root (locale-independent) mapping.
[[nodiscard]] std::string lowerCase(std::string_view text);
// Each word (a run between white space) gets its first character title-cased and the rest
// lower-cased, as above.
[[nodiscard]] std::string titleCase(std::string_view text);

// Number of user-perceived characters (extended grapheme clusters).
[[nodiscard]] std::size_t graphemeCount(std::string_view text);
// The user-perceived characters of `text`, in order, as UTF-8 (bad bytes read as U+FFFD).
[[nodiscard]] std::vector<std::string> graphemeClusters(std::string_view text);
// The first `count` user-perceived characters of `text`, its bytes kept as they are.
[[nodiscard]] std::string firstGraphemes(std::string_view text, std::size_t count);

// Removes Unicode white space and line breaks (the White_Space property) at both ends.
[[nodiscard]] std::string trimWhitespace(std::string_view text);
// Removes only space separators (general category Zs) and tabs at both ends.
[[nodiscard]] std::string trimSpacesAndTabs(std::string_view text);

// Pieces of `text` between characters that are not letters, marks or numbers (general
// categories L, M, N); empty pieces are dropped.
[[nodiscard]] std::vector<std::string> splitOnNonAlphanumerics(std::string_view text);

// Character classes of one Unicode scalar.
[[nodiscard]] bool isLetterMarkOrNumber(char32_t c);  // general category L, M or N
[[nodiscard]] bool isLetter(char32_t c);              // general category L
[[nodiscard]] bool isNumber(char32_t c);              // general category N
[[nodiscard]] bool isMark(char32_t c);                // general category M
[[nodiscard]] bool isAlphabetic(char32_t c);          // the Alphabetic property
[[nodiscard]] bool isSpaceSeparator(char32_t c);      // general category Zs
[[nodiscard]] bool isWhiteSpace(char32_t c);          // the White_Space property

// UTF-8 <-> scalars. Invalid bytes decode to U+FFFD; surrogates and values past U+10FFFF
// encode as U+FFFD.
[[nodiscard]] std::u32string decodeUtf8(std::string_view text);
// The scalar that starts at byte `offset` (below text.size()), moving `offset` past it. An
// ill-formed sequence reads as one U+FFFD and is passed over as one unit, as decodeUtf8 does.
[[nodiscard]] char32_t nextScalar(std::string_view text, std::size_t& offset);
[[nodiscard]] std::string encodeUtf8(std::u32string_view scalars);

[[nodiscard]] bool isValidUtf8(std::string_view bytes);
// Every byte is one character (U+0000 to U+00FF); never fails.
[[nodiscard]] std::string latin1ToUtf8(std::string_view bytes);

}  // namespace platform
