#include "names/ner_text.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstdint>

namespace names {

std::string foldForLookup(std::string_view word) {
    bool ascii = true;
    for (const char ch : word) {
        if (static_cast<unsigned char>(ch) >= 0x80) {
            ascii = false;
            break;
        }
    }
    std::string out;
    out.reserve(word.size());
    if (ascii) {
        // Most words of English text: no need to go through ICU.
        for (const char ch : word) {
            if (ch == '\'') continue;
            out.push_back(ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch);
        }
        return out;
    }
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(
        icu::StringPiece(word.data(), static_cast<int32_t>(word.size())));
    text.foldCase(U_FOLD_CASE_DEFAULT);
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    if (U_SUCCESS(status)) {
        icu::UnicodeString decomposed = nfd->normalize(text, status);
        if (U_SUCCESS(status)) text = decomposed;
    }
    icu::UnicodeString kept;
    bool jamo = false;
    for (int32_t i = 0; i < text.length();) {
        const UChar32 c = text.char32At(i);
        i += U16_LENGTH(c);
        if (u_charType(c) == U_NON_SPACING_MARK || isApostrophe(static_cast<char32_t>(c))) continue;
        jamo = jamo || (c >= 0x1100 && c <= 0x11FF);
        // Letters with a stroke or a slash have no decomposition, yet are written without it
        // as often ("Wrocław" and "Wroclaw", "Tromsø", "Đà Nẵng", "Diyarbakır"): they fold to
        // the plain letter, so that both spellings find one key.
        switch (c) {
            case 0x0142:  // ł
                kept.append(UChar32{'l'});
                continue;
            case 0x0111:  // đ
            case 0x00F0:  // ð
                kept.append(UChar32{'d'});
                continue;
            case 0x00F8:  // ø
                kept.append(UChar32{'o'});
                continue;
            case 0x0131:  // dotless ı
                kept.append(UChar32{'i'});
                continue;
            case 0x0127:  // ħ
                kept.append(UChar32{'h'});
                continue;
            case 0x00E6:  // æ
                kept.append(UChar32{'a'});
                kept.append(UChar32{'e'});
                continue;
            case 0x0153:  // œ
                kept.append(UChar32{'o'});
                kept.append(UChar32{'e'});
                continue;
            default:
                break;
        }
        kept.append(c);
    }
    if (jamo) {
        // Decomposition split the Hangul syllables into their letters; join them again, so
        // that keys stay one syllable a character.
        const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
        if (U_SUCCESS(status)) {
            icu::UnicodeString composed = nfc->normalize(kept, status);
            if (U_SUCCESS(status)) kept = composed;
        }
    }
    kept.toUTF8String(out);
    return out;
}

bool isApostrophe(char32_t c) { return c == U'\'' || c == U'\u2019'; }

bool isUpperCaseLetter(char32_t c) {
    if (c < 0x80) return c >= U'A' && c <= U'Z';
    return u_isupper(static_cast<UChar32>(c)) || u_istitle(static_cast<UChar32>(c));
}

bool isCaselessLetter(char32_t c) {
    if (c < 0x80) return false;
    return u_isalpha(static_cast<UChar32>(c)) && !u_isupper(static_cast<UChar32>(c)) &&
           !u_islower(static_cast<UChar32>(c)) && !u_istitle(static_cast<UChar32>(c)) &&
           u_charType(static_cast<UChar32>(c)) == U_OTHER_LETTER;
}

bool isLowerCaseLetter(char32_t c) {
    if (c < 0x80) return c >= U'a' && c <= U'z';
    return u_islower(static_cast<UChar32>(c));
}

}  // namespace names
