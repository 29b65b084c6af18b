/*
 * Finds person, place and organisation names in free text and returns one NameToken per word,
 * giving its byte range and a type that stays None when untagged. tagNames builds a Tagger, which
 * splits the text into Word tokens, records lines and sentence starts, blocks words on code-like
 * lines or in code-like chunks, and looks up lexicon flags for the rest. Passes then run in a
 * fixed order: known phrases, organisation structure, street addresses, names after titles and
 * sign-offs, person pairs, place context, and finally single words. Each Word's decided flag is
 * the state these passes share, and later passes mostly skip decided words, so earlier passes take
 * precedence.
 */
#include "platform/ner.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <string>

#include "platform/ner_lexicon.h"
#include "platform/ner_text.h"

namespace platform {

namespace {

// The masks group lexicon bits and are tested with &, so any single bit of a group counts.
constexpr std::uint16_t kNameFlags = kLexGiven | kLexSurname | kLexPersonName;
constexpr std::uint16_t kPlaceFlags = kLexPlace | kLexMajorPlace;
constexpr std::uint16_t kOrgFlags = kLexOrganisation | kLexKnownOrganisation;
// Any bit that says a key names something. A phrase look-up counts as a match only when its flags
// hit this mask.
constexpr std::uint16_t kTypeFlags = kNameFlags | kPlaceFlags | kOrgFlags;
// A word in either ordinary-word list counts as ordinary in isOrdinary. Only the frequent list
// feeds isFrequent.
constexpr std::uint16_t kWordFlags = kLexWord | kLexFrequentWord;
// tagPhrases keeps extending while last + 1 - i is below this value, and last starts at i, so a
// phrase holds at most five words.
constexpr std::size_t kLongestPhraseWords = 5;

// One token of the text: the byte range [begin, end), the look-up key, lexicon flags, the line
// index, and shape facts gathered while splitting. Only set() writes decided and type, and once
// decided is true, usable() refuses the word to later passes.
struct Word {
    std::size_t begin = 0;
    std::size_t end = 0;
    // Comes from foldForLookup after a trailing possessive has been cut off, so it can be shorter
    // than the range.
    std::string key;  // folded
    std::uint16_t flags = 0;
    // Index into lines_, found by counting newlines before begin in markLinesAndSentences.
    std::size_t line = 0;
    // Counts upper- and lower-case letters only. Digits, apostrophes and uncased characters are
    // left out, so a word can have zero letters.
    std::size_t letters = 0;
    bool capitalised = false;  // first letter upper case
    bool allCaps = false;      // two or more letters, all upper case
    bool lower = false;        // no upper-case letter
    bool hasDigit = false;
    bool camel = false;  // an upper-case letter after a lower-case one: an identifier
    // Set by markBlocked. A blocked word is settled as None before any pass runs and never
    // receives lexicon flags.
    bool blocked = false;
    bool lineStart = false;
    bool sentenceStart = false;
    bool decided = false;
    NameType type = NameType::None;
};

// Per-line facts, indexed by Word::line. markLinesAndSentences fills headline and lowercase, and
// markBlocked fills code.
struct Line {
    bool headline = false;   // capitalisation tells nothing: a title, a file name, a heading
    bool lowercase = false;  // no upper-case letter at all
    // True when looksLikeCode accepts the raw line, and then every word on that line is blocked.
    bool code = false;
};

// A linear search over a small constant array. Callers pass the folded key, except for
// kStateCodes, which is compared with the raw text.
template <std::size_t N>
bool isOneOf(std::string_view key, const std::array<std::string_view, N>& set) {
    return std::find(set.begin(), set.end(), key) != set.end();
}

// Months, week days and feasts: capitalised, often given names, never names in a title.
constexpr std::array<std::string_view, 38> kMonthsAndDays = {
    "january",   "february", "march",     "april",    "may",    "june",     "july",   "august",
    "september", "october",  "november",  "december", "jan",    "feb",      "mar",    "apr",
    "jun",       "jul",      "aug",       "sep",      "sept",   "oct",      "nov",    "dec",
    "monday",    "tuesday",  "wednesday", "thursday", "friday", "saturday", "sunday", "easter",
    "christmas", "xmas",     "halloween", "ramadan",  "diwali", "hanukkah"};

// Honorifics. A shaped title opens a name after it in tagAfterTitlesAndSignOffs, and a title never
// joins a person or organisation run.
constexpr std::array<std::string_view, 32> kTitles = {
    "mr",       "mrs",       "ms",      "miss",   "mx",    "dr",     "prof",     "professor",
    "sir",      "dame",      "lord",    "lady",   "madam", "madame", "mme",      "monsieur",
    "herr",     "frau",      "senor",   "senora", "sra",   "queen",  "king",     "prince",
    "princess", "president", "captain", "capt",   "judge", "rev",    "reverend", "mister"};

// A greeting opens a name only when it starts a sentence, as in "Dear Anna".
constexpr std::array<std::string_view, 6> kGreetings = {"dear", "hi",   "hello",
                                                        "hey",  "attn", "attention"};

// A sign-off opens a name only when a comma or line break follows it, so the name may stand on the
// next line.
constexpr std::array<std::string_view, 12> kSignOffs = {
    "regards", "sincerely", "cheers",    "thanks",       "best",   "yours",
    "love",    "warmly",    "cordially", "respectfully", "wishes", "faithfully"};

// Compared with the head key. Two dotted one-letter words are joined into one key before the
// comparison, so "S.A." can match "sa".
constexpr std::array<std::string_view, 27> kLegalForms = {
    "inc", "ltd",  "llc",         "gmbh",    "ag",      "se",    "plc",      "sa",  "nv",
    "bv",  "corp", "corporation", "limited", "company", "group", "holdings", "llp", "pty",
    "kg",  "spa",  "srl",         "oy",      "ab",      "kk",    "lp",       "bhd", "pvt"};

// Head words that close an organisation run of shaped words before them. tagSingleWords never tags
// one of these on its own.
constexpr std::array<std::string_view, 48> kOrgHeads = {
    "university",   "bank",       "institute",      "airlines",
    "airways",      "foundation", "association",    "hospital",
    "college",      "school",     "insurance",      "motors",
    "technologies", "systems",    "labs",           "laboratories",
    "partners",     "consulting", "solutions",      "agency",
    "council",      "ministry",   "society",        "trust",
    "club",         "federation", "organisation",   "organization",
    "academy",      "industries", "enterprises",    "pharmaceuticals",
    "electronics",  "telecom",    "communications", "studios",
    "ventures",     "associates", "bancorp",        "airline",
    "software",     "foods",      "clinic",         "church",
    "energy",       "auto",       "logistics",      "pharma"};

// Heads that take "of" and a name after them: "University of Chicago", "Bank of Ireland".
constexpr std::array<std::string_view, 14> kOrgHeadsOf = {
    "university", "bank",    "institute", "college",    "school",  "ministry",    "department",
    "museum",     "academy", "council",   "federation", "society", "association", "church"};

// A capitalised street word ends an address whose first word starts with a digit.
constexpr std::array<std::string_view, 30> kStreetSuffixes = {
    "street",   "st",        "road",    "rd",      "avenue", "ave",     "terrace", "lane",
    "ln",       "boulevard", "blvd",    "drive",   "way",    "place",   "court",   "square",
    "crescent", "close",     "highway", "parkway", "plaza",  "strasse", "str",     "weg",
    "gasse",    "allee",     "platz",   "row",     "hill",   "gardens"};

// Lower-case cue words that mark the capitalised word right after them as a place in
// tagPlaceContext.
constexpr std::array<std::string_view, 9> kPlacePrepositions = {
    "in", "to", "from", "near", "via", "visit", "visited", "visiting", "towards"};

// Compared with the raw text and not the folded key, and used only after a comma that follows a
// place.
constexpr std::array<std::string_view, 63> kStateCodes = {
    "AL", "AK", "AZ", "AR", "CA", "CO", "CT", "DE", "FL", "GA", "HI", "ID", "IL", "IN", "IA", "KS",
    "KY", "LA", "ME", "MD", "MA", "MI", "MN", "MS", "MO", "MT", "NE", "NV", "NH", "NJ", "NM", "NY",
    "NC", "ND", "OH", "OK", "OR", "PA", "RI", "SC", "SD", "TN", "TX", "UT", "VT", "VA", "WA", "WV",
    "WI", "WY", "DC", "ON", "QC", "BC", "AB", "MB", "SK", "NS", "NB", "NL", "PE", "YT", "NT"};

// Words that are names in the lists but never stand alone as one in running text.
constexpr std::array<std::string_view, 16> kNeverAlone = {"i",  "a",  "an", "the", "and", "of",
                                                          "la", "le", "de", "van", "von", "der",
                                                          "al", "el", "ok", "no"};

// Function words: a capitalised "To" or "Date" in a form is never part of a name.
constexpr std::array<std::string_view, 40> kFunctionWords = {
    "to",  "and",  "or",  "the", "of",   "for",  "from",  "with", "by",   "at",
    "in",  "on",   "is",  "are", "was",  "be",   "as",    "it",   "this", "that",
    "not", "no",   "yes", "all", "our",  "your", "my",    "his",  "her",  "we",
    "you", "they", "he",  "she", "date", "due",  "total", "page", "per",  "an"};

bool isFunctionWord(const Word& w) { return isOneOf(w.key, kFunctionWords); }
bool isTitle(const Word& w) { return isOneOf(w.key, kTitles); }
bool isMonthOrDay(const Word& w) { return isOneOf(w.key, kMonthsAndDays); }
// Ordinary means the key is in either English word list, whatever name lists also hold it.
bool isOrdinary(const Word& w) { return (w.flags & kWordFlags) != 0; }
bool isFrequent(const Word& w) { return (w.flags & kLexFrequentWord) != 0; }
// Shaped words look like names: they start with a capital or are written all in capitals.
bool shaped(const Word& w) { return w.capitalised || w.allCaps; }

// Decodes one UTF-8 sequence at i and moves i past it. A bad lead byte, a sequence cut off by the
// end of the text, or a bad continuation byte yields U+FFFD and moves i by only one byte, so
// scanning picks up again at the very next byte.
char32_t decodeAt(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int extra = 0;
    char32_t c = 0;
    // The lead byte's high bits give the length: 110xxxxx means two bytes, 1110xxxx three and
    // 11110xxx four. A stray continuation byte or any lead from 0xF8 up falls to the else branch.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // The last byte of the sequence, at i + extra, must lie inside the text. A two-byte lead at i
    // = size - 1 gives size - 1 + 1 >= size, so it is replaced.
    if (i + static_cast<std::size_t>(extra) >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto cont = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((cont & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits. For C3 A9, c starts as 0x03 and becomes (0x03 <<
        // 6) | 0x29 = 0xE9.
        c = (c << 6) | (cont & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return c;
}

// Accepts both the ASCII apostrophe and the typographic U+2019.
bool isApostrophe(char32_t c) { return c == U'\'' || c == U'\u2019'; }

// Word tokens: runs of letters, marks and digits; an apostrophe between two letters stays
// inside the word ("O'Brien", "McDonald's").
std::vector<Word> splitWords(std::string_view text) {
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t next = i;
        const char32_t c = decodeAt(text, next);
        // Characters outside words are skipped by their full encoded length, so a word never
        // starts in the middle of a sequence.
        if (!isNameWordChar(c)) {
            i = next;
            continue;
        }
        Word w;
        w.begin = i;
        std::size_t upper = 0;
        std::size_t lower = 0;
        bool previousLower = false;
        bool firstLetterSeen = false;
        std::size_t pos = i;
        while (pos < text.size()) {
            std::size_t after = pos;
            char32_t ch = decodeAt(text, after);
            // An apostrophe stays in the word only when the word already has a character and a
            // non-digit word character follows. Otherwise it ends the word, and an apostrophe at
            // the very end of the text also ends it.
            if (isApostrophe(ch) && after < text.size()) {
                std::size_t peek = after;
                const char32_t following = decodeAt(text, peek);
                if (pos > w.begin && isNameWordChar(following) &&
                    !(following >= U'0' && following <= U'9')) {
                    pos = after;
                    // Clearing previousLower means the capital after an apostrophe, as in
                    // "d'Alembert", is not taken for camel case.
                    previousLower = false;
                    continue;
                }
                break;
            }
            if (!isNameWordChar(ch)) break;
            // A digit marks the word but counts as no letter. run later settles any word with a
            // digit as None.
            if (ch >= U'0' && ch <= U'9') {
                w.hasDigit = true;
            } else if (isUpperCaseLetter(ch)) {
                ++upper;
                // Only the first letter decides capitalised. Digits do not set firstLetterSeen, so
                // "3M" counts as capitalised.
                if (!firstLetterSeen) w.capitalised = true;
                if (previousLower) w.camel = true;
                previousLower = false;
                firstLetterSeen = true;
            } else if (isLowerCaseLetter(ch)) {
                ++lower;
                previousLower = true;
                firstLetterSeen = true;
            }
            pos = after;
        }
        w.end = pos;
        w.letters = upper + lower;
        // allCaps needs two capitals, so an initial "J" is capitalised but not allCaps. lower is
        // true whenever there is no capital, including a word made only of digits.
        w.allCaps = upper >= 2 && lower == 0;
        w.lower = upper == 0;
        if (w.camel) {
            // Mc, Mac and O' start ordinary surnames.
            const std::string_view raw = text.substr(w.begin, w.end - w.begin);
            // Only words with exactly two capitals are cleared, so a third capital, as in
            // "McDonaldCorp", keeps the camel mark.
            if ((raw.starts_with("Mc") || raw.starts_with("Mac")) && upper == 2) w.camel = false;
        }
        std::string_view raw = text.substr(w.begin, w.end - w.begin);
        // The possessive is cut from the key but not from the range, so "Anna's" is looked up as
        // "Anna" while its token still covers all six bytes. U+2019 takes three bytes, so that
        // form is four bytes long, and size > 2 keeps a bare "'s" whole.
        if (raw.size() > 2 && (raw.ends_with("'s") || raw.ends_with("'S"))) {
            raw.remove_suffix(2);
        } else if (raw.size() > 4 && raw.ends_with("\u2019s")) {
            raw.remove_suffix(4);
        }
        w.key = foldForLookup(raw);
        words.push_back(std::move(w));
        // The character that ended the word is read again by the outer loop and skipped there.
        i = pos;
    }
    return words;
}

bool hasNewline(std::string_view s) { return s.find('\n') != std::string_view::npos; }

// Holds one text, its words and its per-line facts. text_ is only a view, so the caller's text
// must outlive the Tagger, and tagNames keeps both inside one expression.
class Tagger {
   public:
    // Words are split at construction, and run does all the rest.
    Tagger(std::string_view text) : text_(text), words_(splitWords(text)) {}

    std::vector<NameToken> run() {
        markLinesAndSentences();
        markBlocked();
        // Words with a digit and blocked words are settled as None up front, and only the
        // remaining words are considered for a lexicon look-up.
        for (Word& w : words_) {
            if (w.blocked || w.hasDigit) {
                w.decided = true;
            } else if (!w.lower || lines_[w.line].lowercase) {
                // A lower-case word in text that has capitals is never a name nor starts one, so
                // it needs no look-up; each look-up touches pages of the table, which a short
                // run of the program pays for.
                w.flags = lexiconFlags(w.key);
            }
        }
        // The order of the passes sets precedence: known multi-word phrases first, then
        // organisation and address patterns, then names cued by titles and sign-offs, person
        // pairs, place cues, and finally single looked-up words for whatever is left.
        tagPhrases();
        tagOrganisationStructure();
        tagStreetAddresses();
        tagAfterTitlesAndSignOffs();
        tagPersonPairs();
        tagPlaceContext();
        tagSingleWords();
        std::vector<NameToken> out;
        out.reserve(words_.size());
        // Emits one token per word in text order, and undecided words keep type None.
        for (const Word& w : words_) out.push_back({w.begin, w.end, w.type});
        return out;
    }

   private:
    // The text between word i and the next one. Callers must make sure that i + 1 < words_.size().
    std::string_view gap(std::size_t i) const {
        return text_.substr(words_[i].end, words_[i + 1].begin - words_[i].end);
    }
    // The two words stand side by side on one line, with only spaces between them.
    bool spaced(std::size_t i) const {
        if (i + 1 >= words_.size()) return false;
        const std::string_view g = gap(i);
        return !g.empty() && g.size() <= 3 && g.find_first_not_of(" \t") == std::string_view::npos;
    }
    // Joined as parts of one name: "Coca-Cola", "AT&T", "Marks & Spencer", "N.A.".
    bool joined(std::size_t i) const {
        if (i + 1 >= words_.size()) return false;
        const std::string_view g = gap(i);
        // Like spaced, but a hyphen, ampersand, dot or apostrophe may also appear: "AT&T" has the
        // gap "&", and "Marks & Spencer" has " & ".
        return !g.empty() && g.size() <= 3 &&
               g.find_first_not_of(" \t-&.'") == std::string_view::npos;
    }
    // Like spaced, but commas are also allowed, for "Nice, France" and the parts of an address.
    bool commaOrSpaced(std::size_t i) const {
        if (i + 1 >= words_.size()) return false;
        const std::string_view g = gap(i);
        return !g.empty() && g.size() <= 3 && g.find_first_not_of(" \t,") == std::string_view::npos;
    }
    // False past the end as well, so callers can probe i + 1 without a separate bound check.
    bool usable(std::size_t i) const { return i < words_.size() && !words_[i].decided; }
    // Overwrites any earlier type. Passes test decided or type before calling it wherever
    // precedence matters.
    void set(std::size_t i, NameType type) {
        words_[i].decided = true;
        words_[i].type = type;
    }

    void markLinesAndSentences() {
        std::size_t line = 0;
        std::size_t scanned = 0;
        for (std::size_t i = 0; i < words_.size(); ++i) {
            Word& w = words_[i];
            // Only the text since the previous word's end is scanned, so each newline is counted
            // once and the pass stays linear.
            const std::string_view before = text_.substr(scanned, w.begin - scanned);
            const std::size_t newlines =
                static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
            line += newlines;
            w.line = line;
            w.lineStart = i == 0 || newlines > 0;
            if (w.lineStart) {
                w.sentenceStart = true;
            } else if (before.find_first_of("!?:;") != std::string_view::npos) {
                w.sentenceStart = true;
            } else if (before.find('.') != std::string_view::npos) {
                // i is above zero here, because the first word always takes the lineStart branch.
                const Word& previous = words_[i - 1];
                // "Dr. Osei" and "John F. Kennedy" go on; "version 2.1. As" starts anew.
                w.sentenceStart = previous.letters != 1 && !isTitle(previous);
            }
            scanned = w.end;
        }
        // One entry for each line index up to the last word's line. markBlocked ignores any text
        // lines past that one.
        lines_.assign(line + 1, Line{});
        std::vector<std::size_t> total(line + 1, 0);
        std::vector<std::size_t> capitals(line + 1, 0);
        std::vector<bool> anyUpper(line + 1, false);
        // Small words are left out of the headline count, so "Bank of England" counts two capitals
        // out of two words.
        constexpr std::array<std::string_view, 14> kSmallWords = {
            "of", "and", "the", "to", "in", "for", "a", "an", "at", "on", "with", "de", "y", "von"};
        for (const Word& w : words_) {
            // anyUpper looks at every word, digits and small words included, so a line holding "a
            // TV" is not lowercase.
            if (!w.lower) anyUpper[w.line] = true;
            if (w.letters == 0 || w.hasDigit || isOneOf(w.key, kSmallWords)) continue;
            ++total[w.line];
            if (shaped(w)) ++capitals[w.line];
        }
        for (std::size_t l = 0; l <= line; ++l) {
            // A headline needs at least two counted shaped words that make up 60% or more of the
            // counted words. For example, 3 of 5 gives 30 >= 30 and passes, while 2 of 4 gives 20
            // < 24 and fails.
            lines_[l].headline = capitals[l] >= 2 && capitals[l] * 10 >= total[l] * 6;
            lines_[l].lowercase = !anyUpper[l];
        }
    }

    // Judges one raw line after trimming. A line is code when it starts with a keyword or a
    // comment mark, ends in ";" or "{", or holds an operator such as " = " or "::". A blank line
    // is never code, and any prose line that ends in a semicolon counts as code as well.
    static bool looksLikeCode(std::string_view line) {
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string_view::npos) return false;
        line.remove_prefix(first);
        while (!line.empty() &&
               (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
            line.remove_suffix(1);
        }
        constexpr std::array<std::string_view, 22> kCodeStarts = {
            "import ",  "def ",      "#include", "return ",    "const ", "let ",
            "var ",     "function ", "package ", "func ",      "fn ",    "public ",
            "private ", "static ",   "using ",   "namespace ", "@",      "//",
            "/*",       "}",         "#!",       "class "};
        for (std::string_view start : kCodeStarts) {
            if (line.starts_with(start)) return true;
        }
        // Plain sentences can start with "from ", so " import " must also appear later on the
        // line.
        if (line.starts_with("from ") && line.find(" import ") != std::string_view::npos)
            return true;
        if (line.ends_with(";") || line.ends_with("{")) return true;
        constexpr std::array<std::string_view, 5> kCodeMarks = {" = ", "==", "=>", "->", "::"};
        for (std::string_view mark : kCodeMarks) {
            if (line.find(mark) != std::string_view::npos) return true;
        }
        return false;
    }

    static bool isCodeChunk(std::string_view chunk) {
        if (chunk.find_first_of("@/\\_=<>{}[]|`$") != std::string_view::npos) return true;
        if (chunk.find("://") != std::string_view::npos || chunk.starts_with("www.")) return true;
        // k runs from 1 to size - 2 so that both neighbours exist. A chunk of one or two bytes is
        // judged only by the character tests above.
        for (std::size_t k = 1; k + 1 < chunk.size(); ++k) {
            const auto prev = static_cast<unsigned char>(chunk[k - 1]);
            const auto next = static_cast<unsigned char>(chunk[k + 1]);
            if (chunk[k] == '(' && std::isalnum(prev)) return true;
            // A dot inside a word followed by a lower-case letter: a file, a host, a member.
            if (chunk[k] == '.' && std::isalnum(prev) && next >= 'a' && next <= 'z') return true;
        }
        return false;
    }

    void markBlocked() {
        // Code lines: nothing on them is a name.
        std::size_t lineStart = 0;
        std::size_t lineIndex = 0;
        // The <= yields a final empty line when the text ends in a newline. lineIndex agrees with
        // Word::line because both count only newline characters.
        while (lineStart <= text_.size()) {
            std::size_t lineEnd = text_.find('\n', lineStart);
            if (lineEnd == std::string_view::npos) lineEnd = text_.size();
            if (lineIndex < lines_.size()) {
                lines_[lineIndex].code =
                    looksLikeCode(text_.substr(lineStart, lineEnd - lineStart));
            }
            ++lineIndex;
            lineStart = lineEnd + 1;
        }
        // Chunks between white space: addresses, paths, identifiers.
        std::size_t w = 0;
        std::size_t i = 0;
        // Walks chunks and words in step: every word whose begin lies before the current chunk's
        // end belongs to that chunk.
        while (i < text_.size() && w < words_.size()) {
            while (i < text_.size() && std::isspace(static_cast<unsigned char>(text_[i]))) ++i;
            const std::size_t begin = i;
            while (i < text_.size() && !std::isspace(static_cast<unsigned char>(text_[i]))) ++i;
            const bool code = isCodeChunk(text_.substr(begin, i - begin));
            while (w < words_.size() && words_[w].begin < i) {
                // A code mark anywhere in a chunk blocks every word in it, so "docs/Report" blocks
                // both words.
                if (code || lines_[words_[w].line].code) words_[w].blocked = true;
                ++w;
            }
        }
    }

    // A well-known organisation outranks a major place, which outranks a plain organisation and
    // then a plain place. A person flag decides only when no place or organisation bit is set.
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
            // Only a word the lexicon flags as a phrase start opens a look-up. Each longer prefix
            // is looked up again, and the longest one carrying a type flag wins.
            if (!usable(i) || !(words_[i].flags & kLexPhraseStart)) continue;
            std::string key = words_[i].key;
            std::size_t last = i;
            std::size_t bestEnd = i;
            std::uint16_t bestFlags = 0;
            bool allFrequent = isFrequent(words_[i]);
            bool bestAllFrequent = false;
            // The phrase grows only across joined gaps and through undecided words.
            while (last + 1 < words_.size() && last + 1 - i < kLongestPhraseWords && joined(last) &&
                   usable(last + 1)) {
                ++last;
                key += ' ';
                key += words_[last].key;
                // One-letter words do not clear allFrequent, but the opening word must itself be
                // frequent for the phrase to count as all frequent.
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
            // Both ends must have a capital. A phrase that is not capitalised passes only as a
            // major place on an all-lower-case line, and not when it is made of frequent words.
            const bool capitalisedPhrase = !first.lower && !end.lower;
            const bool lowerPlace =
                lines_[first.line].lowercase && (bestFlags & kLexMajorPlace) && !bestAllFrequent;
            if (!capitalisedPhrase && !lowerPlace) continue;
            // Phrases of common words ("Open Source") need a well-known entry behind them.
            if (bestAllFrequent && !(bestFlags & (kLexKnownOrganisation | kLexMajorPlace)))
                continue;
            const NameType type = phraseType(bestFlags);
            for (std::size_t k = i; k <= bestEnd; ++k) set(k, type);
            // Scanning resumes after the phrase, so none of its words opens another phrase.
            i = bestEnd;
        }
    }

    // A capitalised run that ends in a legal form or an organisation's head word; "X of Y".
    void tagOrganisationStructure() {
        // Each shaped word is tried as a head. It can be a legal form or a head word that closes a
        // run of up to four shaped words before it, or it can be the head of an "X of Y" name.
        for (std::size_t h = 0; h < words_.size(); ++h) {
            Word& head = words_[h];
            if (head.blocked || head.hasDigit || !shaped(head)) continue;
            std::size_t headEnd = h;
            std::string headKey = head.key;
            // Dotted legal forms: "S.A.", "N.V.", "N.A.".
            if (head.letters == 1 && h + 1 < words_.size() && words_[h + 1].letters == 1 &&
                gap(h) == "." && shaped(words_[h + 1])) {
                headKey += words_[h + 1].key;
                headEnd = h + 1;
            }
            // "na" is checked apart from kLegalForms, and a plain word whose key is "na" matches
            // it too.
            const bool legal = isOneOf(headKey, kLegalForms) || headKey == "na";
            // "Technical University of Munich" is left to the "of" rule below.
            const bool followedByOf =
                h + 1 < words_.size() && words_[h + 1].key == "of" && isOneOf(headKey, kOrgHeadsOf);
            // A dotted pair can be a legal form but never an organisation head word.
            const bool orgHead = headEnd == h && isOneOf(headKey, kOrgHeads) && !followedByOf;
            if (legal || orgHead) {
                // A head already typed as anything other than an organisation is left alone.
                if (head.decided && head.type != NameType::Organisation) continue;
                std::size_t start = h;
                // The run extends left over at most four joined words. It ends at a blocked,
                // digit, unshaped, month or title word, or at a word typed as something other than
                // an organisation or place.
                while (start > 0 && h - start < 4 && joined(start - 1)) {
                    const Word& w = words_[start - 1];
                    if (w.blocked || w.hasDigit || !shaped(w) || isMonthOrDay(w) || isTitle(w))
                        break;
                    if (w.decided && w.type != NameType::Organisation && w.type != NameType::Place)
                        break;
                    --start;
                }
                // A sentence's first word that is an ordinary word is not part of the name:
                // "Invoice Globex Corporation".
                while (start < h && words_[start].sentenceStart && isFrequent(words_[start]) &&
                       !(words_[start].flags & kOrgFlags) && words_[start].type == NameType::None) {
                    ++start;
                }
                bool afterCommaOrg = false;
                // When no run formed directly before a legal form, a comma gap lets the words
                // before the comma form the name.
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
                        // The word before the comma qualifies when it is already an organisation,
                        // or when it is shaped, free of digits, not blocked and either undecided
                        // or a place. If it stands alone, it must not open a sentence.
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
                // A bare head with nothing before it, such as "Limited" alone, is not tagged here
                // and falls through to the "of" rule.
                if (start < h || afterCommaOrg) {
                    for (std::size_t k = start; k <= headEnd; ++k) set(k, NameType::Organisation);
                    h = headEnd;
                    continue;
                }
            }
            // An "X of Y" name is a kOrgHeadsOf head, then "of", an optional "the" and up to three
            // capitalised words, with every gap a plain space.
            if (isOneOf(head.key, kOrgHeadsOf) && !head.decided && h + 2 < words_.size() &&
                spaced(h) && words_[h + 1].key == "of") {
                std::size_t nameStart = h + 2;
                if (words_[nameStart].key == "the" && spaced(h + 1) &&
                    nameStart + 1 < words_.size()) {
                    ++nameStart;
                }
                std::size_t last = nameStart;
                if (!spaced(nameStart - 1) || !usable(nameStart) || !shaped(words_[nameStart]) ||
                    words_[nameStart].hasDigit) {
                    // A failed match leaves h unchanged, so the next word is tried as a head in
                    // turn.
                    continue;
                }
                while (last + 1 < words_.size() && last - nameStart < 2 && spaced(last) &&
                       usable(last + 1) && words_[last + 1].capitalised &&
                       !words_[last + 1].hasDigit) {
                    ++last;
                }
                // Up to three capitalised undecided words before the head join it, but a word that
                // opens a sentence does not.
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
        // s starts at 1 because a street word needs a number word somewhere before it.
        for (std::size_t s = 1; s < words_.size(); ++s) {
            const Word& suffix = words_[s];
            if (suffix.decided || !suffix.capitalised || !isOneOf(suffix.key, kStreetSuffixes))
                continue;
            std::size_t start = s;
            // Up to three capitalised undecided words before the street word form the street name.
            // For "742 Evergreen Terrace", start lands on "Evergreen" and the number word is
            // "742".
            while (start > 0 && s - start < 3 && spaced(start - 1) && usable(start - 1) &&
                   words_[start - 1].capitalised) {
                --start;
            }
            // A street word with no name before it, or a name that starts at the text's first
            // word, has no house number and is skipped.
            if (start == s || start == 0 || !spaced(start - 1)) continue;
            const Word& number = words_[start - 1];
            const std::string_view numberText =
                text_.substr(number.begin, number.end - number.begin);
            // Only the number word's first byte is tested, so "12a" passes as well.
            if (numberText.empty() || !std::isdigit(static_cast<unsigned char>(numberText[0])))
                continue;
            for (std::size_t k = start; k <= s; ++k) set(k, NameType::Place);
            // Town, region and postcode follow on the same line.
            std::size_t k = s;
            std::size_t taken = 0;
            // Takes up to five following words. Digit words such as postcodes are passed over
            // without counting, and an unshaped, blocked or otherwise typed word stops the run.
            while (k + 1 < words_.size() && taken < 5 && commaOrSpaced(k)) {
                ++k;
                Word& w = words_[k];
                if (w.hasDigit) continue;
                if (w.blocked || !shaped(w) || (w.decided && w.type != NameType::Place)) break;
                set(k, NameType::Place);
                ++taken;
            }
            // Scanning resumes after word k, which may be the word that stopped the run.
            s = k;
        }
    }

    // Up to three name words after position `from`; the first one that is an ordinary word
    // must at least be a known given name.
    void tagNameAfter(std::size_t from) {
        std::size_t k = from;
        std::size_t taken = 0;
        while (k < words_.size() && taken < 3) {
            const Word& w = words_[k];
            // Stops at any word that is decided, unshaped, a month or day, a title, or camel case.
            if (!usable(k) || !shaped(w) || isMonthOrDay(w) || isTitle(w) || w.camel) break;
            // An initial is taken only after the first name and only when a dot follows it, so a
            // lone "A" right after "Dear" is never tagged.
            if (w.letters == 1) {
                // An initial: "John F. Kennedy".
                if (taken == 0 || k + 1 >= words_.size() ||
                    gap(k).find('.') == std::string_view::npos)
                    break;
            } else if (isOrdinary(w)) {
                // The first word, when ordinary, must be a known given name, as in "Dear Rose".
                // Later words may carry any person flag.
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
            // After an initial, the next word may follow ". " or a bare "." as well as plain
            // spaces.
            const bool next = spaced(k) || (w.letters == 1 && (g == ". " || g == "."));
            if (!next) break;
            ++k;
        }
    }

    void tagAfterTitlesAndSignOffs() {
        // i + 1 < size keeps gap(i) valid.
        for (std::size_t i = 0; i + 1 < words_.size(); ++i) {
            const Word& w = words_[i];
            if (w.blocked || !shaped(w)) continue;
            const std::string_view g = gap(i);
            if (isTitle(w) || (isOneOf(w.key, kGreetings) && w.sentenceStart)) {
                std::size_t k = i + 1;
                // The title or greeting must be followed on the same line by at most three spaces
                // and dots, as in "Dr. Osei". "Dear, Anna" is not matched, because a comma stands
                // in the gap.
                if (hasNewline(g) || g.size() > 3 ||
                    g.find_first_not_of(" .") != std::string_view::npos)
                    continue;
                // Stacked titles such as "Prof Dr" are stepped over before the name is read.
                while (k + 1 < words_.size() && isTitle(words_[k]) &&
                       gap(k).find('\n') == std::string_view::npos && gap(k).size() <= 2) {
                    ++k;
                }
                tagNameAfter(k);
            } else if (isOneOf(w.key, kSignOffs) &&
                       (g.find(',') != std::string_view::npos ||
                        g.find('\n') != std::string_view::npos) &&
                       g.find_first_not_of(" ,!\r\n") == std::string_view::npos) {
                // For "Best regards," it is "regards" that qualifies, since "Best" is followed
                // only by a space. The gap may hold a carriage return, so the name can sit on the
                // next line of CRLF text.
                tagNameAfter(i + 1);
            }
        }
    }

    // A given name, then more given names, initials or a surname: "Maria Santos", "ahmed khan".
    void tagPersonPairs() {
        // A run starts at a given-like first word and takes up to three more name words, so it
        // holds at most four words.
        for (std::size_t i = 0; i + 1 < words_.size(); ++i) {
            const Word& first = words_[i];
            if (!usable(i) || first.camel || isFunctionWord(first)) continue;
            // A name of the untyped list counts as a given name before a surname, or before
            // another such name when neither is anything else ("Tariq Mahmood").
            const std::uint16_t otherKinds = kWordFlags | kPlaceFlags | kOrgFlags;
            const bool givenLike =
                (first.flags & kLexGiven) ||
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
                    // Skips the surname just claimed, so it does not open a new pair.
                    ++i;
                }
                continue;
            }
            // On an all-lower-case line, lower-case names such as "ahmed khan" may pair, but the
            // first one must not be an English word.
            const bool lowerPair = first.lower && lines_[first.line].lowercase;
            if (!first.capitalised && !lowerPair && !first.allCaps) continue;
            if (lowerPair && isOrdinary(first)) continue;
            std::size_t last = i;
            while (last + 1 < words_.size() && last - i < 3 && usable(last + 1)) {
                const Word& current = words_[last];
                const Word& next = words_[last + 1];
                const std::string_view g = gap(last);
                // A dot gap is crossed only after a middle initial, as in "John F. Kennedy". A dot
                // after the first word ends the run.
                const bool initial = current.letters == 1 && current.capitalised &&
                                     (g == ". " || g == ".") && last > i;
                if (!spaced(last) && !initial) break;
                if (next.camel || isMonthOrDay(next) || isTitle(next) || next.letters == 0 ||
                    isFunctionWord(next)) {
                    break;
                }
                if (lowerPair) {
                    if (!next.lower || isFrequent(next) || !(next.flags & kNameFlags)) break;
                    if (isOrdinary(next) && !(next.flags & kLexSurname)) break;
                } else {
                    // The capital shapes must agree: a capitalised name does not run on into an
                    // all-capitals word, nor the other way round.
                    if (!shaped(next) || (first.allCaps != next.allCaps)) break;
                    // A one-letter word joins only as a middle initial, which needs a following
                    // word and a dot in the gap after it.
                    if (next.letters == 1) {
                        if (last + 2 >= words_.size() ||
                            gap(last + 1).find('.') == std::string_view::npos)
                            break;
                    } else if (isOrdinary(next)) {
                        if (!(next.flags & (kLexSurname | kLexPersonName))) break;
                    } else if (!(next.flags & kNameFlags) &&
                               (next.flags & (kLexMajorPlace | kLexKnownOrganisation))) {
                        break;
                    } else if (isOneOf(next.key, kOrgHeads) || isOneOf(next.key, kLegalForms)) {
                        break;
                    }
                }
                ++last;
            }
            while (last > i && words_[last].letters == 1) --last;  // never end on an initial
            // A single word is never a pair, so lone names are left to tagSingleWords.
            if (last == i) continue;
            // A month or day name opens a pair only when the second word carries the surname flag,
            // as in "April Jones".
            if (isMonthOrDay(first) && !(words_[i + 1].flags & kLexSurname)) continue;
            // An ordinary word opening a sentence is a name only before a real surname.
            if (isOrdinary(first) && first.sentenceStart && lines_[first.line].headline &&
                isOrdinary(words_[last]) && !(words_[last].flags & kLexSurname)) {
                continue;
            }
            // A run of three or more ordinary words is a title, not a name: "Summer Holiday Ideas".
            bool allOrdinary = true;
            for (std::size_t k = i; k <= last; ++k)
                allOrdinary = allOrdinary && isOrdinary(words_[k]);
            // last - i >= 2 means three or more words, so two ordinary words may still pair.
            if (allOrdinary && last - i >= 2) continue;
            for (std::size_t k = i; k <= last; ++k) set(k, NameType::Person);
            // Resumes after the run, so none of its words starts another pair.
            i = last;
        }
    }

    void tagPlaceContext() {
        for (std::size_t i = 0; i < words_.size(); ++i) {
            const Word& w = words_[i];
            // Only undecided capitalised words of two or more letters that are not months or days
            // are considered.
            if (!usable(i) || !w.capitalised || isMonthOrDay(w) || w.letters < 2) continue;
            // "Reading Berkshire", "Nice, France": a place next to a larger one.
            if ((w.flags & kPlaceFlags) && i + 1 < words_.size() && commaOrSpaced(i) &&
                usable(i + 1) && words_[i + 1].capitalised &&
                (words_[i + 1].flags & kLexMajorPlace) && !isOrdinary(words_[i + 1])) {
                set(i, NameType::Place);
                set(i + 1, NameType::Place);
                continue;
            }
            // Otherwise the word needs a lower-case place preposition directly before it, with
            // only spaces between them.
            if (i == 0 || !spaced(i - 1)) continue;
            const Word& previous = words_[i - 1];
            if (!previous.lower || !isOneOf(previous.key, kPlacePrepositions)) continue;
            // A well-known organisation after a preposition is left for tagSingleWords.
            if (w.flags & kLexKnownOrganisation) continue;
            if (w.flags & kPlaceFlags) {
                set(i, NameType::Place);
            } else if (!(w.flags & kTypeFlags) && !isOrdinary(w) && !w.camel && !w.allCaps &&
                       w.letters >= 4 && previous.key == "in") {
                set(i, NameType::Place);
            }
        }
        // "Amsterdam Airport Schiphol"; "Denver, CO".
        for (std::size_t i = 1; i < words_.size(); ++i) {
            Word& w = words_[i];
            const Word& previous = words_[i - 1];
            // The word before counts as a place when it is already typed as one, or when it is an
            // undecided capitalised major-place entry that is no ordinary word.
            const bool placeBefore = previous.type == NameType::Place ||
                                     (!previous.decided && previous.capitalised &&
                                      (previous.flags & kLexMajorPlace) && !isOrdinary(previous));
            if (w.decided || !placeBefore) continue;
            // "Airport" or "Station" after a place tags both words, plus one more capitalised
            // non-ordinary word that follows.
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

    // The last pass judges each remaining word that has a type flag on its own, by its shape and
    // the line it sits on.
    void tagSingleWords() {
        for (std::size_t i = 0; i < words_.size(); ++i) {
            Word& w = words_[i];
            // One-letter words are never tagged alone.
            if (w.decided || !(w.flags & kTypeFlags) || w.letters < 2) continue;
            if (isMonthOrDay(w) || isTitle(w) || isFunctionWord(w) || isOneOf(w.key, kNeverAlone) ||
                isOneOf(w.key, kLegalForms) || isOneOf(w.key, kOrgHeads)) {
                continue;
            }
            const Line& line = lines_[w.line];
            const bool known = (w.flags & kLexKnownOrganisation) != 0;
            if (w.lower) {
                // All-lower-case text such as a file name: only names that are no English word.
                if (!line.lowercase || isOrdinary(w) || w.key.size() < 4 ||
                    !(w.flags & (kLexMajorPlace | kLexKnownOrganisation))) {
                    continue;
                }
            } else if (w.camel) {
                if (!known) continue;
            } else if (w.allCaps && w.letters <= 3) {
                // Short capitals are mostly abbreviations; trust only well-known names.
                if (!known || isOrdinary(w)) continue;
            } else if (w.allCaps && !known && !(w.flags & (kNameFlags | kPlaceFlags))) {
                // Brand lists hold words that are written in capitals as plain terms ("README").
                continue;
            } else if (isOrdinary(w)) {
                // A capital gives no evidence when the word opens a sentence, sits on a headline
                // line or is written in capitals. Such a word is then kept only when it is a
                // well-known organisation and not a frequent word.
                const bool uninformative = w.sentenceStart || line.headline || w.allCaps;
                if (uninformative && !(known && !isFrequent(w))) continue;
            }
            NameType type = NameType::None;
            // Unlike phraseType, a given-name or surname flag here outranks a plain place flag.
            // Any word reaching this point has a type bit and is not dropped by the person-list
            // rule, so it always gets a type other than None.
            if (known) {
                type = NameType::Organisation;
            } else if (w.flags & kLexMajorPlace) {
                type = NameType::Place;
            } else if (w.flags & kLexOrganisation) {
                type = NameType::Organisation;
            } else if (w.flags & (kLexGiven | kLexSurname)) {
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

    // A view of the caller's text, and every Word range indexes into it.
    std::string_view text_;
    // Kept in text order. Every pass indexes it, and run returns one token for each entry.
    std::vector<Word> words_;
    // One entry per line, up to the line of the last word.
    std::vector<Line> lines_;
};

}  // namespace

// Each call builds a fresh Tagger, so no Tagger state carries over from one call to the next.
std::vector<NameToken> tagNames(std::string_view text) { return Tagger(text).run(); }

}  // namespace platform
