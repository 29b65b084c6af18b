#include "names/ner_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "names/ner_lexicon.h"
#include "names/ner_rule_lists.h"
#include "names/ner_rule_passes.h"

namespace names::tagger {

void applyRules(Document& document) { Rules(document).run(); }

void Rules::run() {
    blockSalutations();
    tagPhrases();
    // The pass of scripts without capitals lives apart; Latin text never calls it.
    for (const Word& w : words_) {
        if (w.caseless > 0) {
            tagCaselessWords();
            break;
        }
    }
    tagMailDomainOwners();
    tagBodiesByKind();
    tagOrganisationOpeners();
    tagLowerCaseBodies();
    tagOrganisationStructure();
    tagSeatsBeforeBodies();
    tagTeams();
    tagClubAbbreviations();
    tagBodiesOfCountries();
    tagStreetAddresses();
    tagPlacePatterns();
    tagFields();
    tagIssuer();
    tagAmpersandFirms();
    tagPaperOwners();
    tagAfterTitlesAndSignOffs();
    tagSlashedNames();
    tagVietnameseNames();
    tagPersonPairs();
    tagIssuerAbove();
    tagIssuerBeforePaper();
    tagMailSenders();
    tagBodiesByContext();
    tagPlaceContext();
    tagAddressLines();
    tagAddressUnits();
    tagNumberedStreets();
    tagRouteStops();
    tagUnknownNames();
    tagSingleWords();
    tagFileNamePlaces();
    tagCodeValuePlaces();
    tagStationsAfterTowns();
    tagBodyColumns();
    tagNationalBranches();
    tagBranchTowns();
    tagDistrictHeads();
    tagRegionCodes();
    tagNamesInBodies();
    tagPlacesTakenForPersons();
    tagPlacesAfterPersons();
    untagListItems();
    untagCodeRows();
    untagForeignWords();
    untagThingColumns();
    untagPets();
    untagFeasts();
    untagCarModels();
    tagListedGivenNames();
    tagInitials();
    tagOtherMentions();
    untagPlacesNamingThings();
}

std::vector<std::size_t> Rules::csvColumns() const {
    if (words_.empty() || lines_.size() < 3) return {};
    // A CSV export: its header's words are blocked by the structure pass.
    for (std::size_t k = 0; k < words_.size() && words_[k].line == 0; ++k) {
        if (!words_[k].blocked) return {};
    }
    if (text_.substr(0, text_.find('\n')).find(',') == std::string_view::npos) return {};
    // The unquoted commas before each word on its line.
    std::vector<std::size_t> column(words_.size(), 0);
    std::size_t commas = 0;
    bool quoted = false;
    std::size_t p = 0;
    for (std::size_t k = 0; k < words_.size(); ++k) {
        for (; p < words_[k].begin; ++p) {
            if (text_[p] == '\n') {
                commas = 0;
                quoted = false;
            } else if (text_[p] == '"') {
                quoted = !quoted;
            } else if (text_[p] == ',' && !quoted) {
                ++commas;
            }
        }
        column[k] = commas;
    }
    return column;
}

void Rules::tagFields() {
    for (std::size_t i = 0; i < words_.size(); ++i) {
        if (words_[i].speaker && !words_[i].decided) set(i, NameType::Person);
    }
    for (std::size_t a = 0; a < words_.size();) {
        if (words_[a].field == FieldKind::None) {
            ++a;
            continue;
        }
        std::size_t b = a;
        while (b + 1 < words_.size() && words_[b + 1].fieldId == words_[a].fieldId) ++b;
        if (words_[a].field == FieldKind::People) {
            std::size_t from = a;
            for (std::size_t k = a; k <= b; ++k) {
                if (k == b || gap(k).find_first_of(",;(") != std::string_view::npos) {
                    tagField(from, k, FieldKind::Person);
                    from = k + 1;
                }
            }
        } else {
            tagField(a, b, words_[a].field);
        }
        a = b + 1;
    }
}

void Rules::tagField(std::size_t a, std::size_t b, FieldKind kind) {
    if (kind == FieldKind::Role) {
        // "Customer: Globex" names no person; "Customer: Maria Lopez" and "Cashier: Linnea" do.
        std::size_t words = 0;
        bool known = false;
        for (std::size_t k = a; k <= b; ++k) {
            if (words_[k].letters == 0 || isTitle(words_[k])) continue;
            ++words;
            known = known || (words_[k].flags & (kLexGiven | kLexSurname)) != 0;
        }
        if (!known && words < 2) return;
        kind = FieldKind::Person;
    }
    // Titles ("Mme", "M. Rousseau") open a name without being part of it.
    while (a <= b &&
           (isTitle(words_[a]) || (words_[a].key == "m" && a < b && gap(a).starts_with(".")))) {
        ++a;
    }
    if (a > b) return;
    if (kind == FieldKind::Person) {
        // "ThinkPad X1 Carbon" under "name" is a product, not a person.
        for (std::size_t k = a; k <= b; ++k) {
            if (words_[k].camel || (words_[k].hasDigit && words_[k].letters > 0)) return;
        }
    }
    // "Location: Room Fjord, 3rd floor", "Location: Conference Room B": a place's value that
    // opens with a common word no list knows as a place names a room or a building; a place
    // may follow after a comma ("Head Office, Nairobi").
    if (kind == FieldKind::Place && isOrdinary(words_[a]) && !(words_[a].flags & kPlaceFlags) &&
        !isOneOf(words_[a].key, kPlaceOpeners) && !isOneOf(words_[a].key, kCompassPoints) &&
        !namesBuilding(a, b)) {
        while (a <= b && (a == b || gap(a).find(',') == std::string_view::npos)) ++a;
        ++a;
        if (a > b) return;
    }
    std::size_t shapedFrom = a;
    // "van den Berg": particles before the family name.
    while (kind == FieldKind::Person && shapedFrom < b && isParticle(shapedFrom) &&
           words_[shapedFrom].lower) {
        ++shapedFrom;
    }
    const Word& first = words_[shapedFrom];
    // "Województwo: małopolskie": a place's value alone in lower case, as some languages write
    // their regions, was not looked up with the text's other lower-case words.
    if (kind == FieldKind::Place && a == b && first.lower && !first.decided && !first.blocked &&
        !first.hasDigit && first.letters >= 4 && !lines_[first.line].lowercase) {
        const std::uint16_t flags = lexiconFlags(first.key);
        if ((flags & kPlaceFlags) && !(flags & kWordFlags)) set(a, NameType::Place);
        return;
    }
    if (kind != FieldKind::Address && !shaped(first) && !first.decided) return;
    std::size_t taken = 0;
    for (std::size_t k = a; k <= b && taken < 6; ++k) {
        Word& w = words_[k];
        if (k > a) {
            const std::string_view g = gap(k - 1);
            if (g.find_first_of("(|;") != std::string_view::npos) break;
            // "Deutsche Bank AG, Frankfurt am Main": the place after the body; "Carlos
            // Mendoza, Guadalajara": after a whole name ("Özdemir, Cem" is one).
            if (g.find(',') != std::string_view::npos &&
                ((kind == FieldKind::Organisation && !isOneOf(w.key, kLegalForms)) ||
                 (kind == FieldKind::Person && taken >= 2))) {
                break;
            }
        }
        if (w.blocked) break;
        if (w.hasDigit || w.letters == 0) {
            if (kind == FieldKind::Person || kind == FieldKind::Organisation) break;
            continue;
        }
        ++taken;
        // "NG" under "Country": a code, not a name.
        if (kind == FieldKind::Place && w.allCaps && w.letters <= 2 && !(w.flags & kLexCountry)) {
            continue;
        }
        switch (kind) {
            case FieldKind::Person:
                if (isTitle(w)) continue;
                // Lower-case words are not looked up where the line has capitals: there
                // any of them but a particle ends the name ("Present: Finance team").
                if (w.lower && !lines_[w.line].lowercase && !isParticle(k)) return;
                // "Plumber Dave", "Mum": a common word that no name list holds is no name.
                if (isOrdinary(w) && !(w.flags & kNameFlags) && !isParticle(k)) continue;
                if (!w.decided) set(k, NameType::Person);
                break;
            case FieldKind::Organisation:
                set(k, NameType::Organisation);
                break;
            case FieldKind::Place:
            case FieldKind::Address:
                // "Location: Remote", "Country: Other": a common word alone that no list
                // knows as a place ("El Alto" is one).
                if (kind == FieldKind::Place && a == b &&
                    ((isOrdinary(w) && !(w.flags & kPlaceFlags)) ||
                     isOneOf(w.key, kCompassPoints))) {
                    continue;
                }
                // "Location: Lisbon office": where the line has capitals, a lower-case word
                // ends the place unless it joins two parts of its name ("Frankfurt am Main").
                if (kind == FieldKind::Place && w.lower && !lines_[w.line].lowercase &&
                    !(k < b && spaced(k) && words_[k + 1].capitalised)) {
                    return;
                }
                if (!w.decided || w.type == NameType::Person || w.type == NameType::None)
                    set(k, NameType::Place);
                break;
            case FieldKind::People:
            case FieldKind::Role:
            case FieldKind::None:
            case FieldKind::Thing:
                break;
        }
    }
}

NameType Rules::phraseType(std::uint16_t flags) const {
    if (flags & kLexKnownOrganisation) return NameType::Organisation;
    if (flags & kLexMajorPlace) return NameType::Place;
    if (flags & kLexOrganisation) return NameType::Organisation;
    if (flags & kLexPlace) return NameType::Place;
    if (flags & kNameFlags) return NameType::Person;
    return NameType::None;
}

void Rules::tagPhrases() {
    for (std::size_t i = 0; i < words_.size(); ++i) {
        if (!usable(i) || !(words_[i].flags & kLexPhraseStart)) continue;
        std::string key = words_[i].key;
        std::size_t last = i;
        std::size_t bestEnd = i;
        std::uint16_t bestFlags = 0;
        std::size_t thingEnd = i;
        bool allFrequent = isFrequent(words_[i]);
        bool bestAllFrequent = false;
        while (last + 1 < words_.size() && last + 1 - i < kLongestPhraseWords && joined(last) &&
               usable(last + 1)) {
            ++last;
            key += ' ';
            key += words_[last].key;
            allFrequent = allFrequent && (isFrequent(words_[last]) || words_[last].letters < 2);
            const std::uint16_t flags = lexiconFlags(key);
            if (flags & kTypeFlags) {
                bestEnd = last;
                bestFlags = flags;
                bestAllFrequent = allFrequent;
            } else if (flags & kLexWord) {
                thingEnd = last;
            }
        }
        // "China cabinet", "Caesar salad", "Victoria Day": a common noun or a holiday that
        // opens with a name names no one, unless a longer name holds it or it opens a body's
        // name ("Panama Hat Company Ltd").
        const bool bodyAfter =
            thingEnd + 1 < words_.size() && spaced(thingEnd) && shaped(words_[thingEnd + 1]) &&
            (isOrgHead(words_[thingEnd + 1].key) || isOneOf(words_[thingEnd + 1].key, kLegalForms));
        if (thingEnd > bestEnd && !bodyAfter) {
            for (std::size_t k = i; k <= thingEnd; ++k) set(k, NameType::None);
            i = thingEnd;
            continue;
        }
        if (bestEnd == i) continue;
        const Word& first = words_[i];
        const Word& end = words_[bestEnd];
        const bool capitalisedPhrase = !first.lower && !end.lower;
        // File names are often all lower case: "deutsche bahn ticket", "new york trip".
        // Any place or body of several words that are not all English words is as sure
        // ("puerto montt", "kerala state electricity board", "stadtwerke bielefeld").
        const auto allOrdinary = [&] {
            for (std::size_t k = i; k <= bestEnd; ++k) {
                if (!isOrdinary(words_[k]) && !isFunctionWord(words_[k])) return false;
            }
            return true;
        };
        const bool lowerPlace = lines_[first.line].lowercase && !bestAllFrequent &&
                                ((bestFlags & (kLexMajorPlace | kLexKnownOrganisation)) ||
                                 ((bestFlags & (kLexPlace | kLexOrganisation)) && !allOrdinary()));
        if (!capitalisedPhrase && !lowerPlace) continue;
        // Phrases of common words ("Open Source") need a well-known entry behind them.
        if (bestAllFrequent && !(bestFlags & (kLexKnownOrganisation | kLexMajorPlace))) continue;
        const NameType type = phraseType(bestFlags);
        for (std::size_t k = i; k <= bestEnd; ++k) set(k, type);
        i = bestEnd;
    }
}

bool Rules::isParticle(std::size_t i) const {
    return i < words_.size() && isOneOf(words_[i].key, kParticles) && !words_[i].hasDigit;
}

bool Rules::nameWordAfterOpener(std::size_t i, bool commonWords) const {
    if (i >= words_.size()) return false;
    const Word& w = words_[i];
    const std::string_view raw = text_.substr(w.begin, w.end - w.begin);
    // "Boulevard d'Anfa", "Rue de l'Église".
    const bool elided = raw.size() > 2 && (raw[0] == 'd' || raw[0] == 'l') && raw[1] == '\'' &&
                        std::isupper(static_cast<unsigned char>(raw[2]));
    if (w.blocked || w.hasDigit || w.camel || !(shaped(w) || elided) || isMonthOrDay(w) ||
        w.letters < 2) {
        return false;
    }
    if (w.decided && w.type != NameType::Place && w.type != NameType::Organisation) return false;
    if (commonWords) return !isFunctionWord(w);
    return (!isOrdinary(w) && !nounShaped(w)) || (w.flags & (kLexMajorPlace | kOrgFlags)) != 0;
}

std::size_t Rules::nameAfterOpener(std::size_t h, bool commonWords) const {
    std::size_t k = h;
    std::size_t names = 0;
    while (names < 3 && spacedOrApostrophe(k)) {
        std::size_t next = k + 1;
        while (isParticle(next) && spacedOrApostrophe(next) && next - k < 3) ++next;
        if (!nameWordAfterOpener(next, commonWords)) break;
        // "Tischlerei Wagner Angebot", "Gemeinde Köniz Steuerrechnung": the paper after the
        // body's name.
        if (names > 0 && isPaperWord(words_[next].key)) break;
        k = next;
        ++names;
    }
    return k;
}

bool Rules::spacedOrApostrophe(std::size_t i) const {
    if (spaced(i)) return true;
    if (i + 1 >= words_.size()) return false;
    const std::string_view g = gap(i);
    return g == "'" || g == "\u2019";
}

bool Rules::modelAfter(std::size_t i) const {
    if (!spaced(i)) return false;
    const Word& next = words_[i + 1];
    if (!next.hasDigit) return false;
    const std::string_view raw = text_.substr(next.begin, next.end - next.begin);
    if (raw.size() > 4) return false;
    if (raw.size() == 4 && raw.find_first_not_of("0123456789") == std::string_view::npos)
        return false;  // a year
    return next.letters > 0 || raw.size() <= 2;
}

void Rules::tagSingleWords() {
    for (std::size_t i = 0; i < words_.size(); ++i) {
        Word& w = words_[i];
        if (w.decided || !(w.flags & kTypeFlags) || w.letters < 2) continue;
        if (isMonthOrDay(w) || isTitle(w) || isFunctionWord(w) || isOneOf(w.key, kNeverAlone) ||
            isOneOf(w.key, kLegalForms) || isOrgHead(w.key)) {
            continue;
        }
        const Line& line = lines_[w.line];
        const bool known = (w.flags & kLexKnownOrganisation) != 0;
        // A model number after a brand or a name ("Jordan 1"), but a postcode after a town
        // ("Leeds LS4").
        const bool placeOnly = (w.flags & kPlaceFlags) && !(w.flags & kNameFlags);
        if (!known && !placeOnly && modelAfter(i)) continue;
        // A small town between a capitalised word that is no place and a model number is a
        // product's name: "Galaxy Tab A9" (but "Leeds LS4", "Mill Lane, Thaxted CM6").
        if (placeOnly && !(w.flags & kLexMajorPlace) && i > 0 && spaced(i - 1) &&
            shaped(words_[i - 1]) && words_[i - 1].type != NameType::Place &&
            !(words_[i - 1].flags & kPlaceFlags) && modelAfter(i)) {
            continue;
        }
        // Countries are places wherever they stand, unless a model number follows them
        // ("Jordan 1 Retro").
        if ((w.flags & kLexCountry) && !w.lower && !w.camel && !known && !modelAfter(i)) {
            set(i, NameType::Place);
            continue;
        }
        if (w.lower) {
            // All-lower-case text such as a file name: only names that are no English word.
            if (!line.lowercase || isOrdinary(w) || w.key.size() < 4) continue;
            if (!(w.flags & (kLexMajorPlace | kLexKnownOrganisation))) {
                // A given name alone: "amina school report".
                if ((w.flags & kLexGiven) && !(w.flags & (kPlaceFlags | kOrgFlags)) &&
                    !modelAfter(i)) {
                    set(i, NameType::Person);
                }
                // A town that is no other name, next to a larger place or after a place:
                // "hamburg münchen", "bilbao getxo".
                // So is a town before or after a journey's word: "bukittinggi trip itinerary",
                // "weekend in hallstatt".
                const auto travel = [&](std::size_t k) {
                    return k < words_.size() && words_[k].line == w.line &&
                           (isOneOf(words_[k].key, kJourneys) ||
                            isOneOf(words_[k].key, kTravelWords));
                };
                const bool placeBeside =
                    (i > 0 && spaced(i - 1) && words_[i - 1].type == NameType::Place) ||
                    (spaced(i) && (words_[i + 1].flags & kLexMajorPlace) &&
                     !isOrdinary(words_[i + 1])) ||
                    (spaced(i) && travel(i + 1)) || (i > 0 && spaced(i - 1) && travel(i - 1)) ||
                    (i > 1 && spaced(i - 1) && spaced(i - 2) && words_[i - 1].key == "in" &&
                     travel(i - 2)) ||
                    closesFileName(i);
                if ((w.flags & kLexPlace) && !(w.flags & (kNameFlags | kOrgFlags)) &&
                    w.key.size() >= 5 && placeBeside) {
                    set(i, NameType::Place);
                }
                continue;
            }
        } else if (w.camel) {
            if (!known) continue;
        } else if (w.allCaps && w.letters <= 4) {
            // Short capitals are mostly abbreviations ("IBAN", "SWIFT"); trust only
            // well-known names.
            if (!known || isOrdinary(w)) continue;
        } else if (w.allCaps && !known && !(w.flags & (kNameFlags | kPlaceFlags))) {
            // Brand lists hold words that are written in capitals as plain terms ("README").
            continue;
        } else if (isOrdinary(w)) {
            const bool uninformative = w.sentenceStart || line.headline || w.allCaps;
            if (uninformative && !(known && !isFrequent(w))) continue;
        }
        NameType type = NameType::None;
        if (known) {
            type = NameType::Organisation;
            // "Shoprite Nigeria", "Carrefour Maroc": a company's arm in a country.
            if (spaced(i) && usable(i + 1) && words_[i + 1].capitalised &&
                (words_[i + 1].flags & kLexCountry)) {
                set(i + 1, NameType::Organisation);
            }
        } else if (w.flags & kLexMajorPlace) {
            type = NameType::Place;
        } else if (w.flags & kLexOrganisation) {
            type = NameType::Organisation;
        } else if (w.flags & (kLexGiven | kLexSurname)) {
            if (modelAfter(i)) continue;
            // "Ramadan Kareem", "Eid Mubarak": a greeting after a feast.
            if (i > 0 && spaced(i - 1) && isOneOf(words_[i - 1].key, kFeasts)) continue;
            // A frequent word alone ("120 cm White", "Jersey Royal") names a person only
            // where a title, a greeting or a label says so, which earlier passes read.
            if (isFrequent(w)) continue;
            // "the Junior Analyst role", "a Grace Period": a name that is also a common word,
            // before a capitalised common word that no list knows as a name, opens a phrase
            // written in capitals.
            if (isOrdinary(w) && spaced(i) && shaped(words_[i + 1]) && isOrdinary(words_[i + 1]) &&
                !(words_[i + 1].flags & kNameFlags)) {
                continue;
            }
            // "Bon de commande", "Nota de crédito": a word joined by a particle to a lower-case
            // word names a thing; a name goes on in capitals ("Maria de Souza").
            std::size_t after = i + 1;
            while (after < words_.size() && isParticle(after) && words_[after].lower &&
                   spaced(after - 1) && after - i < 3) {
                ++after;
            }
            if (after > i + 1 && after < words_.size() && spaced(after - 1) &&
                words_[after].lower && !isParticle(after)) {
                continue;
            }
            type = NameType::Person;
        } else if (w.flags & kLexPersonName) {
            // Names only the untyped people list holds are too often something else alone,
            // unless a small place of the same name makes a name likely.
            if (!(w.flags & kLexPlace)) continue;
            type = NameType::Person;
        } else if (w.flags & kLexPlace) {
            type = NameType::Place;
        }
        set(i, type);
    }
}

namespace {

// Capitalised like a name, and no list knows it as a name or a word.
bool unknownNameWord(const Word& w) {
    return w.capitalised && !w.allCaps && !w.camel && !w.hasDigit && !w.blocked &&
           !(w.flags & kTypeFlags) && !isOrdinary(w) && !nounShaped(w);
}

template <std::size_t N, std::size_t Width>
bool endsWithOneOf(std::string_view key, const char (&endings)[N][Width]) {
    for (const auto& e : endings) {
        const std::string_view ending(e);
        // Four letters at least before the ending: shorter words with these endings are
        // ordinary words of other languages ("Campur", "Purpur") or names every list knows.
        if (key.size() >= ending.size() + 4 && key.ends_with(ending)) return true;
    }
    return false;
}

}  // namespace

void Rules::tagUnknownNames() {
    // Not German "und": German writes its nouns with a capital ("Köln und Umgebung").
    static constexpr char kAnds[][4] = {"and", "et", "y", "e", "och", "og", "i"};
    // Twice over the words: a partner joined by "and" may be decided later in the first round
    // ("Tsereteli and Gelashvili").
    // A text with no word that no list knows (most short texts) is looked at once.
    std::size_t unknown = 0;
    for (int round = 0; round < 2 && (round == 0 || unknown > 0); ++round) {
        for (std::size_t i = 0; i < words_.size(); ++i) {
            const Word& w = words_[i];
            if (!usable(i) || !unknownNameWord(w) || w.letters < 4 || lines_[w.line].code) continue;
            ++unknown;
            // A label's name is no name ("Wohnort:"), and neither is a run of capitalised words
            // that the rules of runs left undecided: only a word alone is judged by its shape.
            if (i + 1 < words_.size() && gap(i).starts_with(":")) continue;
            const bool runBefore = i > 0 && spaced(i - 1) && shaped(words_[i - 1]) &&
                                   !isFunctionWord(words_[i - 1]) &&
                                   words_[i - 1].type == NameType::None;
            const bool runAfter = spaced(i) && shaped(words_[i + 1]) &&
                                  !isFunctionWord(words_[i + 1]) && !words_[i + 1].decided;
            if (!runBefore && !runAfter) {
                if (endsWithOneOf(w.key, kTownEndings)) {
                    set(i, NameType::Place);
                    continue;
                }
                const bool sector =
                    w.key.ends_with("tech") &&
                    isOneOf(std::string_view(w.key).substr(0, w.key.size() - 4), kTechSectors);
                if (endsWithOneOf(w.key, kFirmEndings) && !sector) {
                    set(i, NameType::Organisation);
                    continue;
                }
                // Not at the start of a sentence or a line, where a word of a language we have no
                // list for stands as often ("Jedzenie ...").
                if (!w.sentenceStart && !w.lineStart && endsWithOneOf(w.key, kSurnameEndings)) {
                    set(i, NameType::Person);
                    continue;
                }
            }
            // "Little Hadham", "Upper Kinondoni", "Bad Ischlau": a word that opens places' names
            // before a word no list knows that ends the run.
            static constexpr char kPlaceNameOpeners[][7] = {"little", "great", "upper", "lower",
                                                            "nether", "north", "south", "east",
                                                            "west",   "bad",   "sankt"};
            if (i > 0 && spaced(i - 1) && usable(i - 1) && words_[i - 1].capitalised &&
                !words_[i - 1].allCaps && isOneOf(words_[i - 1].key, kPlaceNameOpeners) &&
                !(spaced(i) && shaped(words_[i + 1])) && w.letters >= 4) {
                set(i - 1, NameType::Place);
                set(i, NameType::Place);
                continue;
            }
            // "Mamelodi mall", "Kinondoni village", "Gosau station": a word alone before a
            // place's common noun in lower case.
            static constexpr char kPlaceNouns[][14] = {
                "village",      "town", "district", "suburb", "township", "neighbourhood",
                "neighborhood", "mall", "station",  "beach",  "ward"};
            if (!runBefore && spaced(i) && words_[i + 1].lower &&
                isOneOf(words_[i + 1].key, kPlaceNouns) && w.letters >= 4) {
                set(i, NameType::Place);
                continue;
            }
            // "Hyderabad and Kharkapur", "Kharkapur and Hyderabad": a word alone beside a place,
            // joined by "and", closing its clause on the far side.
            const auto placeAt = [&](std::size_t k) {
                return k < words_.size() && words_[k].capitalised &&
                       ((words_[k].decided && words_[k].type == NameType::Place) ||
                        (!words_[k].decided && (words_[k].flags & kLexMajorPlace) &&
                         !isOrdinary(words_[k]) && !(words_[k].flags & (kNameFlags | kOrgFlags))));
            };
            const auto isAnd = [&](std::size_t k) {
                return k < words_.size() && words_[k].lower && isOneOf(words_[k].key, kAnds);
            };
            const auto closesAfter = [&](std::size_t k) {
                if (k + 1 >= words_.size()) return true;
                const std::string_view g = gap(k);
                return hasNewline(g) || g.find_first_of(",;|().") != std::string_view::npos ||
                       (spaced(k) && words_[k + 1].lower && !isParticle(k + 1));
            };
            const auto opensBefore = [&](std::size_t k) {
                if (k == 0) return true;
                const std::string_view g = gap(k - 1);
                return hasNewline(g) || g.find_first_of(",;|():") != std::string_view::npos ||
                       (spaced(k - 1) && words_[k - 1].lower);
            };
            if (i >= 2 && spaced(i - 2) && spaced(i - 1) && isAnd(i - 1) && placeAt(i - 2) &&
                closesAfter(i)) {
                set(i - 2, NameType::Place);
                set(i, NameType::Place);
            } else if (spaced(i) && spaced(i + 1) && isAnd(i + 1) && placeAt(i + 2) &&
                       opensBefore(i) && closesAfter(i + 2)) {
                set(i, NameType::Place);
                set(i + 2, NameType::Place);
            } else if (i >= 2 && spaced(i - 2) && spaced(i - 1) && isAnd(i - 1) &&
                       words_[i - 2].type == NameType::Person && closesAfter(i)) {
                // "Signed by Kofi Mensah and Tsereteli": a person's partner in the clause.
                set(i, NameType::Person);
            } else if (spaced(i) && spaced(i + 1) && isAnd(i + 1) &&
                       words_[i + 2].type == NameType::Person && opensBefore(i)) {
                set(i, NameType::Person);
            }
        }
    }
}

void Rules::tagAmpersandFirms() {
    const auto firmPart = [&](std::size_t k) {
        const Word& x = words_[k];
        return usable(k) && x.capitalised && !x.allCaps && !x.camel && !x.hasDigit &&
               x.letters >= 3 && !isOrdinary(x) && !isTitle(x) &&
               !(x.flags & (kLexMajorPlace | kOrgFlags)) &&
               (!(x.flags & kLexPlace) || (x.flags & kNameFlags)) &&
               !((x.flags & kLexGiven) && !(x.flags & kLexSurname));
    };
    for (std::size_t i = 0; i + 1 < words_.size(); ++i) {
        const Word& w = words_[i];
        if (words_[i + 1].begin != w.end + 3 || text_[w.end + 1] != '&' || gap(i) != " & " ||
            !firmPart(i) || !firmPart(i + 1) ||
            !((w.flags | words_[i + 1].flags) & (kLexSurname | kLexPersonName))) {
            continue;
        }
        // The two names stand alone: not inside a longer run ("Anna Hollins & Pratt").
        if (i > 0 && spaced(i - 1) && shaped(words_[i - 1])) continue;
        if (spaced(i + 1) && shaped(words_[i + 2]) && !isOrgHead(words_[i + 2].key) &&
            !isOneOf(words_[i + 2].key, kLegalForms)) {
            continue;
        }
        set(i, NameType::Organisation);
        set(i + 1, NameType::Organisation);
        ++i;
    }
}

void Rules::tagOtherMentions() {
    // The names found, by key, the first mention's type first: a look-up by halves for each
    // word keeps a long text (a whole document's pages) linear in its words.
    std::vector<std::pair<std::string_view, NameType>> found;
    for (const Word& w : words_) {
        if (w.type != NameType::None && unknownNameWord(w) && w.letters >= 4)
            found.emplace_back(w.key, w.type);
    }
    if (found.empty()) return;
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t k = 0; k < words_.size(); ++k) {
        const Word& other = words_[k];
        if (other.decided || other.hasDigit || other.camel || other.letters < 4 ||
            lines_[other.line].code) {
            continue;
        }
        const auto it = std::lower_bound(
            found.begin(), found.end(), std::string_view(other.key),
            [](const auto& entry, std::string_view key) { return entry.first < key; });
        if (it != found.end() && it->first == other.key) set(k, it->second);
    }
}

}  // namespace names::tagger
