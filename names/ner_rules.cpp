#include "names/ner_rules.h"

#include <cctype>
#include <cstdint>
#include <string>

#include "names/ner_lexicon.h"
#include "names/ner_rule_lists.h"

namespace names::tagger {

namespace {

class Rules : DocumentPass {
   public:
    explicit Rules(Document& document) : DocumentPass(document) {}

    void run() {
        tagPhrases();
        tagOrganisationOpeners();
        tagOrganisationStructure();
        tagStreetAddresses();
        tagPlacePatterns();
        tagFields();
        tagIssuer();
        tagPaperOwners();
        tagAfterTitlesAndSignOffs();
        tagSlashedNames();
        tagVietnameseNames();
        tagPersonPairs();
        tagBodiesByContext();
        tagPlaceContext();
        tagSingleWords();
    }

   private:
    // The values of labelled fields and CSV columns of a known kind.
    void tagFields() {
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

    void tagField(std::size_t a, std::size_t b, FieldKind kind) {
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
        std::size_t shapedFrom = a;
        // "van den Berg": particles before the family name.
        while (kind == FieldKind::Person && shapedFrom < b && isParticle(shapedFrom) &&
               words_[shapedFrom].lower) {
            ++shapedFrom;
        }
        const Word& first = words_[shapedFrom];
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
            if (kind == FieldKind::Place && w.allCaps && w.letters <= 2 &&
                !(w.flags & kLexCountry)) {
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
                    if (kind == FieldKind::Place && a == b && isOrdinary(w) &&
                        !(w.flags & kPlaceFlags)) {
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
                    break;
            }
        }
    }

    NameType phraseType(std::uint16_t flags) const {
        if (flags & kLexKnownOrganisation) return NameType::Organisation;
        if (flags & kLexMajorPlace) return NameType::Place;
        if (flags & kLexOrganisation) return NameType::Organisation;
        if (flags & kLexPlace) return NameType::Place;
        if (flags & kNameFlags) return NameType::Person;
        return NameType::None;
    }

    // Known names of several words, longest first.
    void tagPhrases() {
        for (std::size_t i = 0; i < words_.size(); ++i) {
            if (!usable(i) || !(words_[i].flags & kLexPhraseStart)) continue;
            std::string key = words_[i].key;
            std::size_t last = i;
            std::size_t bestEnd = i;
            std::uint16_t bestFlags = 0;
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
                }
            }
            if (bestEnd == i) continue;
            const Word& first = words_[i];
            const Word& end = words_[bestEnd];
            const bool capitalisedPhrase = !first.lower && !end.lower;
            // File names are often all lower case: "deutsche bahn ticket", "new york trip".
            const bool lowerPlace = lines_[first.line].lowercase &&
                                    (bestFlags & (kLexMajorPlace | kLexKnownOrganisation)) &&
                                    !bestAllFrequent;
            if (!capitalisedPhrase && !lowerPlace) continue;
            // Phrases of common words ("Open Source") need a well-known entry behind them.
            if (bestAllFrequent && !(bestFlags & (kLexKnownOrganisation | kLexMajorPlace)))
                continue;
            const NameType type = phraseType(bestFlags);
            for (std::size_t k = i; k <= bestEnd; ++k) set(k, type);
            i = bestEnd;
        }
    }

    bool isParticle(std::size_t i) const {
        return i < words_.size() && isOneOf(words_[i].key, kParticles) && !words_[i].hasDigit;
    }

    // A name word after an opener: capitalised, not a common word unless a list knows it as a
    // name ("Gemeente Utrecht", but not "Hotel Booking"). Streets and natural features are named
    // with common words too ("Calle Mayor", "Mount Pleasant").
    bool nameWordAfterOpener(std::size_t i, bool commonWords = false) const {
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
        if (w.decided && w.type != NameType::Place && w.type != NameType::Organisation)
            return false;
        if (commonWords) return !isFunctionWord(w);
        return !isOrdinary(w) || (w.flags & (kLexMajorPlace | kOrgFlags)) != 0;
    }

    // The end of the name after an opener at `h`: particles and up to three name words.
    std::size_t nameAfterOpener(std::size_t h, bool commonWords = false) const {
        std::size_t k = h;
        std::size_t names = 0;
        while (names < 3 && spacedOrApostrophe(k)) {
            std::size_t next = k + 1;
            while (isParticle(next) && spacedOrApostrophe(next) && next - k < 3) ++next;
            if (!nameWordAfterOpener(next, commonWords)) break;
            k = next;
            ++names;
        }
        return k;
    }

    bool spacedOrApostrophe(std::size_t i) const {
        if (spaced(i)) return true;
        if (i + 1 >= words_.size()) return false;
        const std::string_view g = gap(i);
        return g == "'" || g == "\u2019";
    }

    void tagOrganisationOpeners() {
        for (std::size_t h = 0; h + 1 < words_.size(); ++h) {
            const Word& head = words_[h];
            if (head.decided || !head.capitalised || !isOneOf(head.key, kOrgOpeners)) continue;
            const std::size_t last = nameAfterOpener(h);
            if (last == h) continue;
            for (std::size_t k = h; k <= last; ++k) set(k, NameType::Organisation);
            h = last;
        }
    }

    // A house number, a postcode: digits, at most one letter group ("4B", "BS1").
    bool looksLikePostcode(std::size_t i) const {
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

    void tagPlacePatterns() {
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
                const std::size_t previous = w.begin == 0
                                                 ? std::string_view::npos
                                                 : text_.find_last_not_of(" ", w.begin - 1);
                // The last byte of "·" is 0xB7.
                const bool addressPosition = w.lineStart || previous == std::string_view::npos ||
                                             text_[previous] == ',' || text_[previous] == '|' ||
                                             text_[previous] == '\xb7' ||
                                             (i > 0 && words_[i - 1].hasDigit);
                const bool fiveDigits = w.end - w.begin == 5 && addressPosition;
                while (
                    k < words_.size() && taken < 2 && usable(k) && words_[k].capitalised &&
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
                    for (std::size_t k = i; k <= last; ++k) set(k, NameType::Place);
                    i = last;
                }
                continue;
            }
            // "rue des Martyrs", "Calle Mayor", "ul. Długa": lower case is usual for some.
            const bool lowerStreet = w.key == "rue" || w.key == "calle" || w.key == "ul" ||
                                     w.key == "avenida" || w.key == "rua" || w.key == "jalan";
            if ((w.capitalised || (w.lower && lowerStreet)) && isOneOf(w.key, kStreetOpeners)) {
                // "ul. Długa", "Av. Arequipa".
                const std::size_t last =
                    i + 1 < words_.size() && gap(i) == ". " && nameWordAfterOpener(i + 1, true)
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
                    street =
                        street || (w.key.size() >= ending.size() + 3 && w.key.ends_with(ending));
                }
                if (street) {
                    set(i, NameType::Place);
                    continue;
                }
            }
            // "Victoria Falls", "North Shore": a capitalised run before a feature word.
            if (w.capitalised && isOneOf(w.key, kPlaceHeads) && i > 0) {
                std::size_t start = i;
                while (start > 0 && i - start < 2 && spaced(start - 1) && usable(start - 1) &&
                       shaped(words_[start - 1]) && !isMonthOrDay(words_[start - 1]) &&
                       !words_[start - 1].hasDigit && !isFunctionWord(words_[start - 1])) {
                    --start;
                }
                while (start < i && words_[start].sentenceStart && isFrequent(words_[start]) &&
                       start + 1 < i) {
                    ++start;
                }
                // "Minjun Park" is a person: a given name before a head that is also a surname.
                const bool person = i - start == 1 && (words_[start].flags & kLexGiven) &&
                                    !isOrdinary(words_[start]) && (w.flags & kNameFlags);
                if (start < i && !person &&
                    !(words_[start].sentenceStart && isFrequent(words_[start]) &&
                      !(words_[start].flags & kTypeFlags))) {
                    for (std::size_t k = start; k <= i; ++k) set(k, NameType::Place);
                }
                continue;
            }
        }
    }

    // "Co." or "Co" before another legal form ("Co. Ltd", "& Co KG"), never "Co-founder".
    bool coCloses(std::size_t i) const {
        const Word& co = words_[i];
        if (co.allCaps) return false;
        if (i + 1 >= words_.size()) return true;
        const std::string_view g = gap(i);
        if (g.starts_with(".")) return true;
        return !g.starts_with("-") && isOneOf(words_[i + 1].key, kLegalForms);
    }

    // "Royal", "National", "Federal": common words that, capitalised before a body's head
    // word, are part of its name ("Royal Ontario Museum", "National Gallery Singapore").
    bool namesBody(std::size_t i) const {
        return words_[i].capitalised && isOneOf(words_[i].key, kBodyAdjectives);
    }

    // "Trinity College Dublin", "Cleveland Clinic Abu Dhabi": a place right after a body's head
    // word names its seat, as part of the name; not after an airline ("British Airways London to
    // Paris") nor before an airport or a station ("Hilton Amsterdam Airport").
    std::size_t placeClosingName(std::size_t h) {
        const std::string_view head = words_[h].key;
        if (head == "airlines" || head == "airways" || head == "airline") return h;
        std::size_t k = h;
        while (k - h < 2 && spaced(k)) {
            const Word& next = words_[k + 1];
            const bool place = next.capitalised && !next.hasDigit && !next.blocked &&
                               (next.decided ? next.type == NameType::Place
                                             : (next.flags & kPlaceFlags) && !isOrdinary(next));
            if (!place) break;
            if (spaced(k + 1) && (words_[k + 2].key == "airport" || words_[k + 2].key == "station"))
                break;
            ++k;
            // One place: a single word, or the words of one known phrase.
            if (!next.decided) break;
        }
        for (std::size_t j = h + 1; j <= k; ++j) set(j, NameType::Organisation);
        return k;
    }

    // A capitalised run that ends in a legal form or an organisation's head word; "X of Y".
    void tagOrganisationStructure() {
        for (std::size_t h = 0; h < words_.size(); ++h) {
            Word& head = words_[h];
            // Lower-case legal forms close names in lower-case text ("acme corp invoice") and
            // in dotted forms ("sp. z o.o.").
            const bool lowerLine = head.lower && lines_[head.line].lowercase;
            if (head.blocked || head.hasDigit || (!shaped(head) && !head.lower)) continue;
            std::size_t headEnd = h;
            std::string headKey = head.key;
            // Dotted legal forms: "S.A.", "N.V.", "S.r.l.", "E.I.R.L.", "sp. z o.o.", "A.Ş.".
            if (head.letters <= 2 && h + 1 < words_.size()) {
                std::string key = head.key;
                for (std::size_t k = h + 1; k < words_.size() && k - h < 5; ++k) {
                    const std::string_view g = gap(k - 1);
                    if (g != "." && g != ". " && g != " ") break;
                    if (words_[k].letters > 2 || words_[k].hasDigit) break;
                    key += words_[k].key;
                    if (isOneOf(key, kLegalForms) || key == "na") {
                        headKey = key;
                        headEnd = k;
                    }
                }
                if (headEnd > h && gap(h) == " " && text_.substr(head.end, 1) != ".") {
                    // Two short words with only a space between are no dotted form.
                    bool dotted = false;
                    for (std::size_t k = h; k < headEnd; ++k)
                        dotted = dotted || gap(k).starts_with(".");
                    if (!dotted) {
                        headKey = head.key;
                        headEnd = h;
                    }
                }
            }
            // Nordic and Dutch bodies write their head word in lower case after the name:
            // "Umeå universitet", "Bergen kommune".
            const bool lowerHead = head.lower && !lowerLine && h > 0 && spaced(h - 1) &&
                                   words_[h - 1].capitalised && isOneOf(head.key, kLowerOrgHeads);
            if (head.lower && !lowerLine && headEnd == h && !lowerHead) continue;
            const bool legal = (isOneOf(headKey, kLegalForms) || headKey == "na") &&
                               (!lowerLine || isOneOf(headKey, kLowerLegalForms)) &&
                               (headKey != "as" || headEnd > h ||
                                (head.allCaps && h > 0 && !words_[h - 1].allCaps)) &&
                               (headKey != "co" || coCloses(headEnd));
            // "Technical University of Munich" is left to the "of" rule below.
            const bool followedByOf =
                h + 1 < words_.size() && words_[h + 1].key == "of" && isOneOf(headKey, kOrgHeadsOf);
            const bool orgHead = headEnd == h &&
                                 ((!head.lower && isOneOf(headKey, kOrgHeads)) || lowerHead) &&
                                 !followedByOf;
            if (legal || orgHead) {
                if (head.decided && head.type != NameType::Organisation) continue;
                std::size_t start = h;
                while (start > 0 && h - start < 4 && joined(start - 1)) {
                    const Word& w = words_[start - 1];
                    if (lowerLine) {
                        if (w.blocked || w.hasDigit || isFunctionWord(w) || isFrequent(w) ||
                            h - start >= 2) {
                            break;
                        }
                        --start;
                        continue;
                    }
                    if (w.blocked || w.hasDigit || !shaped(w) || isMonthOrDay(w) || isTitle(w))
                        break;
                    if (w.decided && w.type != NameType::Organisation && w.type != NameType::Place)
                        break;
                    --start;
                }
                // A sentence's first word that is an ordinary word is not part of the name:
                // "Invoice Globex Corporation".
                // "DIRECT DEBIT THAMES WATER": common words before the first word that names
                // something are not part of the name.
                {
                    std::size_t named = start;
                    while (named < h && isOrdinary(words_[named]) &&
                           !(words_[named].flags & (kPlaceFlags | kOrgFlags)) &&
                           words_[named].type == NameType::None && !namesBody(named)) {
                        ++named;
                    }
                    if (named < h) start = named;
                }
                // "Science Museum" keeps its first word, as the name has no other.
                while (start + 1 < h && words_[start].sentenceStart && isFrequent(words_[start]) &&
                       !(words_[start].flags & kTypeFlags) &&
                       words_[start].type == NameType::None && !namesBody(start)) {
                    ++start;
                }
                if (start + 1 == h && legal && words_[start].sentenceStart &&
                    isFrequent(words_[start]) && !(words_[start].flags & kOrgFlags) &&
                    words_[start].type == NameType::None) {
                    ++start;
                }
                bool afterCommaOrg = false;
                if (legal && start == h && h >= 2) {
                    // "Acme Widgets, Inc.": the legal form after a comma closes the run before it.
                    const std::string_view g = gap(h - 1);
                    if (g == ", " || g == ",") {
                        std::size_t runStart = h - 1;
                        while (runStart > 0 && h - 1 - runStart < 4 && joined(runStart - 1)) {
                            const Word& w = words_[runStart - 1];
                            if (w.blocked || w.hasDigit || !shaped(w) || isFunctionWord(w) ||
                                (w.decided && w.type != NameType::Organisation &&
                                 w.type != NameType::Place)) {
                                break;
                            }
                            --runStart;
                        }
                        const Word& last = words_[h - 1];
                        const bool runOk = last.type == NameType::Organisation ||
                                           (shaped(last) && !last.blocked && !last.hasDigit &&
                                            (!last.decided || last.type == NameType::Place) &&
                                            (runStart < h - 1 || !words_[h - 1].sentenceStart));
                        if (runOk) {
                            afterCommaOrg = true;
                            start = runStart;
                        }
                    }
                }
                if (!legal && isOneOf(headKey, kWeakOrgHeads)) {
                    // Capitals alone do not make a name of common words: job titles and
                    // headings are written so too ("Social Media Lead").
                    bool named = false;
                    for (std::size_t k = start; k < h; ++k) {
                        named = named || namesBody(k) ||
                                (!isFunctionWord(words_[k]) &&
                                 (!isOrdinary(words_[k]) ||
                                  (words_[k].flags & (kPlaceFlags | kOrgFlags)) != 0));
                    }
                    if (!named) continue;
                }
                if (start < h || afterCommaOrg) {
                    for (std::size_t k = start; k <= headEnd; ++k) set(k, NameType::Organisation);
                    h = headEnd;
                    if (orgHead) h = placeClosingName(h);
                    continue;
                }
            }
            if (isOneOf(head.key, kOrgHeadsOf) && !head.decided && h + 2 < words_.size() &&
                spaced(h) && words_[h + 1].key == "of") {
                std::size_t nameStart = h + 2;
                if (words_[nameStart].key == "the" && spaced(h + 1) &&
                    nameStart + 1 < words_.size()) {
                    ++nameStart;
                }
                std::size_t last = nameStart;
                // In a lower-case file name the name after "of" is a place or a word no list
                // knows: "university of nigeria nsukka", not "bank of mum".
                const auto nameWord = [&](const Word& w) {
                    if (lowerLine) {
                        return !w.hasDigit && w.letters >= 3 &&
                               ((w.flags & kPlaceFlags) || (!isOrdinary(w) && w.flags == 0));
                    }
                    return w.capitalised && !w.hasDigit;
                };
                if (!spaced(nameStart - 1) || !usable(nameStart) ||
                    !(shaped(words_[nameStart]) || lowerLine) || !nameWord(words_[nameStart])) {
                    continue;
                }
                while (last + 1 < words_.size() && last - nameStart < 2 && spaced(last) &&
                       usable(last + 1) && nameWord(words_[last + 1])) {
                    ++last;
                }
                std::size_t start = h;
                while (start > 0 && h - start < 3 && spaced(start - 1) && usable(start - 1) &&
                       words_[start - 1].capitalised && !words_[start - 1].sentenceStart) {
                    --start;
                }
                for (std::size_t k = start; k <= last; ++k) set(k, NameType::Organisation);
                h = last;
            }
        }
    }

    // "742 Evergreen Terrace, Springfield": the street and the places after it.
    void tagStreetAddresses() {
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

    // "Receipt" over "Monoprix", "Kvitto" over "ICA Gruppen AB": the line under the title of a
    // bill or a statement names its issuer, a business whether or not a list knows it. The
    // line must be that name alone, up to a comma or a separator ("Bunnings Warehouse,
    // Alexandria NSW 2015"); a town after the name is the branch ("Starbucks Seattle").
    void tagIssuer() {
        std::size_t second = 0;
        bool titled = false;
        while (second < words_.size() && words_[second].line == 0) {
            titled = titled || isOneOf(words_[second].key, kIssuedPapers);
            ++second;
        }
        if (!titled || second > 4 || second >= words_.size() || words_[second].line != 1) return;
        // A CSV header or a labelled field is no title.
        if (text_.substr(0, words_[second].begin).find_first_of(",:") != std::string_view::npos)
            return;
        std::size_t end = second;
        while (end < words_.size() && words_[end].line == 1) ++end;
        std::size_t last = second;
        for (std::size_t k = second; k < end; ++k) {
            const Word& w = words_[k];
            if (w.blocked || w.hasDigit || w.letters == 0) return;
            if (!shaped(w) && !(k > second && isParticle(k))) return;
            if (isFunctionWord(w) || isMonthOrDay(w) || isTitle(w)) return;
            if (w.decided && w.type == NameType::Person) return;
            last = k;
            if (k + 1 == end) break;
            const std::string_view g = gap(k);
            if (g.find_first_of(":;") != std::string_view::npos) return;
            if (g.find_first_of(",|") != std::string_view::npos ||
                g.find("\u00b7") != std::string_view::npos ||
                g.find(" - ") != std::string_view::npos) {
                break;
            }
            if (!joined(k)) return;
        }
        if (last - second >= 5) return;
        // A person's name under the title: "Receipt" over "Maria Santos".
        const Word& first = words_[second];
        if (last > second && (first.flags & kLexGiven) && !(first.flags & kOrgFlags) &&
            (words_[second + 1].flags & (kLexSurname | kLexPersonName)) &&
            !(words_[second + 1].flags & kOrgFlags)) {
            return;
        }
        for (std::size_t k = second; k <= last; ++k) {
            const Word& w = words_[k];
            if (k > second && (w.flags & kLexMajorPlace) && !(w.flags & kLexCountry) &&
                !(w.flags & kOrgFlags)) {
                break;
            }
            if (!w.decided) set(k, NameType::Organisation);
        }
    }

    void tagPaperOwners() {
        for (std::size_t c = 2; c < words_.size(); ++c) {
            if (!isOneOf(words_[c].key, kPersonalPapers)) continue;
            const std::size_t a = c - 2;
            if (!words_[a].lineStart || words_[a].line != words_[c].line || !spaced(a) ||
                !spaced(a + 1)) {
                continue;
            }
            const auto nameLike = [&](const Word& w) {
                return !w.decided && !w.blocked && !w.hasDigit && !w.camel && w.letters >= 2 &&
                       !isFunctionWord(w) && !isMonthOrDay(w) && !isTitle(w) &&
                       !isOneOf(w.key, kOrgHeads) && !isOneOf(w.key, kLegalForms) &&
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

    // Up to three name words after position `from`; the first one that is an ordinary word
    // must at least be a known given name.
    void tagNameAfter(std::size_t from) {
        std::size_t k = from;
        std::size_t taken = 0;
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
                // An initial: "John F. Kennedy".
                if (taken == 0 || k + 1 >= words_.size() ||
                    gap(k).find('.') == std::string_view::npos)
                    break;
            } else if (isOrdinary(w)) {
                const std::uint16_t needed = taken == 0 ? std::uint16_t{kLexGiven} : kNameFlags;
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
    }

    void tagAfterTitlesAndSignOffs() {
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

    // "OKONKWO/CHIDI MR", "MENSAH/KWAME EMEKA MS": a ticket's passenger, family name first.
    void tagSlashedNames() {
        for (std::size_t i = 0; i + 2 < words_.size(); ++i) {
            if (!usable(i) || !words_[i].allCaps || gap(i) != "/" || !usable(i + 1) ||
                !words_[i + 1].allCaps) {
                continue;
            }
            std::size_t last = i + 1;
            while (last - i < 3 && spaced(last) && usable(last + 1) && words_[last + 1].allCaps &&
                   !isTitle(words_[last + 1])) {
                ++last;
            }
            if (!spaced(last) || !isTitle(words_[last + 1])) continue;
            for (std::size_t k = i; k <= last; ++k) set(k, NameType::Person);
            i = last;
        }
    }

    // "Nguyen Thi Mai", "Le Van Hung": a Vietnamese family name, a middle name of the few that
    // most names carry, and the given name, whatever the lists say of each word ("Mai" is also
    // a month, "Le" an article).
    void tagVietnameseNames() {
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

    // A given name, then more given names, initials or a surname: "Maria Santos", "ahmed khan".
    void tagPersonPairs() {
        for (std::size_t i = 0; i + 1 < words_.size(); ++i) {
            const Word& first = words_[i];
            if (!usable(i) || first.camel || isFunctionWord(first)) continue;
            // A name of the untyped list counts as a given name before a surname, or before
            // another such name when neither is anything else ("Tariq Mahmood").
            const std::uint16_t otherKinds = kWordFlags | kPlaceFlags | kOrgFlags;
            // Family name first, as East Asian names and forms write them: "Tanaka Haruto".
            // Korean family names that are English words too ("Park Jisoo", "Song Minji").
            const bool surnameFirst = ((first.flags & kLexSurname && !isOrdinary(first)) ||
                                       (first.capitalised && isOneOf(first.key, kWordSurnames))) &&
                                      i + 1 < words_.size() && (words_[i + 1].flags & kLexGiven) &&
                                      !isOrdinary(words_[i + 1]) &&
                                      !(words_[i + 1].flags & (kPlaceFlags | kOrgFlags));
            const bool givenLike =
                surnameFirst || (first.flags & kLexGiven) ||
                ((first.flags & kLexPersonName) && !isOrdinary(first) && i + 1 < words_.size() &&
                 ((words_[i + 1].flags & kLexSurname) ||
                  ((words_[i + 1].flags & kLexPersonName) && !(first.flags & otherKinds) &&
                   !(words_[i + 1].flags & otherKinds))));
            if (!givenLike) {
                // An unknown given name before a known surname: "Thabo Nkosi", "Giorgos
                // Papadopoulos".
                if (first.flags == 0 && first.capitalised && !first.allCaps && first.letters >= 3 &&
                    spaced(i) && usable(i + 1) && words_[i + 1].capitalised &&
                    !words_[i + 1].allCaps && !isMonthOrDay(words_[i + 1]) &&
                    !isFunctionWord(words_[i + 1]) &&
                    (words_[i + 1].flags & (kLexSurname | kLexPersonName)) &&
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
            if (lowerPair && isOrdinary(first) &&
                (isFrequent(first) || i + 1 >= words_.size() ||
                 !(words_[i + 1].flags & kLexSurname) || isOrdinary(words_[i + 1]))) {
                continue;
            }
            std::size_t last = i;
            bool thing = false;
            while (last + 1 < words_.size() && last - i < 3 && usable(last + 1)) {
                const Word& current = words_[last];
                const Word& next = words_[last + 1];
                const std::string_view g = gap(last);
                const bool initial = current.letters == 1 && current.capitalised &&
                                     (g == ". " || g == ".") && last > i;
                if (!spaced(last) && !initial) break;
                // "Pieter de Vries", "Saeed bin Hamad": particles inside a name.
                if (!lowerPair && next.lower && isParticle(last + 1) && spaced(last + 1) &&
                    last + 2 < words_.size() && usable(last + 2) && words_[last + 2].capitalised &&
                    !words_[last + 2].allCaps && !isFrequent(words_[last + 2]) &&
                    !words_[last + 2].hasDigit) {
                    last += 2;
                    continue;
                }
                if (next.camel || isMonthOrDay(next) || isTitle(next) || next.letters == 0 ||
                    isFunctionWord(next)) {
                    break;
                }
                if (lowerPair) {
                    if (!next.lower || isFrequent(next) || !(next.flags & kNameFlags)) break;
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
                    } else if (isOneOf(next.key, kOrgHeads) || isOneOf(next.key, kLegalForms)) {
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
            for (std::size_t k = i; k <= last; ++k)
                allOrdinary = allOrdinary && isOrdinary(words_[k]);
            if (allOrdinary && last - i >= 2) continue;
            for (std::size_t k = i; k <= last; ++k) set(k, NameType::Person);
            i = last;
        }
    }

    // A run of name words from `from`, capitalised and no common words, up to three: the body
    // that a context names. Words the lists know as places or persons end it unless they stand
    // inside the run ("Lagos Business School" is left to the head word rule).
    std::size_t bodyRunAfter(std::size_t from) const {
        std::size_t k = from;
        while (k < words_.size() && k - from < 3 && usable(k)) {
            const Word& w = words_[k];
            if (!w.capitalised || w.hasDigit || w.letters < 2 || isFunctionWord(w) ||
                isMonthOrDay(w) || isTitle(w) || isOrdinary(w)) {
                break;
            }
            if (k == from && (w.flags & (kPlaceFlags | kNameFlags)) && !(w.flags & kOrgFlags))
                break;
            ++k;
            if (!joined(k - 1)) break;
        }
        return k;  // one past the run
    }

    // Bodies named by what is said of them: "Data Analyst role at Northwind", "worked at
    // Kibanda", "your Revolut account".
    void tagBodiesByContext() {
        for (std::size_t i = 0; i + 1 < words_.size(); ++i) {
            const Word& w = words_[i];
            if (!spaced(i)) continue;
            std::size_t from = 0;
            if (w.key == "at" && i > 0 && spaced(i - 1) &&
                (isOneOf(words_[i - 1].key, kJobWords) || isOneOf(words_[i - 1].key, kWorkVerbs))) {
                from = i + 1;
            } else if ((w.key == "joined" || w.key == "by") && i > 0 && spaced(i - 1) &&
                       (w.key == "joined" || words_[i - 1].key == "employed" ||
                        words_[i - 1].key == "hired")) {
                from = i + 1;
            } else if (w.key == "your" && w.lower) {
                from = i + 1;
                const std::size_t end = bodyRunAfter(from);
                if (end == from || end >= words_.size() || !spaced(end - 1) || !words_[end].lower ||
                    !isOneOf(words_[end].key, kServiceWords)) {
                    continue;
                }
                for (std::size_t k = from; k < end; ++k) set(k, NameType::Organisation);
                i = end;
                continue;
            } else {
                continue;
            }
            const std::size_t end = bodyRunAfter(from);
            for (std::size_t k = from; k < end; ++k) set(k, NameType::Organisation);
            if (end > from) i = end - 1;
        }
    }

    void tagPlaceContext() {
        for (std::size_t i = 0; i < words_.size(); ++i) {
            const Word& w = words_[i];
            if (!usable(i) || !w.capitalised || isMonthOrDay(w) || w.letters < 2) continue;
            // A word no list knows, written as a name: a district, a small town.
            const auto unknownName = [&](const Word& x) {
                return x.capitalised && !x.allCaps && !x.camel && !x.hasDigit && x.letters >= 4 &&
                       !(x.flags & kTypeFlags) && !isOrdinary(x);
            };
            // "Reading Berkshire", "Nice, France", "Shinjuku, Tokyo": a place next to a larger
            // one.
            if (((w.flags & kPlaceFlags) || (unknownName(w) && !spaced(i))) &&
                i + 1 < words_.size() && commaOrSpaced(i) &&
                (usable(i + 1) || words_[i + 1].type == NameType::Place) &&
                words_[i + 1].capitalised && (words_[i + 1].flags & kLexMajorPlace) &&
                !isOrdinary(words_[i + 1])) {
                set(i, NameType::Place);
                set(i + 1, NameType::Place);
                continue;
            }
            // "Berlin Kreuzberg", "Zürich Oerlikon": a city, then its district, where an address
            // puts it: at the end of a line or before a comma (not "Munich Oktoberfest budget").
            if ((w.flags & kLexMajorPlace) && !isOrdinary(w) && spaced(i) && usable(i + 1) &&
                unknownName(words_[i + 1])) {
                const bool last =
                    i + 2 >= words_.size() || hasNewline(gap(i + 1)) || gap(i + 1).starts_with(",");
                if (last) {
                    set(i, NameType::Place);
                    set(i + 1, NameType::Place);
                    ++i;
                    continue;
                }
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
            } else if (!(w.flags & kTypeFlags) && !isOrdinary(w) && !w.camel && !w.allCaps &&
                       w.letters >= 4 &&
                       (previous.key == "in" || previous.key == "near" ||
                        ((previous.key == "to" || previous.key == "from") && i >= 2 &&
                         spaced(i - 2) && isOneOf(words_[i - 2].key, kJourneys)))) {
                // A word no list knows after "in" or "near", or after "bus to", "flight from".
                set(i, NameType::Place);
            }
        }
        // "Amsterdam Airport Schiphol"; "Denver, CO".
        for (std::size_t i = 1; i < words_.size(); ++i) {
            Word& w = words_[i];
            const Word& previous = words_[i - 1];
            const bool placeBefore = previous.type == NameType::Place ||
                                     (!previous.decided && previous.capitalised &&
                                      (previous.flags & kLexMajorPlace) && !isOrdinary(previous));
            if (w.decided || !placeBefore) continue;
            if ((w.key == "airport" || w.key == "station") && w.capitalised && spaced(i - 1)) {
                set(i - 1, NameType::Place);
                set(i, NameType::Place);
                if (i + 1 < words_.size() && spaced(i) && usable(i + 1) &&
                    words_[i + 1].capitalised && !isOrdinary(words_[i + 1])) {
                    set(i + 1, NameType::Place);
                }
            } else if (w.allCaps && w.letters == 2 && (gap(i - 1) == ", " || gap(i - 1) == ",")) {
                const std::string_view raw = text_.substr(w.begin, w.end - w.begin);
                if (isOneOf(raw, kStateCodes)) set(i, NameType::Place);
            }
        }
    }

    // A product model after a brand or a name: "Jordan 1", "Pixel 8", "Galaxy S24".
    bool modelAfter(std::size_t i) const {
        if (!spaced(i)) return false;
        const Word& next = words_[i + 1];
        if (!next.hasDigit) return false;
        const std::string_view raw = text_.substr(next.begin, next.end - next.begin);
        if (raw.size() > 4) return false;
        if (raw.size() == 4 && raw.find_first_not_of("0123456789") == std::string_view::npos)
            return false;  // a year
        return next.letters > 0 || raw.size() <= 2;
    }

    void tagSingleWords() {
        for (std::size_t i = 0; i < words_.size(); ++i) {
            Word& w = words_[i];
            if (w.decided || !(w.flags & kTypeFlags) || w.letters < 2) continue;
            if (isMonthOrDay(w) || isTitle(w) || isFunctionWord(w) || isOneOf(w.key, kNeverAlone) ||
                isOneOf(w.key, kLegalForms) || isOneOf(w.key, kOrgHeads)) {
                continue;
            }
            const Line& line = lines_[w.line];
            const bool known = (w.flags & kLexKnownOrganisation) != 0;
            // A model number after a brand or a name ("Jordan 1"), but a postcode after a town
            // ("Leeds LS4").
            const bool placeOnly = (w.flags & kPlaceFlags) && !(w.flags & kNameFlags);
            if (!known && !placeOnly && modelAfter(i)) continue;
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
};

}  // namespace

void applyRules(Document& document) { Rules(document).run(); }

}  // namespace names::tagger
