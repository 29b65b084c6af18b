#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace names {

enum class NameType { None, Person, Organisation, Place };

// One word token of the tagged text: its byte range in the text and the kind of name it is
// part of. Each word of a many-word name is a token of its own.
struct NameToken {
    std::size_t begin = 0;
    std::size_t end = 0;
    NameType type = NameType::None;
};

// Tags the word tokens of `text` (UTF-8) as personal, organisation or place names, in text
// order. Punctuation and white space are not reported. Never fails.
[[nodiscard]] std::vector<NameToken> tagNames(std::string_view text);

}  // namespace names
