/*
 * Wraps one compiled ICU expression behind Regex, plus a Utf16Text holder for text converted once.
 * The search methods attach UTF-8 text through a UText, so ICU reports match offsets as byte
 * offsets into the caller's string. The countMatches overload for Utf16Text instead sets the
 * UTF-16 buffer directly. Each search starts by attaching the text and ends with detach. Detach
 * points the expression at a static empty buffer so that it never refers to the caller's memory
 * after returning.
 */
#include "platform/text_regex.h"

#include <unicode/uregex.h>
#include <unicode/ustring.h>
#include <unicode/utext.h>

namespace platform {
namespace {

// Sized as in the pattern counter: one UTF-16 unit per UTF-8 byte is always enough, plus the
// terminator.
std::u16string toUtf16(std::string_view text) {
    std::u16string out(text.size() + 1, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(out.data()), static_cast<int32_t>(out.size()),
                         &length, text.data(), static_cast<int32_t>(text.size()), 0xFFFD, nullptr,
                         &status);
    if (U_FAILURE(status)) return {};
    out.resize(static_cast<std::size_t>(length));
    return out;
}

}  // namespace

// Conversion happens once here, so many expressions can count over the same units.
Utf16Text::Utf16Text(std::string_view utf8) : units_(toUtf16(utf8)) {}

// Owns the ICU expression and closes it on destruction, including when compile gives up after a
// failed open.
struct Regex::Impl {
    URegularExpression* regex = nullptr;
    ~Impl() {
        if (regex) uregex_close(regex);
    }
};

// Reachable only through compile, so a Regex built this way always holds an opened expression.
Regex::Regex(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Regex::Regex(Regex&&) noexcept = default;
Regex& Regex::operator=(Regex&&) noexcept = default;
Regex::~Regex() = default;

std::optional<Regex> Regex::compile(std::string_view pattern, bool caseInsensitive) {
    const std::u16string u = toUtf16(pattern);
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError{};
    auto impl = std::make_unique<Impl>();
    impl->regex = uregex_open(reinterpret_cast<const UChar*>(u.data()),
                              static_cast<int32_t>(u.size()),
                              caseInsensitive ? UREGEX_CASE_INSENSITIVE : 0, &parseError, &status);
    // Returning here destroys impl, which closes any object ICU returned despite the error.
    if (U_FAILURE(status) || impl->regex == nullptr) return std::nullopt;
    return Regex(std::move(impl));
}

namespace {

// Points the expression at UTF-8 text so that match offsets come back as byte offsets.
bool attach(URegularExpression* regex, UText* ut, std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    // Passing the caller's UText, initialised by UTEXT_INITIALIZER, makes ICU fill it in place
    // rather than allocate a new one.
    utext_openUTF8(ut, text.data(), static_cast<int64_t>(text.size()), &status);
    if (U_FAILURE(status)) return false;
    uregex_setUText(regex, ut, &status);
    return U_SUCCESS(status);
}

RegexMatch currentMatch(URegularExpression* regex) {
    UErrorCode status = U_ZERO_ERROR;
    RegexMatch match;
    // Group 0 is the whole match; with UTF-8 input these are byte indices, so "Ünï GitHub" places
    // "G" at byte 6, not character 4.
    match.whole.begin = static_cast<std::size_t>(uregex_start64(regex, 0, &status));
    match.whole.end = static_cast<std::size_t>(uregex_end64(regex, 0, &status));
    const int32_t groupCount = uregex_groupCount(regex, &status);
    for (int32_t g = 1; g <= groupCount; ++g) {
        UErrorCode groupStatus = U_ZERO_ERROR;
        const int64_t begin = uregex_start64(regex, g, &groupStatus);
        const int64_t end = uregex_end64(regex, g, &groupStatus);
        // A group that took no part in the match reports start -1, so pattern "(a)|(b)" on "b"
        // gives groups {nullopt, {0,1}}.
        if (U_FAILURE(groupStatus) || begin < 0) {
            match.groups.emplace_back(std::nullopt);
        } else {
            match.groups.emplace_back(
                TextRange{static_cast<std::size_t>(begin), static_cast<std::size_t>(end)});
        }
    }
    return match;
}

// Detaches the text so the expression never points at a string that is gone.
void detach(URegularExpression* regex, UText* ut) {
    // The empty buffer is static so it stays valid for as long as the expression points at it.
    UErrorCode status = U_ZERO_ERROR;
    static const UChar kEmpty[] = {0};
    uregex_setText(regex, kEmpty, 0, &status);
    if (ut != nullptr) utext_close(ut);
}

// Runs the expression over UTF-8 text, handing each match to `visit` until it answers false.
template <typename Visit>
void forEachMatch(URegularExpression* regex, std::string_view text, Visit&& visit) {
    // The initializer must come before utext_openUTF8 can reuse this stack object.
    UText ut = UTEXT_INITIALIZER;
    if (attach(regex, &ut, text)) {
        UErrorCode status = U_ZERO_ERROR;
        // Stops at the first of: no further match, an ICU error, or visit answering false.
        while (uregex_findNext(regex, &status) && U_SUCCESS(status) && visit()) {
        }
    }
    // Runs even when attach failed, so the expression is always left on the empty buffer.
    detach(regex, &ut);
}

}  // namespace

std::size_t Regex::countMatches(std::string_view text) const {
    std::size_t count = 0;
    forEachMatch(impl_->regex, text, [&] {
        ++count;
        return true;
    });
    return count;
}

// Byte offsets are not needed for counting, so the UTF-16 units are searched directly without a
// UText.
std::size_t Regex::countMatches(const Utf16Text& text) const {
    std::size_t count = 0;
    UErrorCode status = U_ZERO_ERROR;
    uregex_setText(impl_->regex, reinterpret_cast<const UChar*>(text.units_.data()),
                   static_cast<int32_t>(text.units_.size()), &status);
    while (U_SUCCESS(status) && uregex_findNext(impl_->regex, &status)) ++count;
    // There is no UText to close here, only the buffer to drop.
    detach(impl_->regex, nullptr);
    return count;
}

std::optional<RegexMatch> Regex::firstMatch(std::string_view text) const {
    std::optional<RegexMatch> out;
    forEachMatch(impl_->regex, text, [&] {
        out = currentMatch(impl_->regex);
        // Answering false stops the search after the first match.
        return false;
    });
    return out;
}

std::vector<RegexMatch> Regex::allMatches(std::string_view text) const {
    std::vector<RegexMatch> out;
    forEachMatch(impl_->regex, text, [&] {
        out.push_back(currentMatch(impl_->regex));
        return true;
    });
    return out;
}

bool Regex::matchesWhole(std::string_view text) const {
    UText ut = UTEXT_INITIALIZER;
    bool out = false;
    if (attach(impl_->regex, &ut, text)) {
        UErrorCode status = U_ZERO_ERROR;
        // Whole-input matching from index 0 succeeds only if the match ends at the text's end, so
        // a trailing line feed after ".png$" makes it fail.
        out = uregex_matches64(impl_->regex, 0, &status) && U_SUCCESS(status);
    }
    detach(impl_->regex, &ut);
    return out;
}

}  // namespace platform
