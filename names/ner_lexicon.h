#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

// The name tagger's lexicon: folded words and phrases (words joined by one space) with what
// they can be. Compiled into the program as a read-only hash table; nothing is loaded at run
// time.
namespace names {

enum LexiconFlag : std::uint16_t {
    kLexGiven = 1 << 0,              // given name
    kLexSurname = 1 << 1,            // surname
    kLexPersonName = 1 << 2,         // personal name of either kind
    kLexPlace = 1 << 3,              // place
    kLexMajorPlace = 1 << 4,         // country, region or large city
    kLexOrganisation = 1 << 5,       // organisation or brand
    kLexKnownOrganisation = 1 << 6,  // well-known organisation
    kLexWord = 1 << 7,               // ordinary English word
    kLexFrequentWord = 1 << 8,       // frequent English word
    kLexPhraseStart = 1 << 9,        // first word of a longer entry
    kLexCountry = 1 << 10,           // country or territory (ISO 3166-1)
};

// The letters of the lexicon text file, in the order of the bits above.
inline constexpr std::string_view kLexiconFlagLetters = "gsnpPoOwfmc";

// Flags of a folded key, 0 when the lexicon does not hold it.
[[nodiscard]] std::uint16_t lexiconFlags(std::string_view foldedKey);

// True when `word` (letters only) is an ordinary English word of the lexicon, in any case.
[[nodiscard]] bool isKnownWord(std::u32string_view word);

// The table's hash; the generator and the look-up must agree on it.
[[nodiscard]] constexpr std::uint64_t lexiconHash(std::string_view key) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char ch : key) {
        hash ^= static_cast<unsigned char>(ch);
        hash *= 1099511628211ull;
    }
    // FNV-1a mixes its high bits poorly; finish with a multiply-xorshift.
    hash ^= hash >> 29;
    hash *= 0xbf58476d1ce4e5b9ull;
    hash ^= hash >> 32;
    return hash;
}

// The table holds no keys, only a 29-bit fingerprint of each key and its flags, so that a
// look-up reads one small slot: every page of the table a short-lived program touches costs it
// a page fault. A word that is not in the lexicon matches a slot by chance about once in 10^8
// look-ups. Each slot is kLexiconSlotBytes bytes, little-endian: flags in the low 11 bits, the
// fingerprint (never 0) above them; an empty slot is all zero. The first slot to probe is
// lexiconSlot(hash, slotCount), then the next ones, wrapping around.
inline constexpr std::size_t kLexiconSlotBytes = 5;
inline constexpr int kLexiconFlagBits = 11;

[[nodiscard]] constexpr std::uint64_t lexiconFingerprint(std::uint64_t hash) {
    const std::uint64_t fingerprint = hash >> 35;  // 29 bits
    return fingerprint == 0 ? 1 : fingerprint;
}

[[nodiscard]] constexpr std::uint32_t lexiconSlot(std::uint64_t hash, std::uint32_t slotCount) {
    return static_cast<std::uint32_t>(((hash & 0xffffffffull) * slotCount) >> 32);
}

}  // namespace names
