#include "sortbeam/categorise/pattern_scan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace sortbeam {
namespace {

// The regular expression engine is the reference: the scan must count exactly what it counts.
void expectSameCounts(const std::string& text) {
    const std::optional<PatternCounts> scanned = countPatternsInAscii(text);
    ASSERT_TRUE(scanned.has_value()) << text;
    EXPECT_EQ(*scanned, countPatternsWithEngine(text)) << "'" << text << "'";
}

TEST(CountPatternsInAscii, MatchesTheEngineOnTrickyTexts) {
    const std::string texts[] = {
        "",
        "$1 $2,000.50 $,. $ 5 $1.2.3 $$9",
        "1.234.56 12.3 0.001 .45 7.",
        "Invoice #1042 INVOICE#7 invoice # x invoice 12 invoice\t#\n 3 invoicex 4 invoices 5",
        "RECEIPT receipt Receipts rEcEiPt",
        "Total: $120.50 total 5 TOTAL:$x total:: 5 total $ 5 totals 9 subtotal:4",
        "1/2/34 12/31/2024 123/4/56 1/2/3 1/2/34567 01/01/99/12/12/12",
        "2024-01-15 12024-01-155 2024-1-15 2024-01-1",
        "January 5 june 30 MAY 123 Sept 9 august\n7 December5 marchMarch 1 maY\t\t12",
        "total\x0b: $1 total\x1c 1 invoice\x0c 5 invoice\x1e 5",
        std::string("receipt\0total 1", 15),
    };
    for (const std::string& text : texts) expectSameCounts(text);
}

TEST(CountPatternsInAscii, MatchesTheEngineOnRandomTexts) {
    // Pieces that start, continue or spoil matches, joined at random.
    const std::vector<std::string> pieces = {
        "$",     ",",       ".",   "/",       "-",       ":",        "#",       " ",     "\t",
        "\n",    "\r",      "\v",  "\f",      "\x1c",    "\x1f",     "0",       "1",     "12",
        "2024",  "a",       "X",   "invoice", "Invoice", "RECEIPT",  "receipt", "total", "Total",
        "TOTAL", "january", "May", "june",    "August",  "DECEMBER", "sept",    "mar",   "_",
    };
    std::mt19937 random(20240117);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    std::uniform_int_distribution<int> length(1, 24);
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        for (int n = length(random); n > 0; --n) text += pieces[pick(random)];
        expectSameCounts(text);
        if (HasFailure()) return;
    }
}

TEST(CountPatternsInAscii, LeavesOtherTextsToTheEngine) {
    // Outside ASCII, case-insensitive matching folds more than letter case: "ſ" (U+017F) is an
    // "s" and "K" (U+212A) a "k", so only the engine can count such texts.
    for (const std::string text : {"Auguſt 5", "total: 5 \xe2\x82\xac", "\xff receipt"}) {
        EXPECT_FALSE(countPatternsInAscii(text).has_value()) << text;
    }
}

}  // namespace
}  // namespace sortbeam
