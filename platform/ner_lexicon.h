#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

// The name tagger's lexicon: folded words and phrases (words joined by one space) with what
// they can be. Compiled into the program as a read-only hash table; nothing is loaded at run
// time.
namespace platform {

enum LexiconFlag : std::uint16_t {
    kLexGiven = 1 << 0,          // given name
    kLexSurname = 1 << 1,        // surname
    kLexPersonName = 1 << 2,     // personal name of either kind
    kLexPlace = 1 << 3,          // place
    kLexMajorPlace = 1 << 4,     // country, region or large city
    kLexOrganisation = 1 << 5,   // organisation or brand
    kLexKnownOrganisation = 1 << 6,  // well-known organisation
    kLexWord = 1 << 7,           // ordinary English word
    kLexFrequentWord = 1 << 8,   // frequent English word
    kLexPhraseStart = 1 << 9,    // first word of a longer entry
};

// The letters of the lexicon text file, in the order of the bits above.
inline constexpr std::string_view kLexiconFlagLetters = "gsnpPoOwfm";

// Flags of a folded key, 0 when the lexicon does not hold it.
[[nodiscard]] std::uint16_t lexiconFlags(std::string_view foldedKey);

// The table's hash; the generator and the look-up must agree on it.
[[nodiscard]] constexpr std::uint64_t lexiconHash(std::string_view key) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char ch : key) {
        hash ^= static_cast<unsigned char>(ch);
        hash *= 1099511628211ull;
    }
    return hash;
}

// Layout of the generated table: each slot is kLexiconSlotBytes bytes, little-endian: key
// offset (4), key length (1, 0 for an empty slot), flags (2), unused (1).
inline constexpr std::size_t kLexiconSlotBytes = 8;

}  // namespace platform
