#pragma once
#include <string>
#include <string_view>

// Comparisons that treat canonically equivalent Unicode text as equal ("é" precomposed and "e"
// with a combining acute accent). Bytes that are not valid UTF-8 are read as U+FFFD.
namespace platform {

// Normalization Form C of `text`.
[[nodiscard]] std::string canonicalForm(std::string_view text);

[[nodiscard]] bool canonicallyEqual(std::string_view a, std::string_view b);

// Substring, prefix and suffix tests on whole user-perceived characters: "e" is not found in
// "é", whichever form either is written in. An empty `needle` is found everywhere.
[[nodiscard]] bool canonicalContains(std::string_view haystack, std::string_view needle);
[[nodiscard]] bool canonicalStartsWith(std::string_view text, std::string_view prefix);
[[nodiscard]] bool canonicalEndsWith(std::string_view text, std::string_view suffix);

}  // namespace platform
