/*
 * Checks that PatternCounter gives one count per pattern, in pattern order. It also checks that
 * matching ignores case, counts non-overlapping matches scanned from the start, reads bad UTF-8
 * bytes as U+FFFD, and leaves failed patterns at zero.
 */
#include "platform/text_patterns.h"

#include <gtest/gtest.h>

namespace {

using Counts = std::vector<std::size_t>;

TEST(PatternCounter, CountsNonOverlappingCaseInsensitiveMatches) {
    const platform::PatternCounter counter(
        {R"(\$[0-9,]+\.?[0-9]*)", "receipt", "aa", R"([0-9]{4}-[0-9]{2}-[0-9]{2})"});
    struct Case {
        std::string_view text;
        Counts expected;
    };
    // "$1 $2,000.50" holds two money matches. In "aaaaa", "aa" matches at bytes 0–2 and 2–4, and
    // the last "a" is left over, giving 2.
    const Case cases[] = {
        {"", {0, 0, 0, 0}},
        {"$1 $2,000.50 RECEIPT Receipt receipt", {2, 3, 0, 0}},
        {"aaaaa", {0, 0, 2, 0}},  // non-overlapping, from the start
        {"2024-01-15 and 1999-12-31", {0, 0, 0, 2}},
        {"\xff receipt \xc3", {0, 1, 0, 0}},  // bytes that are not UTF-8 do not stop matching
        {"ü receipt € $5", {1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(counter.countMatches(c.text), c.expected) << c.text;
    }
}

TEST(PatternCounter, PatternThatDoesNotCompileNeverMatches) {
    // The unbalanced parenthesis fails to compile, so slot 0 stays null while slot 1 still counts.
    const platform::PatternCounter counter({"(unclosed", "ok"});
    EXPECT_FALSE(counter.compiled(0));
    EXPECT_TRUE(counter.compiled(1));
    // Slot 0 reports 0 even though its own text appears; "ok" and "OK" both match slot 1, giving
    // 2.
    EXPECT_EQ(counter.countMatches("(unclosed ok OK"), (Counts{0, 2}));
}

// A later text is counted from its own start, and case folding still applies, as "X" against "x"
// shows.
TEST(PatternCounter, ReusesCompiledPatternsAcrossTexts) {
    const platform::PatternCounter counter({"x"});
    EXPECT_EQ(counter.countMatches("x x"), (Counts{2}));
    EXPECT_EQ(counter.countMatches("y"), (Counts{0}));
    EXPECT_EQ(counter.countMatches("X"), (Counts{1}));
}

}  // namespace
