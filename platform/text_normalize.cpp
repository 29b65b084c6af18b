/*
 * Compares UTF-8 strings after converting both sides to Normalization Form C in UTF-16, so
 * precomposed and decomposed spellings match. If ICU's normalizer is unavailable or fails, nfc
 * returns the decoded text unnormalized. The search tests then require each match to start and end
 * on a character boundary, taken from a Boundaries object built over the normalized text, so a
 * match that splits a base letter from its marks is rejected.
 */
#include "platform/text_normalize.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <memory>

namespace platform {
namespace {

icu::UnicodeString nfc(std::string_view text) {
    const icu::UnicodeString source = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status) || normalizer == nullptr) return source;
    icu::UnicodeString out = normalizer->normalize(source, status);
    return U_FAILURE(status) ? source : out;
}

// Character (extended grapheme cluster) boundaries of one text.
class Boundaries {
   public:
    explicit Boundaries(const icu::UnicodeString& text) {
        UErrorCode status = U_ZERO_ERROR;
        iterator_.reset(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) iterator_.reset();
        if (iterator_) iterator_->setText(text);
    }
    // Without a break iterator every code unit offset counts, which only makes the tests
    // stricter than bytes would be.
    [[nodiscard]] bool at(int32_t offset) const {
        return !iterator_ || iterator_->isBoundary(offset);
    }

   private:
    std::unique_ptr<icu::BreakIterator> iterator_;
};

}  // namespace

std::string canonicalForm(std::string_view text) {
    std::string out;
    nfc(text).toUTF8String(out);
    return out;
}

bool canonicallyEqual(std::string_view a, std::string_view b) {
    // Byte-equal strings skip normalization.
    if (a == b) return true;
    return nfc(a) == nfc(b);
}

bool canonicalContains(std::string_view haystack, std::string_view needle) {
    const icu::UnicodeString text = nfc(haystack);
    const icu::UnicodeString pattern = nfc(needle);
    if (pattern.isEmpty()) return true;
    const Boundaries boundaries(text);
    // Each occurrence is tried in turn, searching again from one unit past the last, so a match
    // that splits a character does not hide a later one. In q followed by U+0301 and x, the needle
    // q matches at 0 but ends at 1, inside q plus its mark, and is rejected.
    for (int32_t from = text.indexOf(pattern); from >= 0; from = text.indexOf(pattern, from + 1)) {
        if (boundaries.at(from) && boundaries.at(from + pattern.length())) return true;
    }
    return false;
}

bool canonicalStartsWith(std::string_view text, std::string_view prefix) {
    const icu::UnicodeString whole = nfc(text);
    const icu::UnicodeString start = nfc(prefix);
    if (!whole.startsWith(start)) return false;
    return Boundaries(whole).at(start.length());
}

bool canonicalEndsWith(std::string_view text, std::string_view suffix) {
    const icu::UnicodeString whole = nfc(text);
    const icu::UnicodeString end = nfc(suffix);
    if (!whole.endsWith(end)) return false;
    // endsWith has passed, so this offset is never negative; an empty suffix tests the end of the
    // text, which is a boundary.
    return Boundaries(whole).at(whole.length() - end.length());
}

}  // namespace platform
