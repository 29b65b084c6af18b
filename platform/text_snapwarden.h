#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Unicode services the screenshot daemon needs beyond platform/text.h.
namespace platform {
// General category L (letters), N (numbers) and M (combining marks) of one scalar.
[[nodiscard]] bool isLetter(char32_t c);
[[nodiscard]] bool isNumber(char32_t c);
[[nodiscard]] bool isMark(char32_t c);

// The first `count` user-perceived characters (extended grapheme clusters) of `text`.
[[nodiscard]] std::string firstGraphemes(std::string_view text, std::size_t count);
}  // namespace platform
