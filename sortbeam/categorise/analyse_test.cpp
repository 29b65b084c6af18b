#include "sortbeam/categorise/analyse.h"

#include <gtest/gtest.h>

#include <ostream>

#include "sortbeam/categorise/categorise_test_support.h"

namespace sortbeam {
namespace {

using testing::scriptedTagger;

const NameTagger kNoNames = [](std::string_view) { return std::vector<names::NameToken>{}; };

struct AnalysisCase {
    std::string_view text;
    FileCategory category;
    double confidence;
    friend std::ostream& operator<<(std::ostream& out, const AnalysisCase& c) {
        return out << "'" << c.text << "'";
    }
};

class AnalyzeTextWithoutNames : public ::testing::TestWithParam<AnalysisCase> {};

TEST_P(AnalyzeTextWithoutNames, ScoresKeywordsAndPatterns) {
    const AnalysisCase& c = GetParam();
    const TextAnalysis result = analyzeText(c.text, kNoNames);
    EXPECT_EQ(rawValue(result.category), rawValue(c.category));
    EXPECT_DOUBLE_EQ(result.confidence, c.confidence);
    EXPECT_TRUE(result.entities.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnalyzeTextWithoutNames,
    ::testing::Values(
        // Finance 10.0: "invoice" 2.0 and finance patterns 1, 2, 3 and 5 once each.
        AnalysisCase{"invoice 2024-01-15 total: $120.50", FileCategory::Finance, 0.5},
        AnalysisCase{"project report", FileCategory::Work, 0.2},
        AnalysisCase{"team meeting notes", FileCategory::Work, 0.2},
        // Only substrings: "build" and "ui" inside one word, 0.5 each in different categories.
        AnalysisCase{"buildings", FileCategory::Other, 0.3},
        AnalysisCase{"", FileCategory::Other, 0.3},
        AnalysisCase{"backup", FileCategory::Archives, 0.1},
        // Two keywords found only inside a longer word reach exactly 1.0, which qualifies.
        AnalysisCase{"guidebooks", FileCategory::Documents, 0.05},
        // Two dates: 0.5 each, exactly 1.0.
        AnalysisCase{"12/05/2024 1/2/24", FileCategory::Documents, 0.05},
        // A keyword counts once however often it occurs; the Work/Finance tie goes to Work.
        AnalysisCase{"invoice invoice INVOICE", FileCategory::Work, 0.1},
        // Ties go to the category declared first.
        AnalysisCase{"photo backup", FileCategory::Media, 0.1},
        AnalysisCase{"backup photo", FileCategory::Media, 0.1},
        AnalysisCase{"design code", FileCategory::Code, 0.1},
        // Ten dollar amounts: 20.0 and more is full confidence.
        AnalysisCase{"$1 $2 $3 $4 $5 $6 $7 $8 $9 $10", FileCategory::Finance, 1.0},
        AnalysisCase{"$1 $2 $3 $4 $5 $6 $7 $8 $9 $10 $11 $12", FileCategory::Finance, 1.0},
        // The receipt pattern is case-insensitive and the keyword test uses the lowercased
        // text: 2.0 + 2.0 either way.
        AnalysisCase{"RECEIPT", FileCategory::Finance, 0.2},
        AnalysisCase{"Receipt", FileCategory::Finance, 0.2},
        // Month names in any case; a month glued to other letters is not a date.
        AnalysisCase{"March 5 june 12", FileCategory::Documents, 0.05},
        AnalysisCase{"May 1 JULY 2 August 3 Mayday 4 Junes 5", FileCategory::Documents, 0.075},
        AnalysisCase{"december 31", FileCategory::Other, 0.3},
        // Unicode lower-casing before the keyword tests.
        AnalysisCase{"ÜBER PROJECT REPORT", FileCategory::Work, 0.2},
        // "notes" holds "note" only as a substring: 0.5 does not qualify.
        AnalysisCase{"notes", FileCategory::Other, 0.3}));

TEST(AnalyzeText, OrganisationTokensAreListedInTextOrderAndScoreForWork) {
    const NameTagger tagger = scriptedTagger(
        {{"Acme", names::NameType::Organisation}, {"Corp", names::NameType::Organisation}});
    const TextAnalysis result = analyzeText("Acme Corp met Acme Corp", tagger);
    EXPECT_EQ(result.category, FileCategory::Work);
    EXPECT_DOUBLE_EQ(result.confidence, 8.0 / 20.0);
    EXPECT_EQ(result.entities,
              (std::vector<std::string>{"org:Acme", "org:Corp", "org:Acme", "org:Corp"}));
}

TEST(AnalyzeText, PeopleAndPlacesScoreForPersonal) {
    const NameTagger tagger = scriptedTagger(
        {{"Alice", names::NameType::Person}, {"Paris", names::NameType::Place}});
    const TextAnalysis result = analyzeText("Paris trip with Alice", tagger);
    // 1.0 + 0.5 from the names and 2.0 for the keyword "trip".
    EXPECT_EQ(result.category, FileCategory::Personal);
    EXPECT_DOUBLE_EQ(result.confidence, 3.5 / 20.0);
    EXPECT_EQ(result.entities, (std::vector<std::string>{"place:Paris", "person:Alice"}));
}

TEST(AnalyzeText, ReturnsEntitiesEvenWhenNothingQualifies) {
    const TextAnalysis result =
        analyzeText("Oslo", scriptedTagger({{"Oslo", names::NameType::Place}}));
    EXPECT_EQ(result.category, FileCategory::Other);
    EXPECT_DOUBLE_EQ(result.confidence, 0.3);
    EXPECT_EQ(result.entities, (std::vector<std::string>{"place:Oslo"}));
}

TEST(AnalyzeText, NamesAddToKeywordScores) {
    // "invoice" 2.0 for Work and Finance, and 2.0 more for Work from the organisation.
    const TextAnalysis result = analyzeText(
        "Initech invoice", scriptedTagger({{"Initech", names::NameType::Organisation}}));
    EXPECT_EQ(result.category, FileCategory::Work);
    EXPECT_DOUBLE_EQ(result.confidence, 0.2);
}

TEST(AnalyzeText, IgnoresTokensOutsideTheText) {
    const NameTagger broken = [](std::string_view) {
        return std::vector<names::NameToken>{{0, 99, names::NameType::Organisation},
                                                {5, 2, names::NameType::Person}};
    };
    const TextAnalysis result = analyzeText("memo", broken);
    EXPECT_TRUE(result.entities.empty());
    EXPECT_EQ(result.category, FileCategory::Work);
}

TEST(AnalyzeText, ResultsDoNotDependOnEarlierCalls) {
    // The ICU patterns (text that is not ASCII goes to them) are compiled once and reused; a
    // second run must see fresh counts, and a run in between must leave nothing behind.
    const std::string text = "Café receipt total: $5.00 paid 12/03/2024, €4.50 on 2024-03-13";
    const TextAnalysis first = analyzeText(text, kNoNames);
    const TextAnalysis other = analyzeText("Résumé draft, no money here", kNoNames);
    const TextAnalysis second = analyzeText(text, kNoNames);
    EXPECT_EQ(first.category, FileCategory::Finance);
    EXPECT_EQ(first.category, second.category);
    EXPECT_DOUBLE_EQ(first.confidence, second.confidence);
    EXPECT_NE(other.category, FileCategory::Finance);
}

TEST(AnalyzeText, ToleratesInvalidUtf8) {
    const TextAnalysis result = analyzeText("proj\xff report \xc3", kNoNames);
    // "report" is a word; "proj" is not "project".
    EXPECT_EQ(result.category, FileCategory::Work);
    EXPECT_DOUBLE_EQ(result.confidence, 0.1);
}

}  // namespace
}  // namespace sortbeam

namespace sortbeam {
namespace {

TEST(AnalyzeText, ReportsWhatTheProductionTaggerFinds) {
    // The real tagger marks each word of a company name, and each scores 2.0 for Work on its
    // own; ordinary lower-case words are never names.
    const TextAnalysis company = analyzeText("INVOICE\nGlobex Corporation");
    EXPECT_EQ(company.entities, (std::vector<std::string>{"org:Globex", "org:Corporation"}));
    EXPECT_EQ(company.category, FileCategory::Work);  // 4.0 from names + 2.0 from "invoice"
    EXPECT_DOUBLE_EQ(company.confidence, 0.3);

    const TextAnalysis person = analyzeText("Maria Santos CV 2023");
    EXPECT_EQ(person.entities, (std::vector<std::string>{"person:Maria", "person:Santos"}));

    const TextAnalysis plain = analyzeText("team meeting notes");
    EXPECT_TRUE(plain.entities.empty());
    EXPECT_EQ(plain.category, FileCategory::Work);
    EXPECT_DOUBLE_EQ(plain.confidence, 0.2);
}

}  // namespace
}  // namespace sortbeam
