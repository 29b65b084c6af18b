/*
 * Answers look-ups against the table that ner_lexicon_gen compiles in. lexiconFlags hashes a
 * folded key, starts at the key's home slot and walks forward, wrapping, until a slot holds the
 * key's fingerprint or is all zero. isKnownWord first turns a UTF-32 word into such a key.
 */
#include "names/ner_lexicon.h"

#include <cstdint>
#include <string>

#include "names/ner_text.h"
#include "platform/text.h"

// Written by ner_lexicon_gen from names/data/lexicon.tsv at build time.
extern const char kNerLexiconSlots[];
extern const std::uint32_t kNerLexiconSlotCount;

namespace names {

std::uint16_t lexiconFlags(std::string_view foldedKey) {
    if (foldedKey.empty()) return 0;
    const std::uint64_t hash = lexiconHash(foldedKey);
    const std::uint64_t fingerprint = lexiconFingerprint(hash);
    std::uint32_t slot = lexiconSlot(hash, kNerLexiconSlotCount);
    for (;;) {
        const char* entry = kNerLexiconSlots + std::size_t{slot} * kLexiconSlotBytes;
        std::uint64_t value = 0;
        // Bytes are read from the last to the first, so entry[0] ends up lowest: bytes 05 08 00 00
        // 00 give 0x805, which is flags 5 (kLexGiven | kLexPersonName) and fingerprint 1.
        for (std::size_t i = kLexiconSlotBytes; i-- > 0;) {
            value = (value << 8) | static_cast<unsigned char>(entry[i]);
        }
        // The generator makes entries * 4 / 3 + 1 slots, so at least one slot stays empty and this
        // probe loop always ends.
        if (value == 0) return 0;
        if ((value >> kLexiconFlagBits) == fingerprint) {
            return static_cast<std::uint16_t>(value & ((1u << kLexiconFlagBits) - 1));
        }
        slot = slot + 1 == kNerLexiconSlotCount ? 0 : slot + 1;
    }
}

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
    if (!ascii) key = foldForLookup(platform::encodeUtf8(word));
    return (lexiconFlags(key) & (kLexWord | kLexFrequentWord)) != 0;
}

}  // namespace names
