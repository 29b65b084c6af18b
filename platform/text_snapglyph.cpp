/*
 * Splits UTF-8 text into user-perceived characters. The text is converted to a UTF-16
 * UnicodeString, split at ICU character-break positions, and each piece is converted back to
 * UTF-8. If no break iterator can be built, the fallback gives one piece per code point.
 */
#include "platform/text_snapglyph.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

namespace platform {

std::vector<std::string> graphemeClusters(std::string_view text) {
    std::vector<std::string> clusters;
    // Empty text returns before any conversion or iterator work.
    if (text.empty()) return clusters;
    const icu::UnicodeString u = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    UErrorCode status = U_ZERO_ERROR;
    // Building a break iterator loads ICU's rules; keep one per thread.
    thread_local std::unique_ptr<icu::BreakIterator> iterator(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (!iterator) {
        // Without ICU's rules, fall back to one cluster per scalar.
        for (int32_t i = 0; i < u.length();) {
            // Steps over a surrogate pair as one code point. The fallback still splits "👍🏽" into
            // its two code points.
            const int32_t next = u.moveIndex32(i, 1);
            std::string piece;
            u.tempSubStringBetween(i, next).toUTF8String(piece);
            clusters.push_back(std::move(piece));
            i = next;
        }
        return clusters;
    }
    iterator->setText(u);
    int32_t start = iterator->first();
    // Each pair of consecutive boundaries is one cluster. In "a\r\nb" the boundaries 0, 1, 3 and 4
    // give "a", "\r\n" and "b".
    for (int32_t end = iterator->next(); end != icu::BreakIterator::DONE;
         start = end, end = iterator->next()) {
        std::string piece;
        u.tempSubStringBetween(start, end).toUTF8String(piece);
        clusters.push_back(std::move(piece));
    }
    return clusters;
}

}  // namespace platform
