#include "platform/ner.h"

#include "platform/text.h"

#include <cctype>

namespace platform {

// Placeholder until the lexicon-based tagger lands: word tokens, none of them tagged.
std::vector<NameToken> tagNames(std::string_view text) {
    std::vector<NameToken> tokens;
    const std::u32string scalars = decodeUtf8(text);
    (void)scalars;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && !(std::isalnum(static_cast<unsigned char>(text[i])) ||
                                    static_cast<unsigned char>(text[i]) >= 0x80)) {
            ++i;
        }
        const std::size_t begin = i;
        while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) ||
                                   static_cast<unsigned char>(text[i]) >= 0x80)) {
            ++i;
        }
        if (i > begin) tokens.push_back({begin, i, NameType::None});
    }
    return tokens;
}

}  // namespace platform
