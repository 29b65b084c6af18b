#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace sortbeam {

// The money and date expressions the text analysis counts, matched case-insensitively, finance
// expressions first.
inline constexpr std::array<std::string_view, 5> kFinancePatterns = {
    R"(\$[0-9,]+\.?[0-9]*)",    R"([0-9]+\.[0-9]{2})", R"(invoice\s*#?\s*[0-9]+)", R"(receipt)",
    R"(total\s*:?\s*\$?[0-9])",
};

// The month alternation is factored by shared prefixes, which ICU matches about a third faster;
// no month name is a prefix of another, so it finds exactly the matches of the plain list
// "(January|February|...|December)\s+[0-9]{1,2}".
inline constexpr std::array<std::string_view, 3> kDatePatterns = {
    R"([0-9]{1,2}/[0-9]{1,2}/[0-9]{2,4})",
    R"([0-9]{4}-[0-9]{2}-[0-9]{2})",
    R"((?:J(?:anuary|u(?:ne|ly))|February|Ma(?:rch|y)|A(?:pril|ugust)|September|October|)"
    R"(November|December)\s+[0-9]{1,2})",
};

inline constexpr std::size_t kPatternCount = kFinancePatterns.size() + kDatePatterns.size();

using PatternCounts = std::array<std::size_t, kPatternCount>;

// The counts of non-overlapping matches of every expression above, exactly as the regular
// expression engine finds them, for a text made only of ASCII characters; nullopt for any other
// text. On ASCII text case-insensitive matching means ASCII letter case only, and none of the
// expressions can match in more than one way from a given start, so a direct scan finds the
// same matches without the regular expression engine and its start-up cost.
[[nodiscard]] std::optional<PatternCounts> countPatternsInAscii(std::string_view text);

// The same counts by the regular expression engine, for any text. The expressions are compiled
// on first use, once per process, since compiling is the costly part.
[[nodiscard]] PatternCounts countPatternsWithEngine(std::string_view text);

// The direct scan where it applies, else the engine: most texts are plain ASCII, and the
// engine's first use in a process costs more than the rest of a run.
[[nodiscard]] PatternCounts countPatterns(std::string_view text);

}  // namespace sortbeam
