#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Apple binary property list, version 00 ("bplist00"), whose top object is an array holding
// `strings` in order. Bytes that are not UTF-8 are written as U+FFFD, since a property-list
// string is Unicode text. nullopt when a string holds a NUL character, which the encoder cannot
// carry, or when encoding fails.
[[nodiscard]] std::optional<std::string> encodeStringArrayPlist(
    const std::vector<std::string>& strings);

inline constexpr std::string_view kNotAStringArray = "not a string array";

// More entries than any file's tags hold; reading a larger array is refused rather than
// spending seconds on it (the library's reading grows with the square of the entries).
inline constexpr std::size_t kMaxStringArrayEntries = 1024;

struct StringArrayPlist {
    bool ok = false;
    std::vector<std::string> strings;  // UTF-8, in stored order, when ok
    std::string error;                 // kNotAStringArray when !ok
};

// Reads a property list in any form the reader knows (binary or XML) and returns its strings
// when the top object is an array of at most kMaxStringArrayEntries strings that the encoder
// above can write back exactly as they are; anything else, malformed bytes included, is "not a
// string array": a string holding NUL or bytes that are not UTF-8 would come back changed.
[[nodiscard]] StringArrayPlist decodeStringArrayPlist(std::string_view bytes);

}  // namespace platform
