#include "names/ner_words.h"

#include <string>

#include "names/ner_text.h"
#include "platform/text.h"

namespace names::tagger {

using platform::isLetterMarkOrNumber;

namespace {

// Superscript digits mark footnotes and affiliations ("Anjali Menon¹", "¹Broad Institute"):
// they are no part of the word they touch, nor a word of their own.
bool isSuperscriptDigit(char32_t c) {
    return c == U'\u00b9' || c == U'\u00b2' || c == U'\u00b3' || (c >= U'\u2070' && c <= U'\u2079');
}

// Months, week days and feasts: capitalised, often given names, never names in a title.
constexpr char kMonthsAndDays[][15] = {
    "january", "february", "march", "april", "may", "june", "july", "august", "september",
    "october", "november", "december", "jan", "feb", "mar", "apr", "jun", "jul", "aug", "sep",
    "sept", "oct", "nov", "dec", "mon", "tue", "tues", "wed", "weds", "thu", "thur", "thurs", "fri",
    "sat", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday", "easter",
    "christmas", "xmas", "halloween", "ramadan", "diwali", "hanukkah",
    // German, French, Spanish, Dutch, Italian, Portuguese, Nordic, Polish and Turkish forms.
    "januar", "februar", "marz", "juni", "juli", "oktober", "dezember", "montag", "dienstag",
    "mittwoch", "donnerstag", "freitag", "samstag", "sonntag", "janvier", "fevrier", "mars",
    "avril", "mai", "juin", "juillet", "aout", "septembre", "octobre", "novembre", "decembre",
    "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche", "enero", "febrero",
    "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "setiembre", "octubre",
    "noviembre", "diciembre", "lunes", "martes", "miercoles", "jueves", "viernes", "sabado",
    "domingo", "januari", "februari", "maart", "mei", "augustus", "maandag", "dinsdag", "woensdag",
    "donderdag", "vrijdag", "zaterdag", "zondag", "gennaio", "febbraio", "aprile", "maggio",
    "giugno", "luglio", "settembre", "ottobre", "dicembre", "lunedi", "martedi", "mercoledi",
    "giovedi", "venerdi", "janeiro", "fevereiro", "marco", "maio", "junho", "julho", "setembro",
    "outubro", "novembro", "dezembro", "augusti", "maj", "mandag", "tirsdag", "onsdag", "torsdag",
    "fredag", "lordag", "sondag", "tisdag", "styczen", "luty", "marzec", "kwiecien", "czerwiec",
    "lipiec", "sierpien", "wrzesien", "pazdziernik", "listopad", "grudzien", "ocak", "subat",
    "mart", "nisan", "mayis", "haziran", "temmuz", "agustos", "eylul", "aralik",
    // Turkish, Polish, Czech, Indonesian and Malay, Swahili, Hungarian, Finnish, Romanian,
    // Croatian and Tagalog forms (given names left out: "Julius", "Luni", "Joi").
    "ekim", "kasim", "pazartesi", "sali", "carsamba", "persembe", "cuma", "cumartesi", "pazar",
    "poniedzialek", "wtorek", "sroda", "czwartek", "piatek", "sobota", "niedziela", "leden", "unor",
    "brezen", "duben", "kveten", "cerven", "cervenec", "srpen", "zari", "rijen", "prosinec",
    "pondeli", "utery", "streda", "ctvrtek", "patek", "nedele", "maret", "agustus", "desember",
    "senin", "selasa", "rabu", "kamis", "jumat", "sabtu", "minggu", "jumatatu", "jumanne",
    "jumatano", "alhamisi", "ijumaa", "jumamosi", "jumapili", "marcius", "aprilis", "majus",
    "augusztus", "szeptember", "hetfo", "kedd", "szerda", "csutortok", "pentek", "szombat",
    "vasarnap", "tammikuu", "helmikuu", "maaliskuu", "huhtikuu", "toukokuu", "kesakuu", "heinakuu",
    "elokuu", "syyskuu", "lokakuu", "marraskuu", "joulukuu", "maanantai", "tiistai", "keskiviikko",
    "torstai", "perjantai", "lauantai", "sunnuntai", "ianuarie", "februarie", "martie", "aprilie",
    "iunie", "iulie", "septembrie", "octombrie", "noiembrie", "decembrie", "miercuri", "vineri",
    "sambata", "duminica", "sijecanj", "veljaca", "ozujak", "travanj", "svibanj", "lipanj",
    "srpanj", "kolovoz", "rujan", "studeni", "ponedjeljak", "utorak", "srijeda", "cetvrtak",
    "petak", "subota", "nedjelja", "pebrero", "marso", "hunyo", "hulyo", "setyembre", "oktubre",
    "nobyembre", "disyembre", "miyerkules", "huwebes", "biyernes", "linggo", "weihnachten",
    "ostern", "pfingsten", "navidad", "paques", "kwanzaa", "nowruz", "thanksgiving", "hogmanay",
    "passover", "pentecost"};

// Kinship words stand as titles too ("Aunty Ama", "Nonna Pina") and are no names alone.
// Of more languages too: Polish, Malay, German's dative, Italian, Portuguese ("Tuan" and "Pak"
// are left out: a Vietnamese given name, a Korean family name).
constexpr char kTitles[][11] = {
    "mr", "mrs", "ms", "miss", "mx", "dr", "prof", "professor", "sir", "dame", "lord", "lady",
    "madam", "madame", "mme", "monsieur", "herr", "frau", "senor", "senora", "sra", "queen", "king",
    "prince", "princess", "president", "captain", "capt", "judge", "rev", "reverend", "mister",
    "sgt", "dhr", "mevrouw", "mw", "mlle", "sr", "councillor", "aunty", "auntie", "aunt", "uncle",
    "nonna", "nonno", "nana", "grandma", "grandpa", "granny", "ammi", "mama", "papa", "bapak",
    "ibu", "oma", "opa", "tante", "onkel", "tio", "abuela", "abuelo", "mzee", "bibi", "babu",
    "ndugu", "dott", "sig", "dona", "pani", "encik", "puan", "haji", "hajjah", "herrn", "signora",
    "signor", "senhor", "senhora",
    // Honorifics of Indonesia, Malaysia, the Philippines and Japan, councillors, doctors in
    // Spanish, and the academic titles of Czech and Slovak papers.
    "pak", "ustaz", "ustazah", "datuk", "tita", "sensei", "cllr", "dra", "mgr", "mudr"};

// Function words: a capitalised "To" or "Date" in a form is never part of a name.
constexpr char kFunctionWords[][6] = {
    "to",  "and",  "or",  "the", "of",   "for",  "from",  "with", "by",   "at",
    "in",  "on",   "is",  "are", "was",  "be",   "as",    "it",   "this", "that",
    "not", "no",   "yes", "all", "our",  "your", "my",    "his",  "her",  "we",
    "you", "they", "he",  "she", "date", "due",  "total", "page", "per",  "an"};

// Case endings that Turkish writes after an apostrophe on a name: locative, ablative, dative,
// genitive, accusative, instrumental, in both vowel harmonies and after a vowel.
constexpr char kTurkishEndings[][8] = {
    "da",  "de",  "ta",  "te",  "dan", "den", "tan", "ten", "a",   "e",   "ya",   "ye",
    "ı",   "i",   "u",   "ü",   "yı",  "yi",  "yu",  "yü",  "ın",  "in",  "un",   "ün",
    "nın", "nin", "nun", "nün", "la",  "le",  "yla", "yle", "dır", "dir", "daki", "deki"};

// The rules ask these of the same words many times: each list is searched once per word.
template <std::size_t N, std::size_t Width>
bool inList(const Word& w, WordList list, const char (&set)[N][Width]) {
    const auto bit = static_cast<std::uint8_t>(1u << list);
    if (!(w.listsSearched & bit)) {
        w.listsSearched |= bit;
        if (isOneOf(w.key, set)) w.listsHolding |= bit;
    }
    return (w.listsHolding & bit) != 0;
}

}  // namespace

bool isFunctionWord(const Word& w) { return inList(w, kListFunctionWords, kFunctionWords); }
bool isTitle(const Word& w) { return inList(w, kListTitles, kTitles); }
bool isMonthOrDay(const Word& w) {
    static constexpr auto kSorted = sortedList(kMonthsAndDays);
    const auto bit = static_cast<std::uint8_t>(1u << kListMonthsAndDays);
    if (!(w.listsSearched & bit)) {
        w.listsSearched |= bit;
        if (isOneOfSorted(w.key, kSorted)) w.listsHolding |= bit;
    }
    return (w.listsHolding & bit) != 0;
}

// Word tokens: runs of letters, marks and digits; an apostrophe between two letters stays
// inside the word ("O'Brien", "McDonald's").
std::vector<Word> splitWords(std::string_view text) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t next = i;
        const char32_t c = platform::nextScalar(text, next);
        if (!isLetterMarkOrNumber(c) || isSuperscriptDigit(c)) {
            i = next;
            continue;
        }
        Word w;
        w.begin = i;
        std::size_t upper = 0;
        std::size_t lower = 0;
        bool previousLower = false;
        bool firstLetterSeen = false;
        bool apostropheInside = false;
        std::size_t pos = i;
        while (pos < text.size()) {
            std::size_t after = pos;
            char32_t ch = platform::nextScalar(text, after);
            if (isApostrophe(ch) && after < text.size()) {
                std::size_t peek = after;
                const char32_t following = platform::nextScalar(text, peek);
                if (pos > w.begin && isLetterMarkOrNumber(following) &&
                    !(following >= U'0' && following <= U'9')) {
                    apostropheInside = true;
                    pos = after;
                    previousLower = false;
                    continue;
                }
                break;
            }
            if (!isLetterMarkOrNumber(ch)) break;
            if (isSuperscriptDigit(ch)) break;
            if (ch >= U'0' && ch <= U'9') {
                w.hasDigit = true;
            } else if (isUpperCaseLetter(ch)) {
                ++upper;
                if (!firstLetterSeen) w.capitalised = true;
                if (previousLower) w.camel = true;
                previousLower = false;
                firstLetterSeen = true;
            } else if (isLowerCaseLetter(ch)) {
                ++lower;
                previousLower = true;
                firstLetterSeen = true;
            } else if (isCaselessLetter(ch) && w.caseless < 0xFFFF) {
                ++w.caseless;
            }
            pos = after;
        }
        w.end = pos;
        w.letters = upper + lower;
        w.allCaps = upper >= 2 && lower == 0;
        w.lower = upper == 0 && (lower > 0 || w.caseless == 0);
        if (w.camel) {
            // Mc, Mac and O' start ordinary surnames.
            const std::string_view raw = text.substr(w.begin, w.end - w.begin);
            if ((raw.starts_with("Mc") || raw.starts_with("Mac")) && upper == 2) w.camel = false;
        }
        std::string_view raw = text.substr(w.begin, w.end - w.begin);
        if (raw.size() > 2 && (raw.ends_with("'s") || raw.ends_with("'S"))) {
            raw.remove_suffix(2);
        } else if (raw.size() > 4 && raw.ends_with("\u2019s")) {
            raw.remove_suffix(4);
        }
        // Turkish writes a case ending after a name's apostrophe ("Bursa'ya", "İstanbul'da",
        // "Ayşe'nin"): the name is the part before it.
        if (apostropheInside && w.capitalised && !w.allCaps) {
            const std::size_t apostrophe = raw.rfind('\'');
            if (apostrophe != std::string_view::npos && apostrophe >= 2 &&
                isOneOf(raw.substr(apostrophe + 1), kTurkishEndings)) {
                raw = raw.substr(0, apostrophe);
                w.nameLength = static_cast<std::uint16_t>(apostrophe);
            }
        }
        // "I've", "I'm", "I'll", "I'd": the pronoun with a verb, whatever name the letters
        // spell when the apostrophe is dropped ("Ive").
        if (raw.size() >= 3 && raw[0] == 'I' && (raw[1] == '\'' || raw.substr(1, 3) == "\u2019"))
            w.blocked = true;
        w.key = foldForLookup(raw);
        words.push_back(std::move(w));
        i = pos;
    }
    return words;
}

bool nounShaped(const Word& w) {
    if (w.flags & kTypeFlags) return false;
    // Endings of abstract nouns and of the compounds that label forms; each needs three
    // letters before it ("Jung", "Nation" alone are left to the lists).
    // German papers are compounds that end in the paper's kind ("Abiturzeugnis",
    // "Aufenthaltstitel", "Mietvertrag").
    static constexpr char kNounEndings[][10] = {
        "ung",    "ungen",   "heit",     "keit",     "ierung",   "tion",   "cion",
        "zione",  "miento",  "nummer",   "datum",    "adresse",  "betrag", "zeugnis",
        "antrag", "vertrag", "bescheid", "kalender", "formular", "titel"};
    for (const auto& e : kNounEndings) {
        const std::string_view ending(e);
        if (w.key.size() >= ending.size() + 3 && w.key.ends_with(ending)) return true;
    }
    return false;
}

}  // namespace names::tagger
