/*
 * Counts case-insensitive ICU matches of a fixed list of patterns over one text. The constructor
 * compiles each pattern into one slot of Impl, keeping a null slot where compilation fails so that
 * slot indices stay equal to pattern positions. countMatches converts the text to UTF-16 once and
 * points each expression at that buffer in turn. It then counts matches from the start and
 * re-points the expression at a static empty buffer. Because the expressions hold per-search
 * state, countMatches is const only in name and one object serves one thread at a time.
 */
#include "platform/text_patterns.h"

#include <unicode/uregex.h>
#include <unicode/ustring.h>

#include <string>

namespace platform {
namespace {

// Each UTF-8 byte yields at most one UTF-16 unit (a 4-byte sequence gives 2 units, a bad byte
// gives one U+FFFD), so size()+1 units always suffice, with room left for the terminator. For
// example, "€" is 3 bytes, gets a 4-unit buffer, and ends with length 1.
std::u16string toUtf16(std::string_view text) {
    std::u16string out(text.size() + 1, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                         &length, text.data(), static_cast<int32_t>(text.size()), 0xFFFD, nullptr,
                         &status);
    // A failed conversion yields an empty string, so the caller compiles or searches empty input
    // instead of failing.
    if (U_FAILURE(status)) return {};
    out.resize(static_cast<std::size_t>(length));
    return out;
}

// Deleter that lets unique_ptr release an ICU expression with uregex_close.
struct RegexClose {
    void operator()(URegularExpression* regex) const { uregex_close(regex); }
};
using RegexPtr = std::unique_ptr<URegularExpression, RegexClose>;

}  // namespace

// One owned expression per pattern, in pattern order.
struct PatternCounter::Impl {
    std::vector<RegexPtr> regexes;  // null where the pattern did not compile
};

PatternCounter::PatternCounter(const std::vector<std::string_view>& patterns)
    : impl_(std::make_unique<Impl>()) {
    for (const std::string_view pattern : patterns) {
        const std::u16string source = toUtf16(pattern);
        UErrorCode status = U_ZERO_ERROR;
        UParseError parseError{};
        URegularExpression* regex = uregex_open(reinterpret_cast<const UChar*>(source.data()),
                                                static_cast<int32_t>(source.size()),
                                                UREGEX_CASE_INSENSITIVE, &parseError, &status);
        // On a parse error ICU may still hand back an object, so it is closed here and the slot is
        // stored as null.
        if (U_FAILURE(status)) {
            if (regex != nullptr) uregex_close(regex);
            regex = nullptr;
        }
        impl_->regexes.emplace_back(regex);
    }
}

PatternCounter::~PatternCounter() = default;

// False both for an index past the last pattern and for a pattern that failed to compile.
bool PatternCounter::compiled(std::size_t index) const {
    return index < impl_->regexes.size() && impl_->regexes[index] != nullptr;
}

std::vector<std::size_t> PatternCounter::countMatches(std::string_view text) const {
    // Counts start at zero, so a null slot reports 0 without further work.
    std::vector<std::size_t> counts(impl_->regexes.size(), 0);
    const std::u16string units = toUtf16(text);
    // Static, so the empty buffer the expressions are left pointing at outlives every call.
    static const UChar kEmpty[] = {0};
    for (std::size_t i = 0; i < impl_->regexes.size(); ++i) {
        URegularExpression* regex = impl_->regexes[i].get();
        if (regex == nullptr) continue;
        UErrorCode status = U_ZERO_ERROR;
        // Setting the text also resets the search position, so each call counts from the text's
        // start whatever an earlier call left behind.
        uregex_setText(regex, reinterpret_cast<const UChar*>(units.data()),
                       static_cast<int32_t>(units.size()), &status);
        while (U_SUCCESS(status) && uregex_findNext(regex, &status)) ++counts[i];
        // Never leave the expression pointing at a buffer that is about to go.
        UErrorCode resetStatus = U_ZERO_ERROR;
        uregex_setText(regex, kEmpty, 0, &resetStatus);
    }
    return counts;
}

}  // namespace platform
