#include "platform/text_regex.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextRegex, CountsAndLocatesMatches) {
    const auto money = platform::Regex::compile(R"(\$[0-9,]+\.?[0-9]*)", true);
    ASSERT_TRUE(money.has_value());
    EXPECT_EQ(money->countMatches("$1 and $2.50 and $3"), 3u);
    EXPECT_EQ(money->countMatches(""), 0u);

    const auto receipt = platform::Regex::compile("receipt", true);
    ASSERT_TRUE(receipt.has_value());
    EXPECT_EQ(receipt->countMatches("RECEIPT Receipt"), 2u);

    // Offsets are bytes of the UTF-8 text, also after multi-byte characters.
    const auto domain = platform::Regex::compile(R"(([a-z]+)\.com)", true);
    ASSERT_TRUE(domain.has_value());
    const auto m = domain->firstMatch("Ünï GitHub.COM x");
    ASSERT_TRUE(m.has_value());
    ASSERT_EQ(m->groups.size(), 1u);
    ASSERT_TRUE(m->groups[0].has_value());
    EXPECT_EQ(std::string("Ünï GitHub.COM x")
                  .substr(m->groups[0]->begin, m->groups[0]->end - m->groups[0]->begin),
              "GitHub");

    EXPECT_FALSE(platform::Regex::compile("([unclosed", false).has_value());
}

TEST(TextRegex, WholeMatchRejectsTrailingLineFeed) {
    const auto png = platform::Regex::compile(R"(^Screenshot .*\.png$)", false);
    ASSERT_TRUE(png.has_value());
    EXPECT_TRUE(png->matchesWhole("Screenshot 1.png"));
    EXPECT_FALSE(png->matchesWhole("Screenshot 1.png\n"));
}

// Both ways of counting (a UTF-8 view, a text converted once) must agree: the categoriser
// counts on the converted text, every other caller on the view.
TEST(TextRegex, CountsTheSameOnAConvertedText) {
    const char* const patterns[] = {R"(\$[0-9,]+\.?[0-9]*)", "receipt", "aa",
                                    R"([0-9]{4}-[0-9]{2}-[0-9]{2})", "\\bé\\w+"};
    struct Case {
        std::string_view text;
        std::size_t expected[5];
    };
    const Case cases[] = {
        {"", {0, 0, 0, 0, 0}},
        {"$1 $2,000.50 RECEIPT Receipt receipt", {2, 3, 0, 0, 0}},
        {"aaaaa", {0, 0, 2, 0, 0}},  // non-overlapping, from the start
        {"2024-01-15 and 1999-12-31", {0, 0, 0, 2, 0}},
        {"\xff receipt \xc3", {0, 1, 0, 0, 0}},  // bytes that are not UTF-8 do not stop matching
        {"ü receipt € $5 étude École", {1, 1, 0, 0, 2}},
    };
    for (std::size_t i = 0; i < std::size(patterns); ++i) {
        const auto regex = platform::Regex::compile(patterns[i], true);
        ASSERT_TRUE(regex.has_value()) << patterns[i];
        for (const Case& c : cases) {
            EXPECT_EQ(regex->countMatches(c.text), c.expected[i]) << patterns[i] << " in " << c.text;
            EXPECT_EQ(regex->countMatches(platform::Utf16Text(c.text)), c.expected[i])
                << patterns[i] << " in " << c.text;
        }
    }
}

// The expression keeps no hold on a text once counted: the next text starts from its start.
TEST(TextRegex, ReusedAcrossTexts) {
    const auto x = platform::Regex::compile("x", true);
    ASSERT_TRUE(x.has_value());
    EXPECT_EQ(x->countMatches(platform::Utf16Text("x x")), 2u);
    EXPECT_EQ(x->countMatches(platform::Utf16Text("y")), 0u);
    EXPECT_EQ(x->countMatches("X"), 1u);
    EXPECT_EQ(x->firstMatch("ax")->whole.begin, 1u);
}

}  // namespace
