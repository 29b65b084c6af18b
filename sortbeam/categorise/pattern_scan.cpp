/*
 * Counts eight money and date expressions in a text. Text made only of ASCII bytes gets a direct
 * scan, any other text the regular expression engine, and countPatterns tries the scan first. Each
 * scan lambda mirrors one expression and returns the end of a match beginning at a given position,
 * or kNoMatch. Scanner::count turns such a lambda into a count of non-overlapping leftmost
 * matches. Both paths fill the slots in the same order, finance expressions then date expressions,
 * and the engine path compiles its expressions once into a static vector.
 */
#include "sortbeam/categorise/pattern_scan.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/text_regex.h"

namespace sortbeam {
namespace {

// The largest size_t, which no match end can equal since ends never exceed the text size.
constexpr std::size_t kNoMatch = static_cast<std::size_t>(-1);

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The White_Space characters of ASCII, which is what "\s" stands for.
bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Folding only A to Z is enough here because countPatternsInAscii rejects any byte of 0x80 or more
// before scanning.
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

class Scanner {
   public:
    explicit Scanner(std::string_view text) : text_(text) {}

    [[nodiscard]] bool at(std::size_t i, char c) const { return i < text_.size() && text_[i] == c; }
    [[nodiscard]] bool digitAt(std::size_t i) const {
        return i < text_.size() && isDigit(text_[i]);
    }

    [[nodiscard]] std::size_t skipSpaces(std::size_t i) const {
        while (i < text_.size() && isSpace(text_[i])) ++i;
        return i;
    }
    [[nodiscard]] std::size_t skipDigits(std::size_t i) const {
        while (digitAt(i)) ++i;
        return i;
    }
    // `word` is lower case.
    [[nodiscard]] bool wordAt(std::size_t i, std::string_view word) const {
        // Callers pass i below the text size, so the subtraction cannot wrap.
        if (text_.size() - i < word.size()) return false;
        for (std::size_t k = 0; k < word.size(); ++k) {
            if (asciiLower(text_[i + k]) != word[k]) return false;
        }
        return true;
    }

    // Leftmost match from each point on, each search starting where the previous match ended.
    template <typename MatchAt>
    [[nodiscard]] std::size_t count(MatchAt matchAt) const {
        std::size_t matches = 0;
        std::size_t from = 0;
        // Every matcher below ends past its start, so from grows with each match and the loop
        // ends. In "$1 $2" the first match ends at 2, and the next search finds "$2" from 3.
        while (from < text_.size()) {
            std::size_t end = kNoMatch;
            std::size_t start = from;
            for (; start < text_.size(); ++start) {
                end = matchAt(start);
                if (end != kNoMatch) break;
            }
            if (end == kNoMatch) break;
            ++matches;
            from = end;
        }
        return matches;
    }

   private:
    std::string_view text_;
};

}  // namespace

std::optional<PatternCounts> countPatternsInAscii(std::string_view text) {
    if (std::any_of(text.begin(), text.end(),
                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        return std::nullopt;
    }
    const Scanner s(text);
    PatternCounts counts{};

    // \$[0-9,]+\.?[0-9]*  (everything after the first digit or comma is optional)
    counts[0] = s.count([&](std::size_t p) {
        if (!s.at(p, '$')) return kNoMatch;
        std::size_t q = p + 1;
        while (s.digitAt(q) || s.at(q, ',')) ++q;
        // At least one digit or comma must follow '$'; "$2,000.50" runs to the '.', takes it, then
        // the digits "50".
        if (q == p + 1) return kNoMatch;
        if (s.at(q, '.')) ++q;
        return s.skipDigits(q);
    });
    // [0-9]+\.[0-9]{2}  (giving back digits never puts a '.' after the run)
    counts[1] = s.count([&](std::size_t p) {
        if (!s.digitAt(p)) return kNoMatch;
        const std::size_t q = s.skipDigits(p);
        if (!s.at(q, '.') || !s.digitAt(q + 1) || !s.digitAt(q + 2)) return kNoMatch;
        // In "1.234.56" this finds "1.23" and then, from index 4, "4.56", giving two matches.
        return q + 3;
    });
    // invoice\s*#?\s*[0-9]+  (without the '#' the spaces lead to the same place)
    counts[2] = s.count([&](std::size_t p) {
        if (!s.wordAt(p, "invoice")) return kNoMatch;
        // Seven is the length of "invoice"; spaces, an optional '#' and more spaces are skipped
        // before the required digits.
        std::size_t q = s.skipSpaces(p + 7);
        if (s.at(q, '#')) q = s.skipSpaces(q + 1);
        if (!s.digitAt(q)) return kNoMatch;
        return s.skipDigits(q);
    });
    // receipt
    counts[3] = s.count([&](std::size_t p) { return s.wordAt(p, "receipt") ? p + 7 : kNoMatch; });
    // total\s*:?\s*\$?[0-9]
    counts[4] = s.count([&](std::size_t p) {
        if (!s.wordAt(p, "total")) return kNoMatch;
        std::size_t q = s.skipSpaces(p + 5);
        if (s.at(q, ':')) q = s.skipSpaces(q + 1);
        // The match ends just after the first digit; "total $ 5" fails because the '$' is followed
        // by a space and is no digit itself.
        if (s.at(q, '$') && s.digitAt(q + 1)) return q + 2;
        return s.digitAt(q) ? q + 1 : kNoMatch;
    });
    // [0-9]{1,2}/[0-9]{1,2}/[0-9]{2,4}  (a third digit in a short group can never be a '/')
    const auto shortGroup = [&](std::size_t p) {
        const std::size_t digits = s.skipDigits(p) - p;
        return digits >= 1 && digits <= 2 && s.at(p + digits, '/') ? p + digits + 1 : kNoMatch;
    };
    counts[5] = s.count([&](std::size_t p) {
        const std::size_t second = shortGroup(p);
        if (second == kNoMatch) return kNoMatch;
        const std::size_t third = shortGroup(second);
        if (third == kNoMatch) return kNoMatch;
        const std::size_t digits = s.skipDigits(third) - third;
        // The year group keeps at most four digits of the run, so "1/2/34567" matches "1/2/3456",
        // while a single digit fails.
        return digits >= 2 ? third + std::min<std::size_t>(digits, 4) : kNoMatch;
    });
    // [0-9]{4}-[0-9]{2}-[0-9]{2}
    counts[6] = s.count([&](std::size_t p) {
        constexpr std::string_view kShape = "dddd-dd-dd";
        for (std::size_t k = 0; k < kShape.size(); ++k) {
            if (kShape[k] == 'd' ? !s.digitAt(p + k) : !s.at(p + k, kShape[k])) return kNoMatch;
        }
        return p + kShape.size();
    });
    // (January|...|December)\s+[0-9]{1,2}  (at most one name can start at a given place)
    static constexpr std::array<std::string_view, 12> kMonths = {
        "january", "february", "march",     "april",   "may",      "june",
        "july",    "august",   "september", "october", "november", "december"};
    counts[7] = s.count([&](std::size_t p) {
        for (const std::string_view month : kMonths) {
            if (!s.wordAt(p, month)) continue;
            const std::size_t q = s.skipSpaces(p + month.size());
            // At least one whitespace character must follow the name, so "December5" fails; then
            // one or two digits are taken.
            if (q == p + month.size() || !s.digitAt(q)) return kNoMatch;
            return s.digitAt(q + 1) ? q + 2 : q + 1;
        }
        return kNoMatch;
    });
    return counts;
}

PatternCounts countPatternsWithEngine(std::string_view text) {
    // A pattern that does not compile stays an empty slot that never matches.
    static const std::vector<std::optional<platform::Regex>> compiled = [] {
        std::vector<std::optional<platform::Regex>> all;
        for (const std::string_view pattern : kFinancePatterns) {
            all.push_back(platform::Regex::compile(pattern, true));
        }
        for (const std::string_view pattern : kDatePatterns) {
            all.push_back(platform::Regex::compile(pattern, true));
        }
        return all;
    }();
    const platform::Utf16Text units(text);
    PatternCounts counts{};
    // An expression that failed to compile leaves its slot at zero.
    for (std::size_t i = 0; i < counts.size() && i < compiled.size(); ++i) {
        if (compiled[i]) counts[i] = compiled[i]->countMatches(units);
    }
    return counts;
}

PatternCounts countPatterns(std::string_view text) {
    if (const std::optional<PatternCounts> ascii = countPatternsInAscii(text)) return *ascii;
    return countPatternsWithEngine(text);
}

}  // namespace sortbeam
