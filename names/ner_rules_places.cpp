#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "names/ner_lexicon.h"
#include "names/ner_rule_lists.h"
#include "names/ner_rule_passes.h"

namespace names::tagger {

bool Rules::looksLikePostcode(std::size_t i) const {
    const Word& w = words_[i];
    if (!w.hasDigit || w.blocked) return false;
    const std::string_view raw = text_.substr(w.begin, w.end - w.begin);
    if (raw.size() < 4 || raw.size() > 5) return false;
    if (raw.find_first_not_of("0123456789") != std::string_view::npos) return false;
    // "#4411", "No 4411" number documents, not places.
    if (w.begin > 0 && text_[w.begin - 1] == '#') return false;
    // Years are no postcodes.
    return !(raw.size() == 4 && (raw.starts_with("19") || raw.starts_with("20")));
}

namespace {

// Parts of a town and public places named by a kind word before the name, in the languages
// whose addresses and notices use them: "Kecamatan Cilandak", "Brgy. San Roque", "Praça
// São Bento", "Pasar Santa", "Zona Colonial", "Str. Republicii". Unlike a lake or a mountain these
// are named with names, never common words. "Plaza" is also a seat on a Spanish ticket ("Plaza
// Coche Clase Turista"), "Mercado" a market place's brand: neither opens one.
constexpr char kAreaOpeners[][10] = {"kecamatan", "kelurahan", "barangay", "brgy", "colonia",
                                     "praca",     "pasar",     "zona",     "quan", "phuong",
                                     "taman",     "soi",       "str"};

// Street words written in lower case after the street's name, in Central and Eastern European
// and Baltic addresses: "Petőfi Sándor utca 12", "Brīvības iela 3", "Taikos pr. 61",
// "Slovenska cesta 5", "Fő tér 3". They are common nouns too ("a cesta", "iela" alone), so
// only with the house number after them.
constexpr char kLowerStreetSuffixes[][8] = {"utca",  "ut",    "ter",   "korut",  "iela",  "gatve",
                                            "g",     "pr",    "cesta", "trg",    "tanav", "mnt",
                                            "ulica", "sokak", "cad",   "caddesi"};

// Venues named by a kind word after the name: "Thuwunna Stadium", "Lavington Mall", "Tahrir
// Square", "Kumasi Central Market".
constexpr char kVenueHeads[][9] = {"stadium", "mall", "market", "square", "bridge", "village"};

// A dash between spaces: hyphen, en dash or em dash, which writers use alike between a route's
// stops.
bool spacedDash(std::string_view g) { return g == " - " || g == " \u2013 " || g == " \u2014 "; }

}  // namespace

void Rules::tagPlacePatterns() {
    for (std::size_t i = 0; i < words_.size(); ++i) {
        Word& w = words_[i];
        // "80331 München", "75009 Paris", "1016 DV Amsterdam": the town after a postcode.
        if (looksLikePostcode(i) && spaced(i)) {
            std::size_t k = i + 1;
            if (k < words_.size() && spaced(k) &&
                ((words_[k].allCaps && words_[k].letters == 2) ||
                 (words_[k].hasDigit && words_[k].letters == 0 &&
                  words_[k].end - words_[k].begin <= 3))) {
                ++k;
            }
            std::size_t taken = 0;
            // Four digits are often other numbers ("Ticket 0031 Caisse"): then only a town
            // the lists know. So are five after a word ("Invoice 20391 Acme"): a postcode
            // opens its line or follows a comma or a separator.
            const std::size_t previous =
                w.begin == 0 ? std::string_view::npos : text_.find_last_not_of(" ", w.begin - 1);
            // The last byte of "·" is 0xB7.
            const bool addressPosition = w.lineStart || previous == std::string_view::npos ||
                                         text_[previous] == ',' || text_[previous] == '|' ||
                                         text_[previous] == '\xb7' ||
                                         (i > 0 && words_[i - 1].hasDigit);
            // Four digits after a house number and a comma are a postcode as surely ("Hauptplatz
            // 1, 4830 Hallstatt").
            const bool afterStreet = previous != std::string_view::npos && text_[previous] == ',' &&
                                     i > 1 && words_[i - 1].hasDigit &&
                                     words_[i - 1].letters <= 1 &&
                                     words_[i - 2].type == NameType::Place;
            const bool fiveDigits = (w.end - w.begin == 5 && addressPosition) || afterStreet;
            while (k < words_.size() && taken < 2 && usable(k) && words_[k].capitalised &&
                   !words_[k].hasDigit && !isMonthOrDay(words_[k]) && !isFunctionWord(words_[k]) &&
                   ((fiveDigits && !isFrequent(words_[k])) || (words_[k].flags & kPlaceFlags))) {
                set(k, NameType::Place);
                ++taken;
                if (!spaced(k)) break;
                ++k;
            }
            continue;
        }
        if (w.decided || w.blocked) continue;
        // "Lake Bled", "Mount Kenya", "River Thames".
        if (w.capitalised && isOneOf(w.key, kPlaceOpeners)) {
            const std::size_t last = nameAfterOpener(i, true);
            if (last > i) {
                // A body whose name opens with the feature keeps it: "Mount Kenya Academy",
                // "Lake Victoria Hotel".
                bool body = false;
                for (std::size_t k = i + 1; k <= last; ++k)
                    body = body || (words_[k].decided && words_[k].type == NameType::Organisation);
                const NameType type = body ? NameType::Organisation : NameType::Place;
                std::size_t end = last;
                if (body) {
                    end = i;
                    while (end < last &&
                           !(words_[end].decided && words_[end].type == NameType::Organisation)) {
                        ++end;
                    }
                    while (end < last && words_[end + 1].decided &&
                           words_[end + 1].type == NameType::Organisation) {
                        ++end;
                    }
                }
                for (std::size_t k = i; k <= end; ++k) set(k, type);
                i = end;
            }
            continue;
        }
        if (w.capitalised && !w.allCaps && isOneOf(w.key, kAreaOpeners)) {
            const std::size_t last =
                i + 1 < words_.size() && gap(i) == ". " && nameWordAfterOpener(i + 1)
                    ? nameAfterOpener(i + 1)
                    : nameAfterOpener(i);
            if (last > i) {
                for (std::size_t k = i; k <= last; ++k) set(k, NameType::Place);
                i = last;
            }
            continue;
        }
        // The number after the word is asked first: most lower-case words are no street's.
        if (w.lower && i > 0 && i + 1 < words_.size() && words_[i + 1].hasDigit && spaced(i - 1) &&
            isOneOf(w.key, kLowerStreetSuffixes)) {
            // The house number after the suffix, past its abbreviation's full stop.
            const std::string_view after = i + 1 < words_.size() ? gap(i) : std::string_view{};
            // Abbreviations keep their full stop ("pr. 61"), not a weight's "g 5".
            const bool abbreviation = w.key.size() <= 3 && w.key != "ut" && w.key != "ter";
            const bool numbered = (after == ". " || (after == " " && !abbreviation)) &&
                                  i + 1 < words_.size() && words_[i + 1].hasDigit &&
                                  words_[i + 1].letters <= 1 &&
                                  words_[i + 1].end - words_[i + 1].begin <= 6;
            std::size_t start = i;
            while (start > 0 && i - start < 3 && spaced(start - 1) && !words_[start - 1].blocked &&
                   (usable(start - 1) || words_[start - 1].type != NameType::Organisation) &&
                   words_[start - 1].capitalised && !words_[start - 1].hasDigit &&
                   !isFunctionWord(words_[start - 1]) && !isMonthOrDay(words_[start - 1])) {
                --start;
            }
            if (numbered && start < i) {
                for (std::size_t k = start; k <= i; ++k) set(k, NameType::Place);
                continue;
            }
        }
        // "rue des Martyrs", "Calle Mayor", "ul. Długa": lower case is usual for some. French
        // and Catalan addresses write every street word so after the house number ("12 avenue
        // de la République", "5 impasse des Lilas"), where no other noun stands.
        const bool lowerStreet =
            w.key == "rue" || w.key == "calle" || w.key == "ul" || w.key == "avenida" ||
            w.key == "rua" || w.key == "jalan" ||
            (i > 0 && spaced(i - 1) && words_[i - 1].hasDigit && words_[i - 1].letters <= 1 &&
             words_[i - 1].end - words_[i - 1].begin <= 5);
        if ((w.capitalised || (w.lower && lowerStreet)) && isOneOf(w.key, kStreetOpeners)) {
            // "ul. Długa", "Av. Arequipa", "Av. da Liberdade".
            const std::size_t last =
                i + 1 < words_.size() && gap(i) == ". " &&
                        (nameWordAfterOpener(i + 1, true) ||
                         (isParticle(i + 1) && nameAfterOpener(i + 1, true) > i + 1))
                    ? nameAfterOpener(i + 1, true)
                    : nameAfterOpener(i, true);
            if (last > i) {
                for (std::size_t k = i; k <= last; ++k) set(k, NameType::Place);
                i = last;
            }
            continue;
        }
        // "Hauptstraße", "Hornsgatan", "Keizersgracht".
        if (w.capitalised && !w.allCaps && !(w.flags & kTypeFlags) && !isOrdinary(w)) {
            bool street = false;
            for (std::string_view ending : kStreetWordEndings) {
                street = street || (w.key.size() >= ending.size() + 3 && w.key.ends_with(ending));
            }
            // Squares and lanes end common nouns too ("Arbeitsplatz", "Sackgasse"): only with a
            // house number after them ("Hauptplatz 1", "Kongens Nytorv 8").
            const auto houseNumber = [&](std::size_t k) {
                // A number that closes the street's part of the line: "Hauptplatz 1," but not
                // "Parkplatz 3 Stunden" or "Arbeitsplatz 2024".
                const Word& n = words_[k];
                if (!n.hasDigit || n.letters > 1 || n.end - n.begin > 4) return false;
                return k + 1 >= words_.size() || hasNewline(gap(k)) || gap(k).starts_with(",");
            };
            if (!street && spaced(i) && houseNumber(i + 1)) {
                static constexpr char kSquareEndings[][7] = {"platz", "gasse", "damm",   "ufer",
                                                             "plads", "torg",  "torget", "tori"};
                for (std::string_view ending : kSquareEndings) {
                    street =
                        street || (w.key.size() >= ending.size() + 2 && w.key.ends_with(ending));
                }
            }
            if (street) {
                set(i, NameType::Place);
                continue;
            }
        }
        // "Victoria Falls", "North Shore": a capitalised run before a feature word. Estates
        // and areas of industry are places as business parks are ("Hollyhill Industrial
        // Estate", "Mombasa Road Industrial Area").
        const bool estate = w.capitalised && i > 0 && (w.key == "estate" || w.key == "area") &&
                            spaced(i - 1) &&
                            (words_[i - 1].key == "industrial" || words_[i - 1].key == "trading" ||
                             (w.key == "estate" && words_[i - 1].key == "business"));
        const bool venue = w.capitalised && isOneOf(w.key, kVenueHeads);
        if (w.capitalised && (estate || venue || isOneOf(w.key, kPlaceHeads)) && i > 0) {
            std::size_t start = i;
            // A venue may be named after a person, given name and surname ("Victor Tedesco
            // Stadium").
            while (start > 0 &&
                   i - start < (estate  ? 4
                                : venue ? 3
                                        : 2) &&
                   spaced(start - 1) &&
                   (usable(start - 1) || (estate && words_[start - 1].type == NameType::Place)) &&
                   shaped(words_[start - 1]) && !isMonthOrDay(words_[start - 1]) &&
                   !words_[start - 1].hasDigit && !isFunctionWord(words_[start - 1])) {
                // A venue is named after its place, not after the shop or the body before it
                // ("Zara City Mall", "Raffles Medical Holland Village"): no brand, and no common
                // word before a name unless a given name ("Kumasi Central Market" keeps both).
                if (venue &&
                    ((words_[start - 1].flags & kOrgFlags) ||
                     (isOrdinary(words_[start - 1]) && !(words_[start - 1].flags & kLexGiven) &&
                      start < i && !isOrdinary(words_[start])))) {
                    break;
                }
                --start;
            }
            while (start < i && words_[start].sentenceStart && isFrequent(words_[start]) &&
                   start + 1 < i) {
                ++start;
            }
            // "Minjun Park" is a person: a given name before a head that is also a surname.
            const bool person = i - start == 1 && (words_[start].flags & kLexGiven) &&
                                !isOrdinary(words_[start]) && (w.flags & kNameFlags);
            // An estate needs a name of its own before "Industrial Estate".
            if (start < i && !person && (!estate || start + 1 < i) &&
                !(words_[start].sentenceStart && isFrequent(words_[start]) &&
                  !(words_[start].flags & kTypeFlags))) {
                for (std::size_t k = start; k <= i; ++k) set(k, NameType::Place);
            }
            continue;
        }
    }
    tagTownAfterStreet();
}

// "Via Roma 3, Cividale", "12 rue du Moulin, Plouhinec", "Dorfstraße 3, Aschau": the town after
// a street and its house number, when the street's pattern already made it a place and the
// town closes its part of the line. A flat, a floor or a staircase goes on with a number
// ("Via Roma 3, Scala B", "Calle Mayor 5, Piso 2") and stays out.
void Rules::tagTownAfterStreet() {
    const auto houseNumber = [&](std::size_t k) {
        const Word& n = words_[k];
        return n.hasDigit && n.letters <= 1 && n.end - n.begin <= 5;
    };
    const auto closes = [&](std::size_t k) {
        if (k + 1 >= words_.size()) return true;
        const std::string_view g = gap(k);
        // The last byte of "·" is 0xB7.
        return hasNewline(g) || g.find_first_of(",;|()\xb7") != std::string_view::npos;
    };
    for (std::size_t i = 1; i + 1 < words_.size(); ++i) {
        // The comma right after the word is asked first: the pass costs every text a look at
        // each word.
        if (text_[words_[i].end] != ',' || words_[i].line != words_[i + 1].line) continue;
        const bool streetThenNumber =
            houseNumber(i) && spaced(i - 1) && words_[i - 1].type == NameType::Place;
        std::size_t start = i;
        while (start > 0 && spaced(start - 1) && words_[start - 1].type == NameType::Place) --start;
        const bool numberThenStreet = start < i + 1 && words_[i].type == NameType::Place &&
                                      start > 0 && spaced(start - 1) && houseNumber(start - 1);
        if (!streetThenNumber && !numberThenStreet) continue;
        std::size_t end = i + 1;
        while (end < words_.size() && end - i <= 2 && usable(end)) {
            const Word& t = words_[end];
            // A given name there opens a person's name, not a town.
            const bool given = (t.flags & (kLexGiven | kLexPersonName)) && !(t.flags & kPlaceFlags);
            if (!t.capitalised || t.hasDigit || t.camel || isFunctionWord(t) || isMonthOrDay(t) ||
                (isOrdinary(t) && !(t.flags & kPlaceFlags)) || given) {
                break;
            }
            ++end;
            if (closes(end - 1) || !spaced(end - 1)) break;
        }
        if (end == i + 1 || !closes(end - 1)) continue;
        for (std::size_t k = i + 1; k < end; ++k) set(k, NameType::Place);
        i = end - 1;
    }
}

void Rules::tagStreetAddresses() {
    for (std::size_t s = 1; s < words_.size(); ++s) {
        const Word& suffix = words_[s];
        if (suffix.decided || !suffix.capitalised || !isOneOf(suffix.key, kStreetSuffixes))
            continue;
        std::size_t start = s;
        while (start > 0 && s - start < 3 && spaced(start - 1) && usable(start - 1) &&
               words_[start - 1].capitalised) {
            --start;
        }
        if (start == s) continue;
        // "The Ngong Road branch": an article opening the sentence is no part of the street's
        // name when a name follows it ("The Crescent" keeps it).
        if (start + 1 < s && isFunctionWord(words_[start])) ++start;
        const Word* number = start > 0 && spaced(start - 1) ? &words_[start - 1] : nullptr;
        const bool numbered = number != nullptr && number->begin < number->end &&
                              std::isdigit(static_cast<unsigned char>(text_[number->begin]));
        // "Queen Street", "Moi Avenue": a street without its number, if the suffix names
        // nothing else.
        if (!numbered && isOneOf(suffix.key, kWeakStreetSuffixes)) continue;
        for (std::size_t k = start; k <= s; ++k) set(k, NameType::Place);
        // Town, region and postcode follow on the same line: after a house number or a
        // comma ("Kirkstall Road, Leeds"), not in "Wall Street Journal".
        if (!numbered && !(s + 1 < words_.size() && gap(s).starts_with(","))) continue;
        std::size_t k = s;
        std::size_t taken = 0;
        while (k + 1 < words_.size() && taken < 5 && commaOrSpaced(k)) {
            ++k;
            Word& w = words_[k];
            if (w.hasDigit) continue;
            if (w.blocked || !shaped(w) || (w.decided && w.type != NameType::Place)) break;
            set(k, NameType::Place);
            ++taken;
        }
        s = k;
    }
}

void Rules::tagPlaceContext() {
    for (std::size_t i = 0; i < words_.size(); ++i) {
        const Word& w = words_[i];
        if (!usable(i) || !w.capitalised || isMonthOrDay(w) || w.letters < 2) continue;
        // A word no list knows, written as a name: a district, a small town.
        const auto unknownName = [&](const Word& x) {
            return x.capitalised && !x.allCaps && !x.camel && !x.hasDigit && x.letters >= 4 &&
                   !(x.flags & kTypeFlags) && !isOrdinary(x) && !nounShaped(x);
        };
        // "Reading Berkshire", "Nice, France", "Shinjuku, Tokyo": a place next to a larger
        // one.
        // The larger place may be a known name of several words ("Kariakoo, Dar es Salaam").
        const auto largerPlace = [&](const Word& x) {
            return (x.flags & kLexMajorPlace) ||
                   (x.decided && x.type == NameType::Place && (x.flags & kLexPhraseStart));
        };
        // A list of people is written so too ("present: Hauwa, Bello, Musa"): a word no list
        // knows before a surname of the lists is no district.
        if (((w.flags & kPlaceFlags) || (unknownName(w) && !spaced(i))) && i + 1 < words_.size() &&
            commaOrSpaced(i) && (usable(i + 1) || words_[i + 1].type == NameType::Place) &&
            words_[i + 1].capitalised && largerPlace(words_[i + 1]) && !isOrdinary(words_[i + 1]) &&
            !(unknownName(w) && (words_[i + 1].flags & kLexSurname))) {
            set(i, NameType::Place);
            set(i + 1, NameType::Place);
            continue;
        }
        // "Berlin Kreuzberg", "Zürich Oerlikon": a city, then its district, where an address
        // puts it: at the end of a line or before a comma (not "Munich Oktoberfest budget").
        // A country has no districts ("nach Tschechien Checkliste").
        if ((w.flags & kLexMajorPlace) && !(w.flags & kLexCountry) && !isOrdinary(w) && spaced(i) &&
            usable(i + 1) && unknownName(words_[i + 1])) {
            const bool last =
                i + 2 >= words_.size() || hasNewline(gap(i + 1)) || gap(i + 1).starts_with(",");
            if (last) {
                set(i, NameType::Place);
                set(i + 1, NameType::Place);
                ++i;
                continue;
            }
        }
        // "Shrewsbury to Aberystwyth": a route from one place to another.
        if ((w.flags & kPlaceFlags) && !w.allCaps && spaced(i) && i + 2 < words_.size() &&
            words_[i + 1].key == "to" && words_[i + 1].lower && spaced(i + 1) &&
            words_[i + 2].capitalised && !words_[i + 2].allCaps &&
            (words_[i + 2].type == NameType::Place ||
             (usable(i + 2) && (words_[i + 2].flags & kPlaceFlags)))) {
            set(i, NameType::Place);
            set(i + 2, NameType::Place);
            i += 2;
            continue;
        }
        // "Reading station", "Nice airport".
        if ((w.flags & kPlaceFlags) && spaced(i) &&
            (words_[i + 1].key == "station" || words_[i + 1].key == "airport" ||
             words_[i + 1].key == "hbf")) {
            set(i, NameType::Place);
            if (words_[i + 1].capitalised && usable(i + 1)) {
                set(i + 1, NameType::Place);
                // "Amsterdam Airport Schiphol".
                if (spaced(i + 1) && usable(i + 2) && words_[i + 2].capitalised &&
                    !isOrdinary(words_[i + 2])) {
                    set(i + 2, NameType::Place);
                }
            }
            continue;
        }
        if (i == 0 || !spaced(i - 1)) continue;
        const Word& previous = words_[i - 1];
        if (!previous.lower || !isOneOf(previous.key, kPlacePrepositions)) continue;
        if (w.flags & kLexKnownOrganisation) continue;
        if (w.flags & kPlaceFlags) {
            set(i, NameType::Place);
        } else if (!(w.flags & kTypeFlags) && !isOrdinary(w) && !nounShaped(w) && !w.camel &&
                   !w.allCaps && w.letters >= 4 &&
                   (previous.key == "in" || previous.key == "near" ||
                    isOneOf(previous.key, kTowards) ||
                    ((previous.key == "to" || previous.key == "from") && i >= 2 && spaced(i - 2) &&
                     isOneOf(words_[i - 2].key, kJourneys)))) {
            // A word no list knows after "in" or "near", or after "bus to", "flight from".
            set(i, NameType::Place);
        }
    }
    // "Amsterdam Airport Schiphol"; "Denver, CO"; "Kiambu County", "County Kerry".
    for (std::size_t i = 1; i < words_.size(); ++i) {
        Word& w = words_[i];
        const Word& previous = words_[i - 1];
        const bool placeBefore = previous.type == NameType::Place ||
                                 (!previous.decided && previous.capitalised &&
                                  (previous.flags & kLexMajorPlace) && !isOrdinary(previous));
        if (!w.decided && w.capitalised && spaced(i - 1) && isOneOf(w.key, kAdminHeads)) {
            // The body that governs the area is an organisation: "Nakuru County Government".
            const bool body = i + 1 < words_.size() && spaced(i) &&
                              (isOrgHead(words_[i + 1].key) || words_[i + 1].key == "government");
            const bool knownPlace = previous.capitalised && !previous.allCaps &&
                                    (previous.flags & kPlaceFlags) && !isOrdinary(previous) &&
                                    !(previous.flags & kNameFlags) &&
                                    (!previous.decided || previous.type == NameType::Place);
            if (!body && (placeBefore || knownPlace)) {
                set(i - 1, NameType::Place);
                set(i, NameType::Place);
                continue;
            }
        }
        if (!w.decided && w.capitalised && !w.allCaps && (w.flags & kPlaceFlags) &&
            !isOrdinary(w) && previous.key == "county" && previous.capitalised &&
            !previous.decided && spaced(i - 1)) {
            set(i - 1, NameType::Place);
            set(i, NameType::Place);
            continue;
        }
        if (w.decided || !placeBefore) continue;
        if ((w.key == "airport" || w.key == "station") && w.capitalised && spaced(i - 1)) {
            set(i - 1, NameType::Place);
            set(i, NameType::Place);
            if (i + 1 < words_.size() && spaced(i) && usable(i + 1) && words_[i + 1].capitalised &&
                !isOrdinary(words_[i + 1])) {
                set(i + 1, NameType::Place);
            }
        } else if (w.allCaps && w.letters == 2 && (gap(i - 1) == ", " || gap(i - 1) == ",")) {
            const std::string_view raw = text_.substr(w.begin, w.end - w.begin);
            if (isOneOf(raw, kStateCodes)) set(i, NameType::Place);
        }
    }
}

// "Alice Springs → Uluru → Coober Pedy", "Day 1: Cusco – Ollantaytambo": the stops of a route
// are places, so a stop that no list knows is one when another stop of the same route is a
// known place. Arrows mark a route wherever they stand; a dash only on an itinerary's day line,
// as elsewhere it joins a place to a heading as often ("Berlin – Angebot", "Paris – Notes").
void Rules::tagRouteStops() {
    static constexpr char kDayWords[][7] = {"day",  "tag",   "jour", "dia", "giorno", "dag",
                                            "hari", "dzien", "gun",  "den", "dan",    "paiva"};
    const auto arrow = [](std::string_view g) {
        return g.find("\u2192") != std::string_view::npos ||
               g.find("->") != std::string_view::npos ||
               g.find("\u21d2") != std::string_view::npos ||
               g.find("\u2794") != std::string_view::npos ||
               g.find("\u27a1") != std::string_view::npos || g.find('>') != std::string_view::npos;
    };
    const auto dash = [](std::string_view g) {
        return spacedDash(g) || g == "\u2013" || g == "\u2014";
    };
    const auto stopWord = [&](std::size_t k) {
        const Word& w = words_[k];
        return w.capitalised && !w.hasDigit && !w.camel && w.letters >= 2 && !isFunctionWord(w) &&
               !isMonthOrDay(w) && !isTitle(w) &&
               (w.type == NameType::Place || (usable(k) && !isOrdinary(w)));
    };
    // Arrows are rare: one search of the text spares a search of every gap.
    bool arrows = text_.find('>') != std::string_view::npos;
    // The arrows' characters all open with the byte E2 in UTF-8.
    for (std::size_t p = text_.find('\xe2'); !arrows && p != std::string_view::npos;
         p = text_.find('\xe2', p + 1)) {
        const std::string_view c = text_.substr(p, 3);
        arrows = c == "\u2192" || c == "\u21d2" || c == "\u2794" || c == "\u27a1";
    }
    for (std::size_t a = 0; a < words_.size();) {
        std::size_t b = a;
        while (b + 1 < words_.size() && words_[b + 1].line == words_[a].line) ++b;
        const std::size_t next = b + 1;
        if (!arrows && !isOneOf(words_[a].key, kDayWords)) {
            tagDashedRoute(a, b);
            a = next;
            continue;
        }
        // The route's part of the line: after a day's label ("Day 1:") or the whole line.
        std::size_t from = a;
        bool dayLine = false;
        if (a + 1 <= b && isOneOf(words_[a].key, kDayWords) && words_[a + 1].hasDigit &&
            words_[a + 1].letters == 0 && a + 2 <= b &&
            gap(a + 1).find_first_of(":.\u2013-") != std::string_view::npos) {
            dayLine = true;
            from = a + 2;
        }
        // Split into stops at arrows (and at dashes on a day line).
        struct Stop {
            std::size_t first, last;
        };
        std::vector<Stop> stops;
        bool route = false;
        bool broken = false;
        std::size_t start = from;
        for (std::size_t k = from; k <= b; ++k) {
            if (k == b) {
                stops.push_back({start, k});
                break;
            }
            const std::string_view g = gap(k);
            const bool byArrow = arrows && arrow(g);
            if (byArrow || (dayLine && (dash(g) || g == ", "))) {
                route = route || byArrow || dash(g);
                stops.push_back({start, k});
                start = k + 1;
            } else if (stops.empty() && !dayLine && (g == ": " || g == ":")) {
                // The route's label: "Itinerary: Athens → Delphi", "route planned: Bruges ->".
                start = k + 1;
            } else if (route && (g == " (" || g == " · ")) {
                // A remark after the last stop: "Poperinge (74 km)".
                stops.push_back({start, k});
                break;
            } else if (!spaced(k) && !joined(k)) {
                broken = true;
                break;
            }
        }
        a = next;
        if (!route || broken || stops.size() < 2) continue;
        // Every stop a run of up to three capitalised words, particles between them.
        bool known = false;
        bool clean = true;
        for (const Stop& stop : stops) {
            if (stop.last - stop.first > 3) clean = false;
            for (std::size_t k = stop.first; k <= stop.last && clean; ++k) {
                if (!stopWord(k) && !(k > stop.first && k < stop.last && isParticle(k)))
                    clean = false;
            }
            const Word& w = words_[stop.first];
            known = known || w.type == NameType::Place ||
                    (!w.decided && (w.flags & kPlaceFlags) && !(w.flags & kNameFlags));
        }
        if (!clean || !known) continue;
        // A stop is taken whole when all its words are places or all are words no list knows
        // ("Kreuzberg Eis" is a district and a common German word, not one stop's name).
        for (const Stop& stop : stops) {
            std::size_t unknown = 0;
            std::size_t places = 0;
            std::size_t words = 0;
            for (std::size_t k = stop.first; k <= stop.last; ++k) {
                const Word& w = words_[k];
                if (isParticle(k) && k > stop.first) continue;
                ++words;
                if (!w.decided && !(w.flags & kTypeFlags)) ++unknown;
                if (w.type == NameType::Place ||
                    (!w.decided && (w.flags & kPlaceFlags) && !(w.flags & kNameFlags))) {
                    ++places;
                }
            }
            if (unknown != words && places != words) continue;
            for (std::size_t k = stop.first; k <= stop.last; ++k) {
                if (usable(k)) set(k, NameType::Place);
            }
        }
    }
}

// "ALSA billete Oviedo – León 16:30", "Maršrutas: Vilnius – Trakai – Kaunas – Nida": outside an
// itinerary's day line a dash joins a place to a heading as often as to another place, so a
// chain of stops is a route only when two of its stops are places the lists know; then its
// other stops are places too when no list knows them either ("Bodø – Svolvær"). A stop is the
// run of up to three capitalised words that touches the dash.
void Rules::tagDashedRoute(std::size_t a, std::size_t b) {
    const auto dash = [&](std::size_t k) { return spacedDash(gap(k)); };
    const auto stopWord = [&](std::size_t k) {
        const Word& w = words_[k];
        return w.capitalised && !w.allCaps && !w.hasDigit && !w.camel && w.letters >= 2 &&
               !isFunctionWord(w) && !isMonthOrDay(w) && !isTitle(w) &&
               (w.type == NameType::Place || usable(k));
    };
    const auto knownPlace = [&](std::size_t k) {
        const Word& w = words_[k];
        return w.type == NameType::Place ||
               (!w.decided && (w.flags & kPlaceFlags) && !isOrdinary(w));
    };
    const auto unknown = [&](std::size_t k) {
        const Word& w = words_[k];
        return !w.decided && !(w.flags & kTypeFlags) && !isOrdinary(w) && !nounShaped(w) &&
               w.letters >= 3;
    };
    bool any = false;
    for (std::size_t k = a; k < b && !any; ++k) any = dash(k);
    if (!any) return;
    struct Stop {
        std::size_t first, last;
    };
    for (std::size_t k = a; k < b; ++k) {
        if (!dash(k) || !stopWord(k)) continue;
        // The chain's first stop: the capitalised run that ends at the dash.
        std::size_t first = k;
        while (first > a && k - first < 2 && spaced(first - 1) && stopWord(first - 1)) --first;
        std::vector<Stop> stops{{first, k}};
        std::size_t at = k;
        while (at < b && dash(at) && stopWord(at + 1)) {
            std::size_t last = at + 1;
            while (last < b && last - at < 3 && spaced(last) && stopWord(last + 1)) ++last;
            stops.push_back({at + 1, last});
            at = last;
        }
        k = at;
        if (stops.size() < 2) continue;
        // Each stop is one place: all its words known places or all words no list knows
        // (the run before the dash may open with a heading's word: "Elron pilet Tallinn").
        std::size_t known = 0;
        bool clean = true;
        for (Stop& stop : stops) {
            bool allKnown = true;
            bool allUnknown = true;
            for (std::size_t w = stop.first; w <= stop.last; ++w) {
                allKnown = allKnown && knownPlace(w);
                allUnknown = allUnknown && unknown(w);
            }
            if (!allKnown && !allUnknown && &stop == &stops.front()) {
                // Keep only the known places that touch the dash.
                std::size_t f = stop.last;
                while (f > stop.first && knownPlace(f - 1)) --f;
                if (knownPlace(f)) {
                    stop.first = f;
                    allKnown = true;
                }
            }
            if (allKnown) {
                ++known;
            } else if (!allUnknown) {
                clean = false;
            }
        }
        if (!clean || known < 2) continue;
        for (const Stop& stop : stops) {
            for (std::size_t w = stop.first; w <= stop.last; ++w) {
                if (usable(w) || words_[w].type == NameType::Place) set(w, NameType::Place);
            }
        }
    }
}

// "K-MARKET KALLIO 9,85", "COUNTDOWN PONSONBY", "Chicken Republic Yaba has been delivered",
// "Mamak Corner Bangsar · Roti Canai": a shop's or a firm's name, then the branch's district or
// town, which card statements and receipts print and no list need know. The word must close
// the name: the amount, a separator, the line's end or lower-case text follows it, and it is
// written in the shop's own case. Not a word the lists know as a person's or a common word
// ("TESCO STORES", "Acme Ltd Kwame"), nor a product model ("Decathlon Rockrider 120").
void Rules::tagBranchTowns() {
    for (std::size_t i = 1; i < words_.size(); ++i) {
        const Word& w = words_[i];
        const Word& body = words_[i - 1];
        // A shop the lists know that no pass took, as statements print it ("NETTO VALBY").
        const bool listedShop = usable(i - 1) && body.allCaps && w.allCaps && !body.blocked &&
                                !body.hasDigit && body.letters >= 3 && (body.flags & kOrgFlags) &&
                                !(body.flags & (kNameFlags | kPlaceFlags)) && !isOrdinary(body);
        if ((!listedShop && (!body.decided || body.type != NameType::Organisation)) ||
            !spaced(i - 1) || !usable(i) || w.blocked || w.hasDigit || w.camel || w.letters < 3 ||
            !(w.capitalised || w.allCaps) || w.allCaps != body.allCaps) {
            continue;
        }
        if (isFunctionWord(w) || isMonthOrDay(w) || isTitle(w) || nounShaped(w) ||
            isOrgHead(w.key) || isOneOf(w.key, kLegalForms)) {
            continue;
        }
        const bool knownTown = (w.flags & kPlaceFlags) && !(w.flags & kLexKnownOrganisation);
        // In capitals a town that is also a common word stands where a branch does
        // ("DUNNES STORES CORK"); in mixed case it is the word ("Apple Music").
        if (isOrdinary(w) && !(knownTown && w.allCaps)) continue;
        // Brands name their products so in mixed case ("Toyota Hilux", "Philips Airfryer"):
        // there only a town the lists know; statements print shop and branch in capitals.
        if (!knownTown && ((w.flags & kTypeFlags) || !w.allCaps)) continue;
        bool closes = i + 1 >= words_.size();
        if (!closes) {
            const std::string_view g = gap(i);
            const Word& next = words_[i + 1];
            const std::string_view raw = text_.substr(next.begin, next.end - next.begin);
            const std::string_view after = text_.substr(next.end, 1);
            if (hasNewline(g) || (g.find_first_not_of(" \t") != std::string_view::npos &&
                                  g.find_first_of(" ,") != std::string_view::npos)) {
                closes = true;
            } else if (spaced(i) && next.hasDigit && next.letters == 0) {
                // An amount or a receipt's number, not a model's ("Pegasus 40").
                closes = raw.size() >= 3 || after == "," || after == "." || after == "/";
            } else if (spaced(i) && next.lower && !w.allCaps && !isOneOf(next.key, kLegalForms)) {
                closes = true;
            }
        }
        // "SAFEWAY ANCHORAGE AK 112.09": a state's code may follow the town.
        std::size_t last = i;
        if (!closes && spaced(i) && words_[i + 1].allCaps && words_[i + 1].letters == 2 &&
            usable(i + 1) && isOneOf(text_.substr(words_[i + 1].begin, 2), kStateCodes) &&
            (i + 2 >= words_.size() || !spaced(i + 1) || words_[i + 2].hasDigit)) {
            closes = true;
            last = i + 1;
        }
        if (!closes) continue;
        if (listedShop) set(i - 1, NameType::Organisation);
        for (std::size_t k = i; k <= last; ++k) set(k, NameType::Place);
    }
}

// "Andheri West", "Bangsar South", "Johar Town", "Namche Bazaar", "durban north": a district
// named by its town or area and a word of where in it, which lists of towns seldom hold. The
// word joins a place already found, in the place's own case; not where a body's head follows
// ("Dublin City Council", "Kampala North Hall"), nor "City" or "Town" before another name
// ("Moscow City Duma") or in a match's line ("Stoke City 2").
void Rules::tagDistrictHeads() {
    // Not "Estates", "Park" or "Gardens": firms of houses and of land are named so as often.
    static constexpr char kDistrictHeads[][9] = {"west",  "east",   "north",   "south", "central",
                                                 "town",  "city",   "bazaar",  "bazar", "phase",
                                                 "nagar", "colony", "terminus"};
    for (std::size_t i = 1; i < words_.size(); ++i) {
        const Word& w = words_[i];
        const Word& place = words_[i - 1];
        if (!usable(i) || w.blocked || !spaced(i - 1) || !isOneOf(w.key, kDistrictHeads)) continue;
        // The district's own name may be one no list knows ("Tsavo East", "Andheri West"):
        // then the pair must close its phrase, as a name of several words would go on.
        const bool unknownName = usable(i - 1) && place.capitalised && !place.allCaps &&
                                 !place.camel && !place.blocked && place.letters >= 4 &&
                                 !(place.flags & kTypeFlags) && !isOrdinary(place) &&
                                 !nounShaped(place) && !isFunctionWord(place) &&
                                 !isMonthOrDay(place) && !isTitle(place);
        if (!unknownName && (!place.decided || place.type != NameType::Place)) continue;
        // "Meeting with Kanye West", "by Adam West": after words that bring in people the
        // unknown word is a given name, the head word a surname.
        if (unknownName && i >= 2 && spaced(i - 2) && words_[i - 2].lower &&
            (words_[i - 2].key == "with" || words_[i - 2].key == "by" ||
             words_[i - 2].key == "and" || words_[i - 2].key == "feat" ||
             words_[i - 2].key == "ft")) {
            continue;
        }
        if (unknownName && i + 1 < words_.size() && spaced(i) && shaped(words_[i + 1])) continue;
        const bool sameCase =
            (w.capitalised && !w.allCaps && place.capitalised && !place.allCaps) ||
            (w.lower && place.lower) || (w.allCaps && place.allCaps);
        // "Kathmandu Metropolitan City": the word before must be a name, not a common word.
        if (!sameCase || place.hasDigit || isOrdinary(place)) continue;
        // A country has towns, not quarters ("Kenya North" is a region's office).
        if (place.flags & kLexCountry) continue;
        if (i + 1 < words_.size() && spaced(i)) {
            const Word& next = words_[i + 1];
            if (isOrgHead(next.key) || next.key == "hall" || next.key == "county" ||
                next.key == "administration" || next.key == "government" || next.key == "fc" ||
                next.key == "v" || next.key == "vs" ||
                ((w.key == "city" || w.key == "town") &&
                 ((next.hasDigit && next.letters == 0) || shaped(next)))) {
                continue;
            }
        }
        if (i >= 2 && words_[i - 2].hasDigit && words_[i - 2].letters == 0 && spaced(i - 2) &&
            (w.key == "city" || w.key == "town")) {
            continue;
        }
        if (unknownName) set(i - 1, NameType::Place);
        set(i, NameType::Place);
    }
}

// Dishes and goods named after a place: "Peking Duck", "Kobe beef", "Black Forest gateau",
// "Manila envelopes", "Chicken Kiev". The place names the kind, not where the text happens. A
// preposition of place before it ("in Darjeeling tea gardens") or a shop, a market or a name
// after the goods ("Lagos cake shop") keeps the place.
void Rules::untagPlacesNamingThings() {
    static constexpr char kGoods[][10] = {
        "cake",     "cakes",     "gateau",   "pizza",    "waffles",  "waffle",  "plum",  "plums",
        "envelope", "envelopes", "folder",   "folders",  "potatoes", "sprouts", "beef",  "duck",
        "chicken",  "coffee",    "tea",      "noodles",  "sauce",    "cheese",  "ham",   "sausage",
        "salad",    "pie",       "buns",     "curry",    "stew",     "pudding", "fudge", "toffee",
        "biscuits", "mustard",   "mocha",    "blend",    "roast",    "beans",   "dress", "boots",
        "rug",      "hat",       "sweater",  "plates",   "chip",     "kola",    "cola",  "gin",
        "rum",      "lager",     "sandwich", "sponge",   "bun",      "apples",  "toast", "wings",
        "bacon",    "fries",     "roll",     "omelette", "crown",    "cinnamon"};
    static constexpr char kGoodsPlaces[][11] = {"shop",    "shops",      "store",   "stores",
                                                "market",  "bakery",     "factory", "farm",
                                                "company", "restaurant", "house",   "stall"};
    for (std::size_t i = 0; i + 1 < words_.size(); ++i) {
        const Word& goods = words_[i + 1];
        if (!spaced(i) || words_[i].type != NameType::Place || goods.hasDigit ||
            !isOneOf(goods.key, kGoods) || (goods.decided && goods.type != NameType::None)) {
            continue;
        }
        if (i + 2 < words_.size() && spaced(i + 1) &&
            (words_[i + 2].type != NameType::None || isOneOf(words_[i + 2].key, kGoodsPlaces))) {
            continue;
        }
        // "Lake Como cake" is rare; a place of several words goes whole ("Black Forest").
        std::size_t first = i;
        while (first > 0 && spaced(first - 1) && words_[first - 1].type == NameType::Place) --first;
        // "Trip to Kenya: tea estates" has a separator; "in Darjeeling tea gardens" keeps
        // the town after a preposition of place.
        if (first > 0 && spaced(first - 1) && words_[first - 1].lower &&
            isOneOf(words_[first - 1].key, kPlacePrepositions)) {
            continue;
        }
        for (std::size_t k = first; k <= i; ++k) set(k, NameType::None);
    }
    // The dish before its place: "Chicken Kiev".
    for (std::size_t i = 1; i < words_.size(); ++i) {
        if (words_[i].type == NameType::Place && !words_[i].hasDigit && spaced(i - 1) &&
            words_[i - 1].key == "chicken" && words_[i - 1].type != NameType::Place &&
            (i + 1 >= words_.size() || words_[i + 1].type == NameType::None)) {
            set(i, NameType::None);
        }
    }
}

// "eilidh macleod wedding photos oban", "residence permit maastricht 2024": a lower-case file
// name closes with where its paper or its photos are from, after the words of what it is. The
// town ends the line, or only numbers and months follow it; a name before it that is no
// common word would make it a person's ("cv anna lund"; "bill" is both).
bool Rules::closesFileName(std::size_t i) const {
    const Word& w = words_[i];
    if (i == 0 || !spaced(i - 1) || words_[i - 1].line != w.line || !words_[i - 1].lower ||
        ((words_[i - 1].flags & kNameFlags) && !isOrdinary(words_[i - 1])) ||
        words_[i - 1].hasDigit) {
        return false;
    }
    for (std::size_t k = i + 1; k < words_.size() && words_[k].line == w.line; ++k) {
        if (!words_[k].hasDigit && !isMonthOrDay(words_[k])) return false;
    }
    return true;
}

// "Venue: City Hall, Accra", "Location: Observatory Community Hall": a place's value of common
// words names a room ("Conference Room B") unless a building's word closes it; a town's hall, a
// centre or a stadium is somewhere a reader could go. The run ends at a comma or the value's end
// and holds two to four capitalised words.
bool Rules::namesBuilding(std::size_t a, std::size_t b) const {
    static constexpr char kBuildingHeads[][9] = {"hall",  "centre",  "center",  "house",
                                                 "arena", "stadium", "theatre", "theater"};
    std::size_t end = a;
    while (end < b && spaced(end) && words_[end + 1].line == words_[a].line) ++end;
    if (end == a || end - a > 3) return false;
    for (std::size_t k = a; k <= end; ++k) {
        if (!words_[k].capitalised || words_[k].hasDigit || words_[k].blocked) return false;
    }
    return isOneOf(words_[end].key, kBuildingHeads) &&
           (end == b || gap(end).find(',') != std::string_view::npos);
}

// "Nationwide House, Pipers Way, Swindon", "The Coach House, Church Lane, Little Missenden",
// "Civic Offices, Wood Quay, Dublin 8": a line of an address is a chain of parts between commas,
// the building, the street, the district and the town, and most of them are names no list
// knows. A line is read so when a part closes with a street's or a building's word and another
// part is a street, a building or a place the lists know; its parts of capitalised names are
// places then. Words a rule has already given to a person or a body end the reading, and a
// part of common words alone ("Finance Director") is none of the address's.
void Rules::tagAddressLines() {
    static constexpr char kBuildingWords[][11] = {"house",  "court",      "offices",  "building",
                                                  "tower",  "towers",     "mansions", "lodge",
                                                  "centre", "apartments", "hall",     "cottage"};
    struct Part {
        std::size_t begin;
        std::size_t end;  // one past the last word
    };
    for (std::size_t from = 0; from < words_.size();) {
        std::size_t to = from;
        while (to + 1 < words_.size() && words_[to + 1].line == words_[from].line) ++to;
        const std::size_t lineBegin = from;
        from = to + 1;
        std::vector<Part> parts;
        bool plain = true;
        std::size_t begin = lineBegin;
        for (std::size_t k = lineBegin; k <= to && plain; ++k) {
            if (k == to) {
                parts.push_back({begin, k + 1});
                break;
            }
            const std::string_view g = gap(k);
            if (g == ", ") {
                parts.push_back({begin, k + 1});
                begin = k + 1;
            } else if (!joined(k)) {
                plain = false;
            }
        }
        if (!plain || parts.size() < 3) continue;
        const auto lastName = [&](const Part& p) -> const Word* {
            for (std::size_t k = p.end; k > p.begin; --k) {
                if (!words_[k - 1].hasDigit) return &words_[k - 1];
            }
            return nullptr;
        };
        int streets = 0;
        int evidence = 0;
        for (const Part& p : parts) {
            const Word* last = lastName(p);
            if (last == nullptr || !last->capitalised) continue;
            if (isOneOf(last->key, kStreetSuffixes) || isOneOf(last->key, kBuildingWords)) {
                ++streets;
                ++evidence;
            } else if ((last->flags & kPlaceFlags) ||
                       (last->decided && last->type == NameType::Place)) {
                ++evidence;
            }
        }
        if (streets == 0 || evidence < 2) continue;
        for (const Part& p : parts) {
            const Word* last = lastName(p);
            if (last == nullptr) continue;
            const bool headed = last->capitalised && (isOneOf(last->key, kStreetSuffixes) ||
                                                      isOneOf(last->key, kBuildingWords));
            bool names = true;
            bool unknown = false;
            std::size_t count = 0;
            for (std::size_t k = p.begin; k < p.end && names; ++k) {
                const Word& w = words_[k];
                if (w.hasDigit) continue;
                ++count;
                if (w.blocked ||
                    (w.decided && w.type != NameType::Place && w.type != NameType::None))
                    names = false;
                else if (!w.capitalised && !(w.lower && w.letters <= 3 && k > p.begin))
                    names = false;
                else if ((!isOrdinary(w) && !isFunctionWord(w)) || (w.flags & kPlaceFlags))
                    unknown = true;
            }
            if (!names || count == 0 || count > 4 || !(headed || unknown)) continue;
            // A word an earlier rule judged and left without a kind is the address's too; one it
            // blocked ended the part above.
            for (std::size_t k = p.begin; k < p.end; ++k) {
                const Word& w = words_[k];
                if (!w.hasDigit && (!w.decided || w.type == NameType::None))
                    set(k, NameType::Place);
            }
        }
    }
}

// "Richmond BC", "Kingston ON 8.75", "Kedron QLD 4031", "Trois-Rivières QC G9A 2J5": a state's or
// a province's code after its town without the comma, where the address ends with it or its
// postcode follows. Codes that are words ("IN", "ON", "OR", "ME") are read so only then, and a
// year after one is no postcode ("LONDON IN 2025").
void Rules::tagRegionCodes() {
    static constexpr char kAustralianStates[][4] = {"NSW", "VIC", "QLD", "SA", "TAS", "ACT"};
    for (std::size_t i = 1; i < words_.size(); ++i) {
        Word& w = words_[i];
        if (w.decided || w.blocked || w.letters > 3 || !spaced(i - 1) ||
            words_[i - 1].type != NameType::Place) {
            continue;
        }
        const std::string_view raw = text_.substr(w.begin, w.end - w.begin);
        // "Stockholm C → Göteborg C", "Oslo S – Lillehammer", "København H": the letter of a
        // Nordic town's main station, which tickets print after the town. It ends the stop.
        // An initial ("del Norte S. de R.L.") is none.
        if (raw == "C" || raw == "H" || raw == "S") {
            if (i + 1 == words_.size() || words_[i + 1].line != w.line || words_[i + 1].hasDigit ||
                (!gap(i).starts_with(".") &&
                 gap(i).find_first_not_of(" ") != std::string_view::npos)) {
                set(i, NameType::Place);
            }
            continue;
        }
        if (!w.allCaps || (!isOneOf(raw, kStateCodes) && !isOneOf(raw, kAustralianStates)))
            continue;
        bool closes = i + 1 == words_.size() || words_[i + 1].line != w.line || !spaced(i);
        if (!closes) {
            const Word& next = words_[i + 1];
            const std::string_view digits = text_.substr(next.begin, next.end - next.begin);
            const bool year =
                digits.size() == 4 && (digits.starts_with("19") || digits.starts_with("20"));
            closes = next.hasDigit && !year;
        }
        if (closes) set(i, NameType::Place);
    }
}

}  // namespace names::tagger

namespace names::tagger {

namespace {

// The words that open an address's first part with a number: the flat, the unit, the plot, the
// block, the floor, the post box ("Flat 3B, Lakshmi Apartments", "Plot 22, Ahmadu Bello Way",
// "P.O. Box 2202, Accra", "Private Bag 154, Gaborone", "Lot 14 Blk 3"), and in other languages
// the village's number of a Thai address ("Moo 5"), the Filipino ward's ("Purok 3"), the German
// post box, the Spanish and Portuguese flat, the Indonesian block.
constexpr char kAddressUnits[][9] = {"apt",   "bag",   "blk",      "block", "box",   "flat",
                                     "level", "lot",   "plot",     "suite", "house", "unit",
                                     "moo",   "purok", "postfach", "apto",  "depto", "blok"};

}  // namespace

bool Rules::knownPlace(std::size_t k) const {
    const Word& w = words_[k];
    if (w.decided) return w.type == NameType::Place;
    // A town that is also a common word ("Car", "Reading") needs a rule to say which.
    return shaped(w) && !w.blocked && (w.flags & kPlaceFlags) && !(w.flags & kLexGiven) &&
           !isOrdinary(w);
}

bool Rules::placeFollows(std::size_t from, std::size_t lines) const {
    std::size_t seen = 0;
    for (std::size_t k = from; k < words_.size() && seen < 10; ++k, ++seen) {
        if (words_[k].line > words_[from].line + lines) break;
        if (knownPlace(k)) return true;
        if (looksLikePostcode(k)) return true;
        if (words_[k].decided && words_[k].type == NameType::Person) break;
    }
    return false;
}

void Rules::tagAddressUnits() {
    for (std::size_t i = 0; i + 1 < words_.size(); ++i) {
        const Word& w = words_[i];
        if (!w.capitalised || w.blocked || w.hasDigit || !isOneOf(w.key, kAddressUnits)) continue;
        // The words that make the unit's name: "P.O. Box", "PO Box", "Private Bag", "House No.".
        std::size_t start = i;
        if (w.key == "box") {
            if (i >= 1 && words_[i - 1].key == "po" && spaced(i - 1)) {
                start = i - 1;
            } else if (i >= 2 && words_[i - 1].key == "o" && words_[i - 2].key == "p" &&
                       joined(i - 2) && joined(i - 1)) {
                start = i - 2;
            } else {
                continue;
            }
        } else if (w.key == "bag") {
            if (i == 0 || words_[i - 1].key != "private" || !spaced(i - 1)) continue;
            start = i - 1;
        }
        std::size_t n = i;
        // "House No. 14", "Unit No 4".
        if (spaced(n) && (words_[n + 1].key == "no" || words_[n + 1].key == "nr")) {
            ++n;
        } else if (w.key == "house") {
            continue;
        }
        if (n + 1 >= words_.size() || !words_[n + 1].hasDigit) continue;
        const std::string_view g = gap(n);
        if (!(spaced(n) || g == ". " || g == " #")) continue;
        ++n;
        const std::string_view number =
            text_.substr(words_[n].begin, words_[n].end - words_[n].begin);
        if (number.size() > 6 || words_[n].letters > 1) continue;
        // The unit opens its line or its part of it, or follows a preposition ("noise at Flat
        // 6, 21 Marlow Court"): not "Marketing Unit 4" or "Level 2 certificate".
        // "88/14 Moo 5": the house's number may stand before the village's.
        const bool opens = start == 0 || words_[start].lineStart || !spaced(start - 1) ||
                           (words_[start - 1].lower && isFunctionWord(words_[start - 1])) ||
                           (words_[start - 1].hasDigit && words_[start - 1].letters == 0);
        if (!opens) continue;
        // The address goes on after the number, past a comma or onto the next line, to a place
        // or a postcode.
        const std::string_view after = n + 1 < words_.size() ? gap(n) : std::string_view{};
        // A comma without its space is a CSV cell's ("Suite 101,1,1200").
        if (!(after.starts_with(", ") || hasNewline(after) ||
              (spaced(n) && (words_[n + 1].capitalised || words_[n + 1].allCaps)))) {
            continue;
        }
        if (!placeFollows(n + 1, 2)) continue;
        for (std::size_t k = start; k <= i; ++k) {
            if (usable(k)) set(k, NameType::Place);
        }
        if (n > i + 1 && usable(i + 1)) set(i + 1, NameType::Place);
    }
}

// "Masarykova 14 Třebíč", "Vinohradská 48, 120 00 Praha 2", "Innrain 48 | 6020 Innsbruck",
// "Pärnu Rüütli 40": a street named by a name alone, as Central European and Alpine addresses
// write it, told by its house number and the postcode or the town after it. The word opens its
// line or its part of the line, or follows its town; no list knows it as a common word or a
// body's, and no rule has taken it.
void Rules::tagNumberedStreets() {
    for (std::size_t i = 0; i + 1 < words_.size(); ++i) {
        const Word& w = words_[i];
        if (!usable(i) || w.blocked || !w.capitalised || w.allCaps || w.camel || w.hasDigit ||
            w.letters < 4 || isOrdinary(w) || (w.flags & (kOrgFlags | kLexGiven)) ||
            isFunctionWord(w) || isMonthOrDay(w) || isTitle(w) || !spaced(i)) {
            continue;
        }
        const Word& n = words_[i + 1];
        const std::string_view number = text_.substr(n.begin, n.end - n.begin);
        // A house number's letter is a capital ("12B"); "250g" is a weight.
        if (!n.hasDigit || n.letters > 1 || number.size() > 4 ||
            (n.letters == 1 && !std::isupper(static_cast<unsigned char>(number.back())))) {
            continue;
        }
        // "Pärnu Rüütli 40": the town before the street, written as a name (a code such as
        // "ID" before "Pelanggan 5321" is no town), and a short house number closing the line.
        const bool afterTown = i > 0 && spaced(i - 1) && !words_[i - 1].allCaps &&
                               knownPlace(i - 1) && number.size() <= 3;
        const bool opens = i == 0 || w.lineStart || gap(i - 1).starts_with(",");
        if (!opens && !afterTown) continue;
        // After the number: the postcode, its parts ("120 00"), then the town; or the line's end
        // after the town.
        std::size_t k = i + 2;
        bool address = false;
        if (k >= words_.size() || hasNewline(gap(i + 1))) address = afterTown;
        for (std::size_t parts = 0; k < words_.size() && parts < 3 && !address; ++k, ++parts) {
            const std::string_view before = gap(k - 1);
            if (!(spaced(k - 1) || before.starts_with(",") || hasNewline(before))) break;
            if (looksLikePostcode(k) || knownPlace(k)) {
                address = true;
            } else if (!(words_[k].hasDigit && words_[k].letters == 0)) {
                break;
            }
        }
        // A word numbered again elsewhere in the text counts a series ("Giorno 1 Palermo –
        // Giorno 2 Cefalù", "Gleis 4 … Gleis 7"), as a street is named once.
        for (std::size_t j = 0; address && j + 1 < words_.size(); ++j) {
            address = j == i || words_[j].key != w.key || !words_[j + 1].hasDigit;
        }
        if (address) set(i, NameType::Place);
    }
}

}  // namespace names::tagger

namespace names::tagger {

namespace {

// The words of a file name that say what it holds, before the place it is from: "kplc token
// receipt kitengela", "wedding photos oban", "ceylon electricity board account nugegoda".
constexpr char kFileContents[][10] = {"account", "bill",  "photos",    "photo",  "pics",
                                      "receipt", "snaps", "statement", "videos", "pictures"};

}  // namespace

bool Rules::fileNameLine(std::size_t i) const {
    if (lines_[words_[i].line].lowercase) return true;
    // "IMG 4471 cape coast castle", "DSC 0192 lake bunyonyi": a camera's prefix in capitals.
    bool prefix = false;
    for (std::size_t k = i; k-- > 0 && words_[k].line == words_[i].line;) {
        if (words_[k].lower || words_[k].hasDigit) continue;
        if (prefix || !words_[k].allCaps || words_[k].letters > 4 || !words_[k].lineStart)
            return false;
        prefix = true;
    }
    for (std::size_t k = i + 1; k < words_.size() && words_[k].line == words_[i].line; ++k) {
        if (!words_[k].lower && !words_[k].hasDigit) return false;
    }
    return prefix;
}

// Places in a file name, where case tells nothing: a lake, a mountain or a river named after
// its feature's word ("loch lomond", "lake tekapo"), and the town a paper or a photo is from
// when it closes the name, whether or not a list knows it ("kplc token receipt kitengela").
void Rules::tagFileNamePlaces() {
    for (std::size_t i = 0; i + 1 < words_.size(); ++i) {
        const Word& w = words_[i];
        if (!w.lower || w.blocked || !spaced(i)) continue;
        const bool opener = isOneOf(w.key, kPlaceOpeners);
        const bool contents = isOneOf(w.key, kFileContents);
        if (!opener && !contents) continue;
        const Word& name = words_[i + 1];
        if (!usable(i + 1) || !name.lower || name.blocked || name.letters < 3 || isOrdinary(name) ||
            isFunctionWord(name) || isMonthOrDay(name) || (name.flags & (kNameFlags | kOrgFlags)) ||
            !fileNameLine(i)) {
            continue;
        }
        if (opener) {
            if (usable(i)) set(i, NameType::Place);
            set(i + 1, NameType::Place);
            ++i;
            continue;
        }
        if (name.letters < 4) continue;
        bool closes = true;
        for (std::size_t k = i + 2; k < words_.size() && words_[k].line == w.line; ++k) {
            closes = closes && (words_[k].hasDigit || isMonthOrDay(words_[k]));
        }
        if (closes) set(i + 1, NameType::Place);
    }
}

}  // namespace names::tagger

namespace names::tagger {

namespace {

// Keys of records that hold a place: "city = 'Leeuwarden'", "city=\"Utrecht\"", "\"town\":
// \"Kumasi\"".
// Not "state" nor "location", which code uses as often for a status ("Pending") or a kind of
// place ("Remote").
constexpr char kPlaceKeys[][13] = {"city",     "town",     "country",      "region", "village",
                                   "province", "district", "municipality", "county", "suburb"};

// A station's word after its town, in the languages whose tickets print it so: "Hamburg Hbf",
// "Praha hl.n.", "Przemyśl Główny", "Tallinn Balti jaam", "Zagreb Glavni kolodvor", "Budapest
// Keleti pályaudvar", "Milano Centrale", "Utrecht Centraal", "Roma Termini".
constexpr char kStationWords[][11] = {"hbf",  "glowny",   "glowna",     "centrale", "centraal",
                                      "jaam", "kolodvor", "palyaudvar", "termini",  "nadrazi",
                                      "gara", "stanica",  "sentral"};

}  // namespace

// A place's value in code and records: the quoted value of a key that names a place, whatever
// the line's code has blocked ("WHERE city = 'Leeuwarden'", "User(city=\"Kumasi\")"). The value
// is up to three capitalised words inside the quotes.
void Rules::tagCodeValuePlaces() {
    for (std::size_t i = 0; i + 1 < words_.size(); ++i) {
        const Word& key = words_[i];
        if (!key.lower || !isOneOf(key.key, kPlaceKeys)) continue;
        // A query's condition names what is searched for, not a record's place: "WHERE country
        // = 'Germany'".
        if (i > 0 && (words_[i - 1].key == "where" || words_[i - 1].key == "and" ||
                      words_[i - 1].key == "or")) {
            continue;
        }
        const std::string_view g = gap(i);
        if (g.size() > 6 || g.find_first_of("=:") == std::string_view::npos ||
            g.find_first_not_of(" =:'\"") != std::string_view::npos ||
            (g.back() != '\'' && g.back() != '"')) {
            continue;
        }
        const char quote = g.back();
        std::size_t last = i + 1;
        while (last - i < 3 && last + 1 < words_.size() && spaced(last) &&
               words_[last + 1].capitalised) {
            ++last;
        }
        if (last + 1 < words_.size() && !gap(last).starts_with(quote)) continue;
        bool names = true;
        for (std::size_t k = i + 1; k <= last; ++k) {
            const Word& w = words_[k];
            // Code blocks its words from the other passes; the key says what this one is.
            names = names && w.capitalised && !w.allCaps && !w.hasDigit && !w.camel &&
                    (w.type == NameType::Place || !w.decided || w.blocked);
        }
        if (!names) continue;
        for (std::size_t k = i + 1; k <= last; ++k) set(k, NameType::Place);
        i = last;
    }
}

// "Praha hl.n.", "Bratislava hl.st.", "Przemyśl Główny", "Zagreb Autobusni kolodvor": a station
// named by its town and the station's word, with one capitalised word of which station between
// them.
void Rules::tagStationsAfterTowns() {
    for (std::size_t i = 0; i + 1 < words_.size(); ++i) {
        if (!knownPlace(i) || words_[i].blocked || !spaced(i)) continue;
        std::size_t k = i + 1;
        // The Czech and Slovak main station, "hl.n." and "hl.st.".
        if (words_[k].key == "hl" && k + 1 < words_.size() && gap(k) == "." &&
            (words_[k + 1].key == "n" || words_[k + 1].key == "st")) {
            if (usable(i)) set(i, NameType::Place);
            set(k, NameType::Place);
            set(k + 1, NameType::Place);
            continue;
        }
        if (words_[k].capitalised && !isOneOf(words_[k].key, kStationWords) && spaced(k) &&
            k + 1 < words_.size() && words_[k + 1].lower) {
            ++k;
        }
        const Word& s = words_[k];
        if (!usable(k) || s.blocked || s.hasDigit || !isOneOf(s.key, kStationWords)) continue;
        // "Balti jaam", "Autobusni kolodvor": the word between is capitalised, the station's word
        // after it in lower case.
        if (k > i + 1 && (!usable(i + 1) || isOrdinary(words_[i + 1]))) continue;
        if (usable(i)) set(i, NameType::Place);
        for (std::size_t m = i + 1; m <= k; ++m) set(m, NameType::Place);
        i = k;
    }
}

}  // namespace names::tagger
