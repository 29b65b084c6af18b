#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "names/ner.h"
#include "names/ner_lexicon.h"

// The words of the name tagger: the word token and what is known of it, the splitting of a text
// into words, and the tests of one word that every pass asks (function word, title, month,
// ordinary word). The passes over lines and the rules build on these.
namespace names::tagger {

constexpr std::uint16_t kNameFlags = kLexGiven | kLexSurname | kLexPersonName;
constexpr std::uint16_t kPlaceFlags = kLexPlace | kLexMajorPlace;
constexpr std::uint16_t kOrgFlags = kLexOrganisation | kLexKnownOrganisation;
constexpr std::uint16_t kTypeFlags = kNameFlags | kPlaceFlags | kOrgFlags;
constexpr std::uint16_t kWordFlags = kLexWord | kLexFrequentWord;

// What a form label or a CSV column header says its values are.
// A role ("Customer", "Owner") is held by people more often than by companies, so its value is
// a person's name only if it reads as one.
// People is a list of persons, one name between commas ("Attendees: Kofi, Ama, Yaw").
// Thing is a property that is never a name ("Colour: Rose", "Beruf: Tischler", "Languages:
// German"), though a country may stand there ("Nationality: Kenya").
enum class FieldKind : std::uint8_t {
    None,
    Person,
    People,
    Role,
    Organisation,
    Place,
    Address,
    Thing
};

struct Word {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string key;  // folded
    std::uint16_t flags = 0;
    // Letters of a script without capitals (Han, kana, Hangul, Arabic): such a word is neither
    // lower case nor capitalised, and `letters` leaves them out, so the rules of capitals
    // never take it; the pass of such scripts does.
    std::uint16_t caseless = 0;
    // The name's length in bytes when a case ending follows it inside the word ("Bursa'ya"),
    // else 0.
    std::uint16_t nameLength = 0;
    std::size_t line = 0;
    std::size_t letters = 0;
    bool capitalised = false;  // first letter upper case
    bool allCaps = false;      // two or more letters, all upper case
    bool lower = false;        // no upper-case letter, and letters of a cased script
    bool hasDigit = false;
    bool camel = false;  // an upper-case letter after a lower-case one: an identifier
    bool blocked = false;
    bool lineStart = false;
    bool sentenceStart = false;
    bool decided = false;
    NameType type = NameType::None;
    // Set by the document-structure pass: the word is the value of a form field or a CSV cell
    // of a known kind, and which one (words of one field share the number).
    FieldKind field = FieldKind::None;
    std::size_t fieldId = 0;
    bool speaker = false;  // a name before a colon opening a chat line
    // Which of the often asked lists were searched for the word, and which hold it.
    mutable std::uint8_t listsSearched = 0;
    mutable std::uint8_t listsHolding = 0;
};

enum WordList : std::uint8_t { kListFunctionWords, kListTitles, kListMonthsAndDays };

// The word lists are fixed-width character arrays rather than arrays of string views: they hold
// no pointers, so a program start has nothing of them to relocate (every relocated page is
// written, and a page written at start-up is a page fault).
template <std::size_t N, std::size_t Width>
bool isOneOf(std::string_view key, const char (&set)[N][Width]) {
    if (key.empty() || key.size() >= Width) return false;
    for (const auto& entry : set) {
        if (entry[0] != key[0] || entry[key.size()] != '\0') continue;
        std::size_t k = 1;
        while (k < key.size() && entry[k] == key[k]) ++k;
        if (k == key.size()) return true;
    }
    return false;
}

// Long lists are searched by halves: sortedList orders a list when the program is built, and
// isOneOfSorted searches the ordered copy (each entry padded with NULs, so ordering the arrays
// orders the words).
template <std::size_t N, std::size_t Width>
constexpr std::array<std::array<char, Width>, N> sortedList(const char (&set)[N][Width]) {
    std::array<std::array<char, Width>, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t k = 0; k < Width; ++k) out[i][k] = set[i][k];
    }
    std::sort(out.begin(), out.end());
    return out;
}

template <std::size_t N, std::size_t Width>
bool isOneOfSorted(std::string_view key, const std::array<std::array<char, Width>, N>& sorted) {
    if (key.empty() || key.size() >= Width) return false;
    std::array<char, Width> padded{};
    std::copy(key.begin(), key.end(), padded.begin());
    return std::binary_search(sorted.begin(), sorted.end(), padded);
}

[[nodiscard]] bool isFunctionWord(const Word& w);
[[nodiscard]] bool isTitle(const Word& w);
[[nodiscard]] bool isMonthOrDay(const Word& w);
inline bool isOrdinary(const Word& w) { return (w.flags & kWordFlags) != 0; }
inline bool isFrequent(const Word& w) { return (w.flags & kLexFrequentWord) != 0; }
inline bool shaped(const Word& w) { return w.capitalised || w.allCaps; }
// A word that no list knows but whose ending makes it a common noun of German, Dutch or a
// Romance language ("Besichtigung", "Kundennummer", "Geburtsdatum", "Ocupación"): such words
// are capitalised in German text and in headings everywhere, and are no names.
[[nodiscard]] bool nounShaped(const Word& w);

// Word tokens of `text` with their shape (capitals, digits) and folded key; no look-up yet.
[[nodiscard]] std::vector<Word> splitWords(std::string_view text);

}  // namespace names::tagger
