#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "names/ner_lexicon.h"
#include "names/ner_rule_lists.h"
#include "names/ner_rule_passes.h"

namespace names::tagger {

void Rules::tagPaperOwners() {
    for (std::size_t c = 2; c < words_.size(); ++c) {
        if (!isOneOf(words_[c].key, kPersonalPapers)) continue;
        const std::size_t a = c - 2;
        if (!words_[a].lineStart || words_[a].line != words_[c].line || !spaced(a) ||
            !spaced(a + 1)) {
            continue;
        }
        const auto nameLike = [&](const Word& w) {
            return !w.decided && !w.blocked && !w.hasDigit && !w.camel && w.letters >= 2 &&
                   !isFunctionWord(w) && !isMonthOrDay(w) && !isTitle(w) && !isOrgHead(w.key) &&
                   !isOneOf(w.key, kLegalForms) &&
                   (!isOrdinary(w) || (w.flags & (kLexGiven | kLexSurname))) &&
                   (!(w.flags & (kPlaceFlags | kOrgFlags)) || (w.flags & kNameFlags));
        };
        const Word& first = words_[a];
        const Word& second = words_[a + 1];
        const bool sameShape =
            (first.capitalised && !first.allCaps && second.capitalised && !second.allCaps) ||
            (first.lower && second.lower && lines_[first.line].lowercase);
        if (sameShape && nameLike(first) && nameLike(second)) {
            set(a, NameType::Person);
            set(a + 1, NameType::Person);
        }
    }
}

void Rules::tagNameAfter(std::size_t from) {
    std::size_t k = from;
    std::size_t taken = 0;
    bool bareAfterTitle = false;
    bool openedByInitial = false;
    while (k < words_.size() && taken < 3) {
        const Word& w = words_[k];
        // "Dhr. Pieter de Vries".
        if (taken > 0 && w.lower && isParticle(k) && usable(k) && spaced(k) && usable(k + 1) &&
            words_[k + 1].capitalised && !isFrequent(words_[k + 1])) {
            set(k, NameType::Person);
            ++k;
            continue;
        }
        if (!usable(k) || !shaped(w) || isMonthOrDay(w) || isTitle(w) || w.camel) break;
        if (w.letters == 1) {
            // An initial: "John F. Kennedy"; after a title, the initials open the name
            // ("Mr J. Smith", "Mr J R Okafor") where a name follows them.
            if (k + 1 >= words_.size()) break;
            const std::string_view g = gap(k);
            const bool dotted = g.find('.') != std::string_view::npos;
            if (taken == 0 &&
                !(from > 0 && isTitle(words_[from - 1]) && w.capitalised && (dotted || g == " ") &&
                  k + 1 < words_.size() && shaped(words_[k + 1]))) {
                break;
            }
            if (taken > 0 && !dotted && !(bareAfterTitle && words_[k - 1].letters == 1)) break;
            if (taken == 0 && !dotted) bareAfterTitle = true;
            if (taken == 0) openedByInitial = true;
        } else if (isOrdinary(w)) {
            // After a title a surname that is a word too is the name ("Mr Smith", "Dr Baker").
            const bool afterTitle = from > 0 && isTitle(words_[from - 1]);
            const std::uint16_t needed =
                taken > 0 ? kNameFlags
                          : static_cast<std::uint16_t>(kLexGiven | (afterTitle ? kLexSurname : 0));
            if (!(w.flags & needed)) break;
        } else if ((w.flags & kLexKnownOrganisation) ||
                   ((w.flags & kLexMajorPlace) && !(w.flags & kNameFlags))) {
            break;
        }
        set(k, NameType::Person);
        ++taken;
        if (k + 1 >= words_.size()) break;
        const std::string_view g = gap(k);
        const bool next = spaced(k) || (w.letters == 1 && (g == ". " || g == "."));
        if (!next) break;
        ++k;
    }
    // Initials alone after a title name no one ("Mr J 5 tickets"): they need the name.
    if (taken > 0 && openedByInitial) {
        std::size_t last = from;
        while (last + 1 < words_.size() && words_[last + 1].type == NameType::Person &&
               last + 1 - from < taken) {
            ++last;
        }
        if (words_[last].letters == 1) {
            for (std::size_t j = from; j <= last; ++j) {
                words_[j].type = NameType::None;
                words_[j].decided = false;
            }
        }
    }
}

void Rules::tagAfterTitlesAndSignOffs() {
    for (std::size_t i = 0; i + 1 < words_.size(); ++i) {
        const Word& w = words_[i];
        if (w.blocked || !shaped(w)) continue;
        const std::string_view g = gap(i);
        if (isTitle(w) || (isOneOf(w.key, kGreetings) && w.sentenceStart)) {
            std::size_t k = i + 1;
            if (hasNewline(g) || g.size() > 3 ||
                g.find_first_not_of(" .") != std::string_view::npos)
                continue;
            while (k + 1 < words_.size() && isTitle(words_[k]) &&
                   gap(k).find('\n') == std::string_view::npos && gap(k).size() <= 2) {
                ++k;
            }
            // "Hola Lucía": the greeting is no part of the name.
            if (usable(i) && !isTitle(w) && k == i + 1 && usable(k) && words_[k].capitalised)
                set(i, NameType::None);
            tagNameAfter(k);
        } else if (isOneOf(w.key, kSignOffs) &&
                   (g.find(',') != std::string_view::npos ||
                    g.find('\n') != std::string_view::npos) &&
                   g.find_first_not_of(" ,!\r\n") == std::string_view::npos) {
            tagNameAfter(i + 1);
        }
    }
}

void Rules::tagSlashedNames() {
    for (std::size_t i = 0; i + 1 < words_.size(); ++i) {
        if (!usable(i) || !words_[i].allCaps || gap(i) != "/" || !usable(i + 1) ||
            !words_[i + 1].allCaps) {
            continue;
        }
        std::size_t last = i + 1;
        while (last - i < 3 && spaced(last) && usable(last + 1) && words_[last + 1].allCaps &&
               !isTitle(words_[last + 1])) {
            ++last;
        }
        if (!spaced(last) || !isTitle(words_[last + 1])) {
            // Without the title, a boarding pass's "SCHNEIDER/NAHUEL" still ends its line or
            // its cell: a surname no common word, then a given name of any list or none, even
            // one that names a city ("DIMITRIOU/SOFIA"). Codes ("LHR/JFK", "EUR/USD") are
            // neither.
            const Word& surname = words_[i];
            const Word& given = words_[i + 1];
            const bool ends = i + 2 >= words_.size() || words_[i + 2].line != surname.line ||
                              gap(i + 1).find_first_of("|,;\n\t") != std::string_view::npos;
            if (ends && (i == 0 || gap(i - 1).find('/') == std::string_view::npos) &&
                surname.letters >= 3 && given.letters >= 3 && !surname.hasDigit &&
                !given.hasDigit && (surname.flags & (kLexSurname | kLexPersonName)) &&
                !isOrdinary(surname) && !(surname.flags & (kLexMajorPlace | kOrgFlags)) &&
                (!isOrdinary(given) || (given.flags & kLexGiven)) && !isFrequent(given) &&
                !isFunctionWord(given) && !isTitle(given)) {
                set(i, NameType::Person);
                set(i + 1, NameType::Person);
                ++i;
            }
            continue;
        }
        for (std::size_t k = i; k <= last; ++k) set(k, NameType::Person);
        i = last;
    }
}

void Rules::tagVietnameseNames() {
    for (std::size_t i = 0; i + 2 < words_.size(); ++i) {
        if (!usable(i) || !words_[i].capitalised || !isOneOf(words_[i].key, kVietFamilies) ||
            !spaced(i) || !usable(i + 1) || !words_[i + 1].capitalised ||
            !isOneOf(words_[i + 1].key, kVietMiddles) || !spaced(i + 1)) {
            continue;
        }
        const Word& given = words_[i + 2];
        if (!usable(i + 2) || !given.capitalised || given.allCaps || given.hasDigit ||
            given.letters < 2 || isTitle(given)) {
            continue;
        }
        std::size_t last = i + 2;
        // A second given name: "Tran Minh Duc Anh" is rare, "Nguyen Van An Khang" not.
        if (spaced(last) && usable(last + 1) && words_[last + 1].capitalised &&
            !words_[last + 1].allCaps && isOneOf(words_[last + 1].key, kVietMiddles)) {
            ++last;
        }
        for (std::size_t k = i; k <= last; ++k) set(k, NameType::Person);
        i = last;
    }
}

// Initials and particles before a person's name belong to it ("signed by K. de Boer", "J. R.
// Smith"): a capital letter and a dot, then particles, then the name.
void Rules::tagInitials() {
    for (std::size_t i = 1; i < words_.size(); ++i) {
        if (words_[i].type != NameType::Person || words_[i - 1].type == NameType::Person) continue;
        std::size_t k = i;
        while (k > 0 && k - i < 3 && words_[k - 1].lower && isParticle(k - 1) && spaced(k - 1) &&
               !words_[k - 1].decided) {
            --k;
        }
        // Before a given name, a capital and a dot is a title as often ("M. Jean-Marc
        // Rousseau").
        if (words_[k].flags & kLexGiven) continue;
        std::size_t first = k;
        // An address block writes the initials bare after a title ("Mr T Mahlangu").
        bool bare = false;
        while (first > 0 && k - first < 3) {
            const Word& initial = words_[first - 1];
            const std::string_view g = gap(first - 1);
            if (initial.letters != 1 || !initial.capitalised || initial.hasDigit ||
                isTitle(initial) || (initial.decided && initial.type != NameType::None) ||
                initial.blocked || (g != ". " && g != "." && g != " ")) {
                break;
            }
            bare = bare || g == " ";
            --first;
        }
        if (first == k) continue;
        if (bare) {
            const std::string_view g = first > 0 ? gap(first - 1) : std::string_view();
            if (first == 0 || !isTitle(words_[first - 1]) || (g != " " && g != ". ")) continue;
        }
        for (std::size_t j = first; j < i; ++j) set(j, NameType::Person);
    }
}

// Particles of Arabic and Malay names that a lower-case file name writes loose ("omar al
// farsi", "haziq bin roslan").
constexpr char kLowerNameParticles[][6] = {"al", "el", "bin", "binti", "ibn", "bint"};

// The capitalised particles of Irish and Scottish Gaelic surnames: "Seán Ó Briain", "Máire Ní
// Chonaill", "Tadhg Mac Giolla". Matched as written, accents included.
// Fixed-width arrays, as the other lists: no pointers for the loader to relocate.
constexpr char kGaelicParticles[][5] = {"Ó", "Ní", "Nic", "Mac", "Mhic", "Uí", "Ua"};

// Malay and Arabic names join the father's name with "bin" or "binti", written in lower case
// inside a capitalised name: "Muhammad Haziq bin Roslan", "Siti Hajar binti Osman".
constexpr char kPatronymParticles[][6] = {"bin", "binti", "bte", "bint", "ibn"};

// Given names written short: "Md. Saiful Islam" (Bangladesh), "Ma. Cristina Lualhati" (the
// Philippines, for María), "Mohd Rizal bin Ahmad" (Malaysia). "Ma" is a family name too
// ("Ma Long"): only with its full stop.
constexpr char kShortGivenNames[][5] = {"md", "ma", "mohd", "muhd", "mhd"};

bool Rules::shortGivenName(std::size_t i) const {
    if (i + 1 >= words_.size()) return false;
    const Word& w = words_[i];
    if (!w.capitalised || w.allCaps || !isOneOf(w.key, kShortGivenNames)) return false;
    const std::string_view g = gap(i);
    const Word& next = words_[i + 1];
    return (g == ". " || (g == " " && w.key != "ma")) && next.capitalised && !next.allCaps &&
           !next.hasDigit && !isFrequent(next) && next.line == w.line;
}

bool Rules::gaelicParticle(std::size_t i) const {
    if (i >= words_.size()) return false;
    const std::string_view raw = text_.substr(words_[i].begin, words_[i].end - words_[i].begin);
    for (const auto& p : kGaelicParticles) {
        if (raw == std::string_view(p)) return true;
    }
    return false;
}

void Rules::tagPersonPairs() {
    for (std::size_t i = 0; i + 1 < words_.size(); ++i) {
        const Word& first = words_[i];
        if (!usable(i) || first.camel || isFunctionWord(first) || isOneOf(first.key, kFeasts))
            continue;
        // A name of the untyped list counts as a given name before a surname, or before
        // another such name when neither is anything else ("Tariq Mahmood").
        const std::uint16_t otherKinds = kWordFlags | kPlaceFlags | kOrgFlags;
        // Family name first, as East Asian names and forms write them: "Tanaka Haruto".
        // Korean family names that are English words too ("Park Jisoo", "Song Minji").
        // A Chinese family name and a given name of two pinyin syllables that no list knows
        // ("Li Qiaoyu", "li qiaoyu").
        const bool pinyinPair = (first.flags & kLexSurname) && i + 1 < words_.size() &&
                                words_[i + 1].flags == 0 && !words_[i + 1].allCaps &&
                                !words_[i + 1].hasDigit && words_[i + 1].lower == first.lower &&
                                first.key.size() <= 6 && words_[i + 1].key.size() <= 12 &&
                                spaced(i) && isPinyin(first.key, 1) &&
                                isPinyin(words_[i + 1].key, 2);
        const bool surnameFirst =
            pinyinPair ||
            (((first.flags & kLexSurname && !isOrdinary(first)) ||
              (first.capitalised && isOneOf(first.key, kWordSurnames))) &&
             i + 1 < words_.size() && (words_[i + 1].flags & kLexGiven) &&
             !isOrdinary(words_[i + 1]) && !(words_[i + 1].flags & (kPlaceFlags | kOrgFlags)));
        const bool givenLike =
            surnameFirst || (first.flags & kLexGiven) || shortGivenName(i) ||
            ((first.flags & kLexPersonName) && !isOrdinary(first) && i + 1 < words_.size() &&
             ((words_[i + 1].flags & kLexSurname) ||
              ((words_[i + 1].flags & kLexPersonName) && !(first.flags & otherKinds) &&
               !(words_[i + 1].flags & otherKinds))));
        if (!givenLike) {
            // An unknown given name before a known surname: "Thabo Nkosi", "Giorgos
            // Papadopoulos".
            // But a word before a whole name is a paper's or a form's word, not a first given
            // name: "Meldezettel Farida Nazari", "Termin Oluwaseun Ajayi".
            const bool wholeNameAfter = i + 2 < words_.size() &&
                                        (words_[i + 1].flags & kLexGiven) && spaced(i + 1) &&
                                        words_[i + 2].capitalised && !words_[i + 2].allCaps &&
                                        (words_[i + 2].flags & (kLexSurname | kLexPersonName)) &&
                                        !isOrdinary(words_[i + 2]);
            if (first.flags == 0 && first.capitalised && !first.allCaps && first.letters >= 3 &&
                !wholeNameAfter && !nounShaped(first) && spaced(i) && usable(i + 1) &&
                words_[i + 1].capitalised && !words_[i + 1].allCaps &&
                !isMonthOrDay(words_[i + 1]) && !isFunctionWord(words_[i + 1]) &&
                !isTitle(words_[i + 1]) && (words_[i + 1].flags & (kLexSurname | kLexPersonName)) &&
                !(words_[i + 1].flags & (kWordFlags | kOrgFlags | kLexMajorPlace))) {
                set(i, NameType::Person);
                set(i + 1, NameType::Person);
                ++i;
            }
            continue;
        }
        const bool lowerPair = first.lower && lines_[first.line].lowercase;
        if (!first.capitalised && !lowerPair && !first.allCaps) continue;
        // "peter" is also a verb, "grace" and "bill" are common words: a lower-case given
        // name that is a word needs a surname after it that is none.
        // "maria jose garcia": a second given name may follow instead.
        if (lowerPair && isOrdinary(first) &&
            (isFrequent(first) || i + 1 >= words_.size() ||
             !(words_[i + 1].flags & (kLexSurname | kLexGiven)) || isOrdinary(words_[i + 1]))) {
            continue;
        }
        std::size_t last = i;
        bool thing = false;
        while (last + 1 < words_.size() && last - i < 3 && usable(last + 1)) {
            const Word& current = words_[last];
            const Word& next = words_[last + 1];
            const std::string_view g = gap(last);
            const bool initial =
                current.letters == 1 && current.capitalised && (g == ". " || g == ".") && last > i;
            // Hyphenated given names: "Mei-Ling Chou", "Seo-yeon Park".
            if (g == "-" && (current.flags & kLexGiven) && !next.allCaps && !next.hasDigit &&
                next.letters >= 2 && !isOrdinary(next) &&
                ((next.flags & (kLexGiven | kLexPersonName)) || next.letters <= 4)) {
                ++last;
                continue;
            }
            if (!spaced(last) && !initial && !(last == i && shortGivenName(i))) break;
            // "Pieter de Vries", "Saeed bin Hamad": particles inside a name.
            // "Anna van der Berg", "Juan de la Cruz": two particles.
            std::size_t particles = 0;
            while (particles < 2 && last + 1 + particles < words_.size() &&
                   ((words_[last + 1 + particles].lower && isParticle(last + 1 + particles)) ||
                    (!lowerPair && gaelicParticle(last + 1 + particles)) ||
                    (!lowerPair && particles == 0 && words_[last + 1].lower &&
                     isOneOf(words_[last + 1].key, kPatronymParticles))) &&
                   spaced(last + 1 + particles)) {
                ++particles;
            }
            const std::size_t named = last + 1 + particles;
            // "Name des Kindes", a form's label: a frequent word opens no name across a
            // German article before a word that no list knows. Names take "de" and "van" after
            // a given name that is a word too ("Rose de Clercq", "Mark van Bommel").
            const bool label = last == i && isFrequent(first) && particles > 0 &&
                               (words_[last + 1].key == "des" || words_[last + 1].key == "der") &&
                               named < words_.size() && words_[named].flags == 0;
            if (!lowerPair && particles > 0 && named < words_.size() && usable(named) &&
                words_[named].capitalised && !words_[named].allCaps && !isFrequent(words_[named]) &&
                !words_[named].hasDigit && !label) {
                last = named;
                continue;
            }
            // A file name in lower case keeps the particle too ("omar al farsi labour card",
            // "lucas da silva"): after a given name a word no list knows as a common word, a
            // large place or a body. Arabic "al", "el" and "bin" join names only here, where
            // nothing else in the line could take them.
            std::size_t lowerParticles = particles;
            if (lowerPair && lowerParticles == 0 && last + 1 < words_.size() &&
                isOneOf(words_[last + 1].key, kLowerNameParticles) && spaced(last + 1)) {
                lowerParticles = 1;
            }
            const std::size_t lowerNamed = last + 1 + lowerParticles;
            // "fatima zahra el idrissi": a second given name may come first.
            if (lowerPair && lowerParticles > 0 && (first.flags & kLexGiven) &&
                (last == i || (last == i + 1 && (words_[last].flags & kLexGiven))) &&
                lowerNamed < words_.size() && usable(lowerNamed) && usable(last + 1) &&
                words_[lowerNamed].lower && !words_[lowerNamed].hasDigit &&
                words_[lowerNamed].letters >= 3 && !isParticle(lowerNamed) &&
                !isFunctionWord(words_[lowerNamed]) && !isPaperWord(words_[lowerNamed].key) &&
                (!isOrdinary(words_[lowerNamed]) || (words_[lowerNamed].flags & kLexSurname)) &&
                // "ida y vuelta", "avis de résiliation": after a particle of Europe's languages
                // the lists must know the word as a name, as foreign words look the same.
                (lowerParticles != particles ||
                 (words_[lowerNamed].flags & (kLexSurname | kLexPersonName | kLexGiven))) &&
                !isFrequent(words_[lowerNamed]) &&
                !(words_[lowerNamed].flags & (kLexMajorPlace | kLexCountry)) &&
                (!(words_[lowerNamed].flags & (kPlaceFlags | kOrgFlags)) ||
                 (words_[lowerNamed].flags & (kLexSurname | kLexPersonName)))) {
                last = lowerNamed;
                continue;
            }
            if (next.camel || isMonthOrDay(next) || isTitle(next) || next.letters == 0 ||
                isFunctionWord(next) || isPaperWord(next.key)) {
                break;
            }
            if (lowerPair) {
                if (!next.lower || isFrequent(next) ||
                    (!(next.flags & kNameFlags) && !(pinyinPair && last == i))) {
                    break;
                }
                if (isOrdinary(next) && !(next.flags & kLexSurname)) break;
            } else {
                if (!shaped(next) || (first.allCaps != next.allCaps)) break;
                if (next.letters == 1) {
                    if (last + 2 >= words_.size() ||
                        gap(last + 1).find('.') == std::string_view::npos)
                        break;
                } else if (isOrdinary(next)) {
                    if (!(next.flags & (kLexSurname | kLexPersonName))) break;
                    // "Ginger Beer", "Swan Lake", "IBAN SWIFT": a frequent word after a
                    // common word, or in capitals, names a thing.
                    if (isFrequent(next) && (isFrequent(first) || first.allCaps)) {
                        thing = true;
                        break;
                    }
                } else if (!(next.flags & kNameFlags) &&
                           (next.flags & (kLexMajorPlace | kLexKnownOrganisation))) {
                    break;
                } else if (isOrgHead(next.key) || isOneOf(next.key, kLegalForms)) {
                    break;
                } else if (nounShaped(next)) {
                    // "Goran Babić Überweisung", "Yuki Matsumoto Aufenthaltstitel": the paper
                    // after the owner's name.
                    break;
                }
            }
            ++last;
        }
        if (thing && last == i) {
            // Neither word is a name on its own either.
            set(i, NameType::None);
            set(i + 1, NameType::None);
            ++i;
            continue;
        }
        while (last > i && words_[last].letters == 1) --last;  // never end on an initial
        if (last == i || modelAfter(last)) continue;
        if (isMonthOrDay(first) && !(words_[i + 1].flags & kLexSurname)) continue;
        // "Kenya Power": a country before a common word names no person.
        if ((first.flags & kLexCountry) && isOrdinary(words_[i + 1]) &&
            !(words_[i + 1].flags & kLexSurname)) {
            continue;
        }
        // An ordinary word in a title is a name only before a real surname: "Winter Coats".
        if (isOrdinary(first) && lines_[first.line].headline && isOrdinary(words_[last]) &&
            !(words_[last].flags & kLexSurname)) {
            continue;
        }
        // A common word before a word no list knows opens a foreign phrase as often as a
        // name ("Gentile Cliente", "Winter Tyres").
        if (isFrequent(first) && first.sentenceStart && last == i + 1 &&
            !(words_[last].flags & kTypeFlags) && !isOrdinary(words_[last])) {
            continue;
        }
        // A run of three or more ordinary words is a title, not a name: "Summer Holiday Ideas".
        bool allOrdinary = true;
        for (std::size_t k = i; k <= last; ++k) allOrdinary = allOrdinary && isOrdinary(words_[k]);
        if (allOrdinary && last - i >= 2) continue;
        for (std::size_t k = i; k <= last; ++k) set(k, NameType::Person);
        i = last;
    }
}

// Nouns of small businesses that follow the owner's name ("Mensah Brothers", "Mama Ngina's
// Kitchen", "Shree Ganesh Sweets"). Words that are as often surnames or roles ("Baker",
// "Taylor") are left out.
inline constexpr char kBusinessNouns[][13] = {
    "bakery",     "boutique",    "brothers",    "bros",       "butchery",    "cafe",
    "canteen",    "carinderia",  "catering",    "diner",      "eatery",      "emporium",
    "enterprise", "enterprises", "garage",      "groceries",  "grocery",     "hardware",
    "kitchen",    "pantry",      "pharm",       "salon",      "sweets",      "tailors",
    "traders",    "trading",     "transport",   "bistro",     "deli",        "patisserie",
    "pizzeria",   "taqueria",    "trattoria",   "barbershop", "furniture",   "jewellers",
    "jewelers",   "opticians",   "photography", "printers",   "supermarket", "minimart",
    "autos",      "logistics",   "couriers",    "farms",      "dairy",       "textiles"};

// Nouns of venues named after a person: "Norman Manley Airport", "Sabina Park", "Ben Thanh
// Market", "Spencer Dock".
inline constexpr char kVenueNouns[][10] = {
    "airport", "stadium",  "market",   "dock",    "docks",  "beach",  "park",      "pier",
    "bridge",  "station",  "terminal", "harbour", "harbor", "arena",  "marina",    "wharf",
    "oval",    "airfield", "quay",     "plaza",   "square", "avenue", "boulevard", "estate"};

// Words between the name and the venue's noun: "Jomo Kenyatta International Airport".
inline constexpr char kVenueAdjectives[][14] = {"international", "memorial",  "national",
                                                "central",       "municipal", "regional"};

namespace {

bool isBusinessNoun(const Word& w) {
    return (w.capitalised || w.allCaps) && !w.hasDigit && isOneOf(w.key, kBusinessNouns);
}

}  // namespace

// A person's name before a business noun, or before a body's head word, names the body ("Mensah
// Brothers Transport", "Kwame Nkrumah University"), not a person beside it. A body's head
// followed by "of" names a body of its own ("Wanjiku Kamau University of Nairobi transcript").
void Rules::tagNamesInBodies() {
    for (std::size_t a = 0; a < words_.size(); ++a) {
        if (words_[a].type != NameType::Person) continue;
        std::size_t b = a;
        while (b + 1 < words_.size() && words_[b + 1].type == NameType::Person && spaced(b) &&
               words_[b + 1].line == words_[a].line) {
            ++b;
        }
        // "Coco Beach", "Ben Thanh Market": the pairs' pass took the venue's noun as a surname
        // ("Minjun Park" aside, a surname of its own).
        if (b > a && words_[b].capitalised && !words_[b].allCaps &&
            isOneOf(words_[b].key, kVenueNouns) && !isOneOf(words_[b].key, kWordSurnames)) {
            for (std::size_t k = a; k <= b; ++k) set(k, NameType::Place);
            a = b;
            continue;
        }
        const std::size_t after = b + 1;
        if (after >= words_.size() || words_[after].line != words_[b].line) {
            a = b;
            continue;
        }
        // "Mimi's Pantry": the possessive stands between the owner and the noun.
        std::size_t noun = after;
        const std::string_view g = gap(b);
        const bool possessive = (g == "'" || g == "\u2019") && words_[after].key == "s" &&
                                spaced(after) && after + 1 < words_.size();
        if (possessive) {
            noun = after + 1;
        } else if (!spaced(b)) {
            a = b;
            continue;
        }
        const Word& head = words_[noun];
        std::size_t last = b;
        std::size_t venue = noun;
        while (!possessive && venue < words_.size() && venue - noun < 2 &&
               words_[venue].capitalised && isOneOf(words_[venue].key, kVenueAdjectives) &&
               spaced(venue)) {
            ++venue;
        }
        // "Minjun Park" stays a person: a lone given name before a noun that is also a
        // surname.
        if (!possessive && venue < words_.size() && words_[venue].capitalised &&
            words_[venue].type != NameType::Person && isOneOf(words_[venue].key, kVenueNouns) &&
            !(a == b && (words_[venue].flags & kNameFlags))) {
            for (std::size_t k = a; k <= venue; ++k) set(k, NameType::Place);
            a = venue;
            continue;
        }
        if (isBusinessNoun(head) && head.type == NameType::None && !(head.flags & kLexSurname)) {
            last = noun;
            // "Mensah Brothers Transport": business nouns in a row.
            while (spaced(last) && last + 1 < words_.size() && isBusinessNoun(words_[last + 1]) &&
                   words_[last + 1].type == NameType::None) {
                ++last;
            }
        } else if (!possessive && head.type == NameType::Organisation &&
                   ((isOrgHead(head.key) &&
                     !(noun + 1 < words_.size() && words_[noun + 1].key == "of")) ||
                    // "Kwame Nkrumah University": the body's name took the surname alone.
                    // A full name before a body is a person beside it ("bilal chaudhry habib
                    // bank"): only a given name alone lost its surname.
                    (a == b && (words_[a].flags & kLexGiven) && !words_[a].lower &&
                     !isOrgHead(head.key) && (head.flags & kLexSurname) &&
                     !(head.flags & kLexKnownOrganisation) && spaced(noun) &&
                     words_[noun + 1].type == NameType::Organisation &&
                     isOrgHead(words_[noun + 1].key)))) {
            last = noun;
        } else {
            a = b;
            continue;
        }
        // "Mama Ngina's Kitchen", "Aling Nena's Carinderia": the title is part of the body's name.
        std::size_t first = a;
        if (a > 0 && spaced(a - 1) && isTitle(words_[a - 1]) && words_[a - 1].capitalised &&
            words_[a - 1].type == NameType::None && !words_[a - 1].blocked) {
            first = a - 1;
        }
        for (std::size_t k = first; k <= last; ++k) set(k, NameType::Organisation);
        a = last;
    }
}

namespace {

// A stop of a route: an arrow, or a dash between spaces ("Cali – Popayán", "Recife → Natal").
bool routeGap(std::string_view g) {
    if (g.find("\u2192") != std::string_view::npos || g.find("->") != std::string_view::npos)
        return true;
    // The en dash's bytes are in the set of the last test.
    return g.size() >= 3 && g.size() <= 5 && g.front() == ' ' && g.back() == ' ' &&
           g.find_first_not_of(" ") != std::string_view::npos &&
           g.find_first_not_of(" -\u2013") == std::string_view::npos;
}

}  // namespace

// Kind words of places before their name, in the languages whose addresses and signs put them
// first: beaches, islands, quarters, estates and the buildings of Malay addresses ("Praia do
// Forte", "Ilha Grande", "Vila Madalena", "Perumahan Griya Asri", "Menara Hap Seng", "Bairro
// Alto"). The name after them is often a saint's or a person's, which the pairs' pass took.
inline constexpr char kPlaceKindsBefore[][13] = {
    "playa",   "praia",   "ilha",      "isla",   "vila",  "calzada", "barrio", "bairro",
    "kampung", "kampong", "perumahan", "menara", "wisma", "parque",  "quinta", "urbanizacion"};

// A town after a whole name, closing it: "Köpare: Sofia Lindqvist Umeå", "Casa Lucia Matera".
// The town is no personal name of the lists ("Carmen Ruiz Toledo", "Mary Linehan Foley" keep
// their surnames).
void Rules::tagPlacesAfterPersons() {
    static constexpr auto kSortedKinds = sortedList(kPlaceKindsBefore);
    for (std::size_t a = 0; a < words_.size(); ++a) {
        if (words_[a].type != NameType::Person) continue;
        std::size_t b = a;
        while (b + 1 < words_.size() && words_[b + 1].type == NameType::Person && spaced(b)) ++b;
        // "Vila Madalena": the kind word opens the run, or stands right before it.
        // A kind word that is a given name too opens a person's name ("Isla Macdonald").
        const bool kindFirst = b > a && words_[a].capitalised && !(words_[a].flags & kLexGiven) &&
                               isOneOfSorted(words_[a].key, kSortedKinds);
        const bool kindBefore = a > 0 && spaced(a - 1) && words_[a - 1].capitalised &&
                                words_[a - 1].type == NameType::None && !words_[a - 1].blocked &&
                                isOneOfSorted(words_[a - 1].key, kSortedKinds);
        if (kindFirst || kindBefore) {
            for (std::size_t k = kindBefore ? a - 1 : a; k <= b; ++k)
                words_[k].type = NameType::Place;
            a = b;
            continue;
        }
        const Word& last = words_[b];
        if (b >= a + 2 && last.capitalised && !last.allCaps && (last.flags & kPlaceFlags) &&
            !(last.flags & kNameFlags) && (words_[a].flags & kLexGiven)) {
            words_[b].type = NameType::Place;
        }
        a = b;
    }
}

// A word alone that the lists know both as a personal name and as a place is the place where a
// route or a body's seat puts it: "tiquete Cali – Popayán", "Casa Lucia Matera", "Kwik Fit
// Southall".
void Rules::tagPlacesTakenForPersons() {
    const auto person = [&](std::size_t k) {
        return k < words_.size() && words_[k].type == NameType::Person;
    };
    const auto placeLike = [&](std::size_t k) {
        if (k >= words_.size() || !shaped(words_[k]) || words_[k].hasDigit) return false;
        const Word& w = words_[k];
        return w.type == NameType::Place || (w.type == NameType::None && (w.flags & kPlaceFlags) &&
                                             !isOrdinary(w) && !w.blocked);
    };
    for (std::size_t i = 0; i < words_.size(); ++i) {
        const Word& w = words_[i];
        if (w.type != NameType::Person || !(w.flags & kPlaceFlags) || w.lower) continue;
        if ((i > 0 && person(i - 1) && spaced(i - 1)) || (person(i + 1) && spaced(i))) continue;
        const bool sameLineBefore = i > 0 && words_[i - 1].line == w.line;
        const bool sameLineAfter = i + 1 < words_.size() && words_[i + 1].line == w.line;
        const bool route = (sameLineBefore && routeGap(gap(i - 1)) && placeLike(i - 1)) ||
                           (sameLineAfter && routeGap(gap(i)) && placeLike(i + 1));
        // The seat after a body's name, ending it: "Scoil Mhuire Ennis".
        const bool seat = sameLineBefore && spaced(i - 1) &&
                          words_[i - 1].type == NameType::Organisation &&
                          (!sameLineAfter || !spaced(i) || !shaped(words_[i + 1]));
        if (route || seat) words_[i].type = NameType::Place;
    }
}

// The "dear" of letters in other languages, which the lists hold as names ("Liebe", "Gentile")
// or which a name's pair would take ("Tisztelt Balogh Krisztina"). Unlike the greetings, they
// make no name of the word after them: "Liebe Grüße", "Gentile Cliente".
inline constexpr char kSalutations[][10] = {
    "szanowna",  "szanowny",  "szanowni", "tisztelt", "kedves",  "kaere",    "kjaere",   "liebe",
    "lieber",    "gentile",   "gentili",  "egregio",  "egregia", "estimado", "estimada", "querido",
    "querida",   "prezado",   "prezada",  "geachte",  "vazeny",  "vazena",   "stimate",  "stimata",
    "postovani", "postovana", "mpendwa",  "hyva",     "basta"};

// A salutation opening a line or a sentence, before a capitalised word, is no part of a name
// ("Liebe Grüße" either).
void Rules::blockSalutations() {
    for (std::size_t i = 0; i + 1 < words_.size(); ++i) {
        const Word& w = words_[i];
        if (!w.sentenceStart || !w.capitalised || !usable(i) || !spaced(i) ||
            !isOneOf(w.key, kSalutations)) {
            continue;
        }
        if (words_[i + 1].capitalised) set(i, NameType::None);
    }
}

namespace {

// An item separator of a list written on one line: a dash or a middle dot between spaces.
bool itemGap(std::string_view g) {
    if (g.size() < 3 || g.front() != ' ' || g.back() != ' ') return false;
    return g.find("\u2013") != std::string_view::npos ||
           g.find("\u2014") != std::string_view::npos ||
           g.find("\u00b7") != std::string_view::npos || g == " - ";
}

}  // namespace

// Lines of items ("Róża czerwona x 5 – Wstążka – Kartka", "Gallo Pinto · Casado · Tres Leches")
// list goods, charges and feasts: a name word alone that opens an item, before a lower-case
// word, an amount or a code, or that is an item of its own among items that are no names, names
// a thing. A list of people ("Kofi · Ama · Yaw") has names for most of its items.
void Rules::untagListItems() {
    std::size_t i = 0;
    while (i < words_.size()) {
        std::size_t end = i;
        std::size_t separators = 0;
        while (end + 1 < words_.size() && words_[end + 1].line == words_[i].line) {
            if (itemGap(gap(end))) ++separators;
            ++end;
        }
        if (separators >= 2) {
            // Items as runs of words; count the items and those that are one person's word.
            std::size_t items = 0;
            std::size_t personItems = 0;
            std::size_t start = i;
            for (std::size_t k = i; k <= end; ++k) {
                if (k == end || itemGap(gap(k))) {
                    ++items;
                    bool person = true;
                    for (std::size_t j = start; j <= k; ++j)
                        person = person && words_[j].type == NameType::Person;
                    if (person) ++personItems;
                    start = k + 1;
                }
            }
            start = i;
            for (std::size_t k = i; k <= end; ++k) {
                if (k != end && !itemGap(gap(k))) continue;
                const Word& first = words_[start];
                const bool lone = first.type == NameType::Person &&
                                  (start == k || words_[start + 1].type != NameType::Person) &&
                                  (start == i || words_[start - 1].type != NameType::Person);
                // A name of several words that opens an item, among items that are mostly no
                // names, is a dish, a feast or a charge ("Gallo Pinto", "Semana Santa", "Consumo
                // Paz y salvo") unless a known given name opens it ("Minutes – Anna Schmidt –
                // Budget"); a name inside an item has its role before it ("Driver Koffi Yao").
                if (personItems * 2 < items && first.type == NameType::Person &&
                    !(first.flags & kLexGiven)) {
                    std::size_t last = start;
                    while (last < k && words_[last + 1].type == NameType::Person) ++last;
                    if (last > start) {
                        for (std::size_t j = start; j <= last; ++j) words_[j].type = NameType::None;
                    }
                }
                // A name word alone inside such an item, after a capitalised word of the item
                // that is no name, names the thing with it ("Conta de Luz", "Plan Esperanza
                // Plus", "Día de Reyes"); after a role it is a person ("Driver Koffi").
                if (personItems * 2 < items) {
                    for (std::size_t r = start + 1; r <= k; ++r) {
                        if (words_[r].type != NameType::Person ||
                            words_[r - 1].type == NameType::Person ||
                            (r < k && words_[r + 1].type == NameType::Person)) {
                            continue;
                        }
                        std::size_t before = r - 1;
                        if (before > start && words_[before].lower && isParticle(before)) --before;
                        const Word& b = words_[before];
                        if (spaced(r - 1) && spaced(before) && b.capitalised && !b.allCaps &&
                            b.type == NameType::None && !isTitle(b) && !(b.flags & kNameFlags)) {
                            words_[r].type = NameType::None;
                        }
                    }
                }
                if (lone) {
                    const bool single = start == k;
                    const Word* next = single ? nullptr : &words_[start + 1];
                    const bool thingAfter = next != nullptr && spaced(start) &&
                                            (next->lower || next->hasDigit || next->allCaps);
                    // A given name that is no word stays a person ("UberX · Sipho").
                    const bool thingAlone = single && personItems * 2 < items &&
                                            (isOrdinary(first) || !(first.flags & kLexGiven));
                    if (thingAfter || thingAlone) {
                        words_[start].type = NameType::None;
                    }
                }
                start = k + 1;
            }
        }
        i = end + 1;
    }
}

// A row of short codes in capitals ("PLN CZK RON HUF EUR", "WAW KRK PRG OTP BUD"): currencies,
// airports, countries or units listed for a table or a picker. Such a code matches a name of a
// list now and then ("RON", "BUD"), but a row made of codes alone names nothing.
void Rules::untagCodeRows() {
    std::size_t i = 0;
    while (i < words_.size()) {
        std::size_t end = i;
        bool codes = true;
        for (;;) {
            const Word& w = words_[end];
            codes =
                codes && w.allCaps && !w.hasDigit && w.letters == w.key.size() && w.letters <= 3;
            if (end + 1 >= words_.size() || words_[end + 1].line != w.line) break;
            codes = codes && spaced(end);
            ++end;
        }
        if (codes && end - i + 1 >= 5) {
            for (std::size_t k = i; k <= end; ++k) words_[k].type = NameType::None;
        }
        i = end + 1;
    }
}

// Ordinary words of other languages that the lists also hold as personal names or places:
// the words of bills, forms, menus and calendars ("Neto" and "Bruto" on a payslip, "Karta"
// on a Polish statement, "Lunas" on an Indonesian receipt, "Réunion" opening a French invite).
// Only words far more often the ordinary word than the name in a document are here; given
// names that are common as names ("Rosa", "Esperanza", "Domingo") are not.
inline constexpr char kForeignWords[][11] = {
    // Spanish, Portuguese, Italian
    "neto", "bruto", "nota", "tarifa", "grupo", "obra", "pasaje", "feira", "norte", "sur", "sul",
    "portao", "vino", "rosso", "bianco", "crema", "decimo", "sabato", "luce", "os", "ao", "bono",
    "plata", "oro", "negro", "rojo", "azul", "feria", "misa", "hola", "dias", "lugar", "dolce",
    "quarta", "sabado", "martes", "viernes", "campo",
    // French, German
    "cher", "chere", "reunion", "bon", "gare", "salle", "hund", "heil",
    // Polish, Czech, Hungarian
    "karta", "pasek", "zakupy", "suma", "kc", "ico",
    // Swahili, Malay and Indonesian
    "sare", "ankara", "boda", "jina", "jumla", "kantor", "lunas", "surat", "bak", "gula"};

// A person or a place that is an ordinary word of another language alone (or with other such
// words, or words no list knows as any name) names a thing: "Neto" on a payslip, "Pasek
// wynagrodzeń", "Tarifa Básica", "Alamat Kantor". A title, a speaker's colon or a
// label of persons or places before it says it is a name; a known name beside it keeps it
// ("Neto Silva", "Campo Grande"). A large place ("Réunion", "Ankara") is the word only where it
// opens a sentence before a lower-case word ("Réunion avec OCP", "Ankara ya umeme").
void Rules::untagForeignWords() {
    static constexpr auto kSorted = sortedList(kForeignWords);
    for (std::size_t a = 0; a < words_.size(); ++a) {
        const NameType type = words_[a].type;
        if (type != NameType::Person && type != NameType::Place) continue;
        std::size_t b = a;
        while (b + 1 < words_.size() && words_[b + 1].type == type && spaced(b)) ++b;
        const std::uint16_t kinds = type == NameType::Person ? kNameFlags : kPlaceFlags;
        bool foreign = false;
        bool named = false;
        bool large = false;
        for (std::size_t k = a; k <= b; ++k) {
            const Word& w = words_[k];
            // "Estádio da Luz": a particle inside the run joins the words of one name.
            named = named || (k > a && w.lower && isParticle(k)) || w.speaker ||
                    w.field == FieldKind::Person || w.field == FieldKind::People ||
                    w.field == FieldKind::Role || w.field == FieldKind::Place ||
                    w.field == FieldKind::Address;
            if (isOneOfSorted(w.key, kSorted)) {
                foreign = true;
                large = large || (w.flags & (kLexMajorPlace | kLexCountry));
            } else if ((w.flags & kinds) || (k > a && (w.flags & kTypeFlags))) {
                // "Campo Grande": a later word that some list knows as a name keeps the run.
                named = true;
            }
        }
        const bool titled = a > 0 && spaced(a - 1) && isTitle(words_[a - 1]);
        if (large) {
            // Only a large place alone, opening a sentence before a lower-case word.
            large = !(a == b && (words_[a].sentenceStart || words_[a].lineStart) && spaced(a) &&
                      words_[a + 1].lower);
        }
        if (foreign && !named && !titled && !large) {
            for (std::size_t k = a; k <= b; ++k) words_[k].type = NameType::None;
        }
        a = b;
    }
}

// A CSV column of goods, days, kinds or statuses names a thing in each cell: a cell in it that
// one word of a person's shape holds is one more thing ("Kama" among "Kohuke" and "Rukkileib",
// "Tej" under "Injera" and "Shiro", "Márta" among the other months, "Luz" among a statement's
// charges). Such a column has two plain cells or more and more of them than cells with a
// person; a column where a cell holds a whole name ("Ana Kupu") or whose header says persons is
// a column of people.
void Rules::untagThingColumns() {
    const std::vector<std::size_t> column = csvColumns();
    if (column.empty()) return;
    struct Counts {
        std::size_t plain = 0;
        std::size_t persons = 0;
        bool wholeName = false;
        bool people = false;
    };
    std::vector<Counts> counts;
    const auto cellEnd = [&](std::size_t a) {
        std::size_t b = a;
        while (b + 1 < words_.size() && words_[b + 1].line == words_[a].line &&
               column[b + 1] == column[a]) {
            ++b;
        }
        return b;
    };
    for (std::size_t a = 0; a < words_.size();) {
        const std::size_t b = cellEnd(a);
        if (words_[a].line > 0) {
            if (counts.size() <= column[a]) counts.resize(column[a] + 1);
            Counts& c = counts[column[a]];
            std::size_t persons = 0;
            bool named = false;
            bool letters = false;
            for (std::size_t k = a; k <= b; ++k) {
                const Word& w = words_[k];
                // "Pak Heru", "Bu Sulastri": a title makes the cell a person's.
                persons += w.type == NameType::Person || isTitle(w);
                named = named || w.type != NameType::None || isTitle(w);
                letters = letters || w.letters > 0;
                c.people = c.people || w.speaker || w.field == FieldKind::Person ||
                           w.field == FieldKind::People || w.field == FieldKind::Role;
            }
            c.persons += persons > 0;
            c.wholeName = c.wholeName || persons >= 2;
            c.plain += letters && !named;
        }
        a = b + 1;
    }
    for (std::size_t a = 0; a < words_.size();) {
        const std::size_t b = cellEnd(a);
        if (words_[a].line > 0 && column[a] < counts.size()) {
            const Counts& c = counts[column[a]];
            bool titled = false;
            for (std::size_t k = a; k <= b; ++k) titled = titled || isTitle(words_[k]);
            if (!c.people && !c.wholeName && !titled && c.plain >= 2 && c.plain > c.persons) {
                for (std::size_t k = a; k <= b; ++k) {
                    if (words_[k].type == NameType::Person) words_[k].type = NameType::None;
                }
            }
        }
        a = b + 1;
    }
}

// Kinds of pets in the languages of vets' bills ("Hund Bello", "Kater Felix", "Luna (Hund)").
inline constexpr char kPetKinds[][9] = {"hund",  "katze",  "kater", "hunde", "chien", "chienne",
                                        "chat",  "chatte", "dog",   "cat",   "puppy", "kitten",
                                        "perro", "perra",  "gato",  "gata",  "cane",  "gatto",
                                        "hond",  "poes",   "pies",  "kot",   "kat",   "labrador"};

// The kinds that German and Dutch write with a capital, inside a run of capitalised words.
inline constexpr char kNounPetKinds[][6] = {"hund", "hunde", "katze", "kater", "hond"};

// Words that make a text a vet's: "Tierarztpraxis", "Kleintierklinik", "Dierenkliniek",
// "Clinique vétérinaire", "Veterinary Clinic".
inline constexpr char kVetStems[][12] = {"tierarzt",  "tierklinik", "tierpraxis", "kleintier",
                                         "veterinar", "dierenarts", "dierenklin", "weterynar"};

// A pet is no person: a name beside its kind ("Hund Bello", "Kater Felix", "Max (Labrador)"),
// or a lone name word in a vet's text ("Kira kann abgeholt werden", where the owners have whole
// names). Its owner's name, a title or a label of persons before it keeps a person a person.
void Rules::untagPets() {
    // Whether the text is a vet's, asked only once a lone name is found: most texts have none.
    int vetText = -1;
    const auto vet = [&]() {
        if (vetText < 0) {
            vetText = 0;
            for (const Word& w : words_) {
                if ((w.key == "vet" || w.key == "vets") && !w.allCaps) vetText = 1;
                if (w.key.size() < 8 || vetText) continue;
                for (const auto& stem : kVetStems) {
                    if (w.key.find(stem) != std::string::npos) vetText = 1;
                }
            }
        }
        return vetText == 1;
    };
    const auto petKind = [&](std::size_t k) {
        return k < words_.size() && !words_[k].allCaps && isOneOf(words_[k].key, kPetKinds);
    };
    for (std::size_t a = 0; a < words_.size(); ++a) {
        if (words_[a].type != NameType::Person) continue;
        std::size_t b = a;
        while (b + 1 < words_.size() && words_[b + 1].type == NameType::Person && spaced(b)) ++b;
        // A title, a greeting or a particle before it: "Hallo Thomas", "mevrouw De Smet".
        bool named =
            a > 0 && spaced(a - 1) &&
            (isTitle(words_[a - 1]) || isParticle(a - 1) || isOneOf(words_[a - 1].key, kGreetings));
        for (std::size_t k = a; k <= b; ++k) {
            named = named || words_[k].speaker || words_[k].field == FieldKind::Person ||
                    words_[k].field == FieldKind::People || words_[k].field == FieldKind::Role;
        }
        // The kind before the name, in the run or before it; or in brackets after it.
        // "Kater Felix" (the pairs' pass took both), "chien Rex"; not "chien Laure Hansen",
        // where the owner follows the kind.
        bool kindBefore = a == b && a > 0 && spaced(a - 1) && petKind(a - 1);
        // The kind inside the run, as German and Dutch write it with a capital ("Impfpass Hund
        // Bruno"), or a kind or a breed alone ("Labrador"); not a given name that spells one
        // ("Kat Smith", "Cat Deeley", "Anna Hund").
        for (std::size_t k = a; k + 1 <= b; ++k) {
            kindBefore = kindBefore || isOneOf(words_[k].key, kNounPetKinds);
        }
        kindBefore = kindBefore || (a == b && petKind(a) && !(words_[a].flags & kLexGiven));
        const bool kindAfter =
            b + 1 < words_.size() && gap(b).find('(') != std::string_view::npos && petKind(b + 1);
        const bool lone = a == b && !named && vet();
        if (!named && (kindBefore || kindAfter || lone) && b - a < 3) {
            for (std::size_t k = a; k <= b; ++k) words_[k].type = NameType::None;
        }
        a = b;
    }
}

// Words that open the name of a feast before a saint's, a god's or a people's name, across a
// particle: "Día de Reyes", "Festa de Santo António", "Dydd Gŵyl Dewi", "Fiesta de San Fermín".
inline constexpr char kSaintWords[][7] = {"san", "santo", "santa", "sao", "saint", "sankt"};

inline constexpr char kFeastOpeners[][7] = {"dia", "festa", "fete", "gwyl", "fiesta", "feast"};

// Words that close a feast's name after a god's or a saint's: "Durga Puja", "Ganesh Chaturthi",
// "Buddha Purnima", "Mahavir Jayanti".
inline constexpr char kFeastClosers[][10] = {"puja",    "pooja",  "jayanti", "chaturthi",
                                             "purnima", "navami", "ashtami", "utsav"};

// A feast is no person: the name after a feast's opener or before its closer, "hari raya", and a
// country before "Day" ("Canada Day", "Australia Day"; but "Doris Day" is a person).
void Rules::untagFeasts() {
    for (std::size_t a = 0; a < words_.size(); ++a) {
        const NameType type = words_[a].type;
        if (type != NameType::Person && type != NameType::Place) continue;
        std::size_t b = a;
        while (b + 1 < words_.size() && words_[b + 1].type == type && spaced(b)) ++b;
        // The opener before the run, across up to two lower-case particles, or opening it.
        // "Fiesta de San Fermín": a saint's word may stand before the name.
        std::size_t o = a;
        if (o > 0 && spaced(o - 1) && words_[o - 1].capitalised &&
            isOneOf(words_[o - 1].key, kSaintWords)) {
            --o;
        }
        const std::size_t named = o;
        while (o > 0 && o + 2 > named && spaced(o - 1) && words_[o - 1].lower && isParticle(o - 1))
            --o;
        const bool openerBefore = o > 0 && spaced(o - 1) && !words_[o - 1].allCaps &&
                                  isOneOf(words_[o - 1].key, kFeastOpeners);
        const bool closer = b + 1 < words_.size() && spaced(b) && !words_[b + 1].allCaps &&
                            isOneOf(words_[b + 1].key, kFeastClosers);
        const bool closerInside = b > a && isOneOf(words_[b].key, kFeastClosers);
        const bool hariRaya = a + 1 <= b && words_[a].key == "hari" && words_[a + 1].key == "raya";
        const bool countryDay = type == NameType::Place && a == b &&
                                (words_[a].flags & kLexCountry) && b + 1 < words_.size() &&
                                spaced(b) && words_[b + 1].key == "day";
        if (openerBefore || closer || closerInside || hariRaya || countryDay) {
            for (std::size_t k = a; k <= b; ++k) words_[k].type = NameType::None;
            // The opener itself, which the pairs' pass may have taken ("Festa de Santo António").
            if (openerBefore) words_[o - 1].type = NameType::None;
        }
        a = b;
    }
}

// Makers of cars, whose models are named like persons and towns ("Škoda Octavia", "Kia
// Sorento", "Hyundai Tucson", "Toyota Camry"). Makers that are common words ("Seat", "Mini",
// "Jaguar") are left out.
inline constexpr char kCarMakers[][11] = {
    "toyota",   "honda",      "nissan", "mazda", "mitsubishi", "suzuki",  "daihatsu",  "subaru",
    "lexus",    "hyundai",    "kia",    "skoda", "renault",    "peugeot", "citroen",   "dacia",
    "fiat",     "volkswagen", "vw",     "opel",  "vauxhall",   "ford",    "chevrolet", "dodge",
    "tesla",    "bmw",        "audi",   "volvo", "mercedes",   "porsche", "proton",    "perodua",
    "mahindra", "byd",        "geely",  "chery", "haval",      "lada",    "isuzu",     "holden"};

// A car's model after its maker names no person and no place; the maker is a body: "Fahrzeug:
// Škoda Octavia", "Renault Clio". A maker that ends a person's name is the name ("Harrison
// Ford"), and so is one under a label of persons ("Landlord: Suzuki Hiroko").
void Rules::untagCarModels() {
    static constexpr auto kSortedMakers = sortedList(kCarMakers);
    for (std::size_t i = 0; i + 1 < words_.size(); ++i) {
        const Word& maker = words_[i];
        // The model's tag is asked first: most words have no person or place after them.
        const NameType next = words_[i + 1].type;
        if ((next != NameType::Person && next != NameType::Place) || !shaped(maker) ||
            maker.hasDigit || !spaced(i) || !isOneOfSorted(maker.key, kSortedMakers)) {
            continue;
        }
        // "Landlord: Suzuki Hiroko": a label of persons says the family name is one.
        if ((i > 0 && spaced(i - 1) && words_[i - 1].type == NameType::Person &&
             maker.type == NameType::Person) ||
            maker.field == FieldKind::Person || maker.field == FieldKind::People ||
            maker.field == FieldKind::Role || maker.speaker) {
            continue;
        }
        std::size_t last = i;
        while (last + 1 < words_.size() && last - i < 2 && (last == i || spaced(last)) &&
               shaped(words_[last + 1]) && !words_[last + 1].hasDigit &&
               (words_[last + 1].type == NameType::Person ||
                words_[last + 1].type == NameType::Place)) {
            ++last;
        }
        // Japanese family names that are makers too, first in "Suzuki Hiroko", "Honda Keisuke":
        // before a personal name they are the person's.
        if (last == i ||
            ((maker.key == "suzuki" || maker.key == "honda" || maker.key == "toyota") &&
             (words_[i + 1].flags & kNameFlags))) {
            continue;
        }
        words_[i].type = NameType::Organisation;
        for (std::size_t k = i + 1; k <= last; ++k) words_[k].type = NameType::None;
        i = last;
    }
}

// Words that join the last two items of a list of people, in the languages of the texts.
constexpr char kListJoiners[][4] = {"and", "und", "et", "y", "en", "og", "och", "na", "e"};

// The person item beside word `k` across one list separator, towards `step` (-1 or +1): the
// index of its nearest word, or npos. An item is one or two words tagged as a person.
std::size_t Rules::listedPersonBeside(std::size_t k, int step) const {
    constexpr std::size_t npos = static_cast<std::size_t>(-1);
    const auto separator = [&](std::string_view g) {
        return g == ", " || g == " · " || g == " & " || g == "; ";
    };
    std::size_t j = k;
    const auto move = [&]() -> bool {
        if (step < 0 && j == 0) return false;
        if (step > 0 && j + 1 >= words_.size()) return false;
        j = step < 0 ? j - 1 : j + 1;
        return words_[j].line == words_[k].line;
    };
    const std::size_t from = j;
    if (!move()) return npos;
    const std::string_view g = gap(step < 0 ? j : from);
    if (!separator(g)) {
        // "Ama and Yaw": a joining word between spaces.
        if (g != " " || !words_[j].lower || !isOneOf(words_[j].key, kListJoiners)) return npos;
        const std::size_t joiner = j;
        if (!move() || gap(step < 0 ? j : joiner) != " ") return npos;
    }
    return words_[j].type == NameType::Person ? j : npos;
}

// A given name that is also a common word ("Grace", "Yaw", "Hope") is a person where it is an
// item of a list whose items beside it are people: two on one side, or one on each.
void Rules::tagListedGivenNames() {
    constexpr std::size_t npos = static_cast<std::size_t>(-1);
    // The item's far word: across a second word of the same person.
    const auto farEnd = [&](std::size_t j, int step) {
        const std::size_t next = step < 0 ? j - 1 : j + 1;
        if ((step < 0 && j == 0) || next >= words_.size()) return j;
        return words_[next].type == NameType::Person && spaced(std::min(j, next)) ? next : j;
    };
    for (std::size_t k = 0; k < words_.size(); ++k) {
        const Word& w = words_[k];
        if (w.type != NameType::None || w.blocked || !w.capitalised || w.allCaps || w.camel ||
            w.hasDigit || w.letters < 3 || !(w.flags & kLexGiven) || isMonthOrDay(w) ||
            isTitle(w) || isFunctionWord(w)) {
            continue;
        }
        const std::size_t left = listedPersonBeside(k, -1);
        const std::size_t right = listedPersonBeside(k, +1);
        bool listed = left != npos && right != npos;
        if (!listed && left != npos) listed = listedPersonBeside(farEnd(left, -1), -1) != npos;
        if (!listed && right != npos) listed = listedPersonBeside(farEnd(right, +1), +1) != npos;
        if (listed) set(k, NameType::Person);
    }
}

}  // namespace names::tagger
