#include "platform/text_snapwarden.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/utext.h>

#include <memory>

namespace platform {

bool isLetter(char32_t c) { return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_L_MASK) != 0; }
bool isNumber(char32_t c) { return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_N_MASK) != 0; }
bool isMark(char32_t c) { return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) != 0; }

std::string firstGraphemes(std::string_view text, std::size_t count) {
    if (count == 0) return {};
    UErrorCode status = U_ZERO_ERROR;
    // Building a break iterator loads ICU's rules; keep one per thread.
    thread_local std::unique_ptr<icu::BreakIterator> iterator(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (!iterator) return std::string(text);
    // A UTF-8 UText makes the break positions byte offsets into `text`.
    UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    if (U_FAILURE(status)) {
        utext_close(utext);
        return std::string(text);
    }
    iterator->setText(utext, status);
    std::size_t end = text.size();
    if (U_SUCCESS(status)) {
        std::size_t seen = 0;
        for (int32_t p = iterator->next(); p != icu::BreakIterator::DONE; p = iterator->next()) {
            if (++seen == count) {
                end = static_cast<std::size_t>(p);
                break;
            }
        }
    }
    // The iterator keeps its own clone of the text; detach it before the original closes.
    icu::UnicodeString empty;
    iterator->setText(empty);
    utext_close(utext);
    return std::string(text.substr(0, end));
}

}  // namespace platform
