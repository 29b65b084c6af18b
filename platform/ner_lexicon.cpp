/*
 * Finds a folded key's flags by hashing it to a starting slot of the generated table, then probing
 * forward slot by slot until a stored key matches or an empty slot shows the key is absent.
 */
#include "platform/ner_lexicon.h"

#include <cstdint>

// Written by ner_lexicon_gen from data/ner/lexicon.tsv at build time.
extern const char kNerLexiconKeys[];
extern const char kNerLexiconSlots[];
extern const std::uint32_t kNerLexiconSlotCount;  // a power of two

namespace platform {

namespace {

std::uint32_t readLe(const char* bytes, int count) {
    std::uint32_t value = 0;
    // Reads the highest byte first, so the bytes 0x34 0x12 give 0x1234.
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    }
    return value;
}

}  // namespace

std::uint16_t lexiconFlags(std::string_view foldedKey) {
    // A slot stores the key length in one byte, so longer keys cannot be present.
    if (foldedKey.empty() || foldedKey.size() > 255) return 0;
    const std::uint32_t mask = kNerLexiconSlotCount - 1;
    auto slot = static_cast<std::uint32_t>(lexiconHash(foldedKey)) & mask;
    for (;;) {
        const char* entry = kNerLexiconSlots + std::size_t{slot} * kLexiconSlotBytes;
        const std::uint32_t length = readLe(entry + 4, 1);
        if (length == 0) return 0;
        if (length == foldedKey.size() &&
            std::string_view(kNerLexiconKeys + readLe(entry, 4), length) == foldedKey) {
            return static_cast<std::uint16_t>(readLe(entry + 5, 2));
        }
        // The mask wraps probing from the last slot back to slot 0.
        slot = (slot + 1) & mask;
    }
}

}  // namespace platform
