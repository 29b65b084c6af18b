/*
 * Scores a text for each file category by adding three sources into one score array: name tokens
 * from the tagger, keyword hits in the lowercased text, and counts of money and date pattern
 * matches. The highest score picks the category. That score divided by 20 and capped at 1 gives
 * the confidence. A top score below 1.0 yields Other at 0.3 instead.
 */
#include "sortbeam/categorise/analyse.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_set>
#include <utility>

#include "platform/text.h"
#include "sortbeam/categorise/pattern_scan.h"

namespace sortbeam {
namespace {

constexpr double kOrganisationScore = 2.0;
constexpr double kPersonScore = 1.0;
constexpr double kPlaceScore = 0.5;
constexpr double kWordScore = 1.5;
constexpr double kSubstringScore = 0.5;
constexpr double kFinanceMatchScore = 2.0;
constexpr double kDateMatchScore = 0.5;
// A top score of exactly 1.0 qualifies, which gives the lowest confidence: 1.0 / 20 = 0.05.
constexpr double kMinimumTopScore = 1.0;
constexpr double kConfidenceDivisor = 20.0;
constexpr double kUnqualifiedConfidence = 0.3;

}  // namespace

TextAnalysis analyzeText(std::string_view text) {
    return analyzeText(text, [](std::string_view t) { return names::tagNames(t); });
}

TextAnalysis analyzeText(std::string_view text, const NameTagger& tagger) {
    CategoryScores scores{};
    TextAnalysis result;

    for (const names::NameToken& token : tagger(text)) {
        // Tokens with reversed or out-of-range bounds are skipped, so substr cannot throw; they
        // add no entity and no score.
        if (token.begin > token.end || token.end > text.size()) continue;
        const std::string_view word = text.substr(token.begin, token.end - token.begin);
        switch (token.type) {
            case names::NameType::Organisation:
                result.entities.push_back("org:" + std::string(word));
                scores[indexOf(FileCategory::Work)] += kOrganisationScore;
                break;
            case names::NameType::Person:
                result.entities.push_back("person:" + std::string(word));
                scores[indexOf(FileCategory::Personal)] += kPersonScore;
                break;
            case names::NameType::Place:
                result.entities.push_back("place:" + std::string(word));
                scores[indexOf(FileCategory::Personal)] += kPlaceScore;
                break;
            case names::NameType::None:
                break;
        }
    }

    const std::string lowered = platform::lowerCase(text);
    const std::vector<std::string> pieces = platform::splitOnNonAlphanumerics(lowered);
    // The views point into pieces, which outlives the set. The set also makes a repeated keyword
    // count once.
    const std::unordered_set<std::string_view> words(pieces.begin(), pieces.end());
    for (const FileCategory category : kAllCategories) {
        for (const std::string_view keyword : keywords(category)) {
            // A keyword that is a whole word gets both bonuses, 1.5 + 0.5 = 2.0. A keyword found
            // only inside a longer word, such as "build" in "buildings", gets just 0.5.
            if (words.contains(keyword)) scores[indexOf(category)] += kWordScore;
            if (lowered.find(keyword) != std::string::npos) {
                scores[indexOf(category)] += kSubstringScore;
            }
        }
    }

    // Patterns see the text as given: they match case-insensitively themselves.
    const PatternCounts counts = countPatterns(text);
    for (std::size_t i = 0; i < kPatternCount; ++i) {
        // The first kFinancePatterns.size() patterns add 2.0 per match to Finance. The rest add
        // 0.5 per match to Documents, so two date matches give Documents 1.0.
        const bool finance = i < kFinancePatterns.size();
        scores[indexOf(finance ? FileCategory::Finance : FileCategory::Documents)] +=
            (finance ? kFinanceMatchScore : kDateMatchScore) * static_cast<double>(counts[i]);
    }

    const FileCategory best = highestScoring(scores);
    const double top = scores[indexOf(best)];
    if (top < kMinimumTopScore) {
        result.category = FileCategory::Other;
        result.confidence = kUnqualifiedConfidence;
    } else {
        result.category = best;
        // For example, a top score of 10.0 gives 0.5, and 24.0 is capped to 1.0.
        result.confidence = std::min(1.0, top / kConfidenceDivisor);
    }
    return result;
}

}  // namespace sortbeam
