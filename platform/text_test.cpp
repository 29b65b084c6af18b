/*
 * Tests the text helpers: locale-free case mapping, grapheme counting and splitting, whitespace
 * trimming, splitting into alphanumeric runs, and UTF-8 validation, decoding and encoding. The
 * UTF-8 tests include a check that walking scalar by scalar agrees with decoding the whole text,
 * including ill-formed input.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    std::string_view input;
    std::string_view expected;
};

// Root casing rules apply, so "İ" lowers to "i" plus a combining dot instead of a Turkish dotless
// form, and the word-final sigma takes its final form "ς".
TEST(TextLowerCase, IgnoresTheLocale) {
    const TextCase cases[] = {
        {"README.PDF", "readme.pdf"},
        {"ÄRGER", "ärger"},
        {"İ", "i\u0307"},  // the capital dotted I keeps its dot as a combining mark
        {"ΣΟΦΟΣ", "σοφος"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(platform::lowerCase(c.input), c.expected) << "input: " << c.input;
    }
}

// Only whitespace separates words; the rest of each word is lowered ("WORLD" becomes "World"), and
// the whitespace is kept unchanged.
TEST(TextTitleCase, CapitalisesEachWhitespaceWord) {
    const TextCase cases[] = {
        {"hello WORLD", "Hello World"},
        {"ünïcode text", "Ünïcode Text"},
        {"  two\tspaces ", "  Two\tSpaces "},
        {"", ""},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(platform::titleCase(c.input), c.expected) << "input: " << c.input;
    }
}

TEST(TextGraphemes, CountsUserPerceivedCharacters) {
    EXPECT_EQ(platform::graphemeCount(""), 0u);
    EXPECT_EQ(platform::graphemeCount("abc"), 3u);
    EXPECT_EQ(platform::graphemeCount("e\u0301"), 1u);
    EXPECT_EQ(platform::graphemeCount("\r\n"), 1u);
    EXPECT_EQ(platform::graphemeCount("👩‍💻 ok"), 4u);
    // Two regional indicators that form one flag count as a single character.
    EXPECT_EQ(platform::graphemeCount("🇩🇪"), 1u);
}

struct ClusterCase {
    const char* text;
    std::vector<std::string> expected;
};

// Same cases as the dedicated grapheme-cluster test, run here through the text.h include.
TEST(GraphemeClusters, SplitsAtUserPerceivedCharacters) {
    const ClusterCase cases[] = {
        {"", {}},
        {"Box", {"B", "o", "x"}},
        {"U\u0308n", {"U\u0308", "n"}},    // a letter with its combining mark
        {"a\r\nb", {"a", "\r\n", "b"}},    // CR LF is one character
        {"👍🏽!", {"👍🏽", "!"}},  // emoji with its skin tone
        {"\u0308x", {"\u0308", "x"}},      // a lone mark stands alone
        {"\xC3(", {"\xEF\xBF\xBD", "("}},  // a bad byte reads as U+FFFD
    };
    for (const ClusterCase& c : cases) {
        EXPECT_EQ(platform::graphemeClusters(c.text), c.expected) << c.text;
    }
}

TEST(TextTrim, RemovesOnlyTheRightCharacters) {
    // The no-break space and line separator count as whitespace for this trim.
    EXPECT_EQ(platform::trimWhitespace(" \t\n x y \u00a0\u2028"), "x y");
    EXPECT_EQ(platform::trimWhitespace(" \n "), "");
    EXPECT_EQ(platform::trimSpacesAndTabs("\t x \u3000"), "x");
    // This trim treats U+3000 as a space but keeps newlines.
    EXPECT_EQ(platform::trimSpacesAndTabs("\nx\n"), "\nx\n");
}

TEST(TextSplit, SplitsOnNonAlphanumerics) {
    using V = std::vector<std::string>;
    // Every non-letter, non-digit character is a separator, so the date yields three runs and "$",
    // ":" and "." vanish.
    EXPECT_EQ(platform::splitOnNonAlphanumerics("invoice 2024-01-15 total: $120.50"),
              (V{"invoice", "2024", "01", "15", "total", "120", "50"}));
    EXPECT_EQ(platform::splitOnNonAlphanumerics("•• x"), (V{"x"}));
    EXPECT_EQ(platform::splitOnNonAlphanumerics("naïve café"), (V{"naïve", "café"}));
    EXPECT_EQ(platform::splitOnNonAlphanumerics("東京 2024"), (V{"東京", "2024"}));
    // Text with no letters or digits yields no pieces at all.
    EXPECT_EQ(platform::splitOnNonAlphanumerics("--"), V{});
}

TEST(TextUtf8, DecodesAndValidates) {
    EXPECT_TRUE(platform::isValidUtf8("héllo"));
    EXPECT_FALSE(platform::isValidUtf8("\xE9"));
    // A sequence cut short at the end of the text is invalid.
    EXPECT_FALSE(platform::isValidUtf8("ab\xC3"));
    EXPECT_EQ(platform::latin1ToUtf8("\xE9"), "é");
    EXPECT_EQ(platform::decodeUtf8("a\xFF"), (std::u32string{U'a', U'\uFFFD'}));
    EXPECT_EQ(platform::encodeUtf8(U"é€"), "é€");
}

// Walking scalar by scalar gives what decoding the whole text gives, ill-formed bytes included.
TEST(TextUtf8, WalkAgreesWithDecoding) {
    // The literal is split before "b" because a \x escape would otherwise swallow the following
    // hex digit into one character.
    const std::string_view texts[] = {"", "abc", "héllo €𝄞", "\xE9t\xE9", "ab\xC3", "\xF0\x9F\x98",
                                      "\xED\xA0\x80x", "\xC0\xAF", "a\xFF\xFE" "b"};
    for (const std::string_view text : texts) {
        std::u32string walked;
        for (std::size_t offset = 0; offset < text.size();) {
            const std::size_t before = offset;
            walked.push_back(platform::nextScalar(text, offset));
            // Every call must advance the offset, or this loop would never end; the assertion
            // stops the test instead.
            ASSERT_GT(offset, before) << text;
        }
        EXPECT_EQ(walked, platform::decodeUtf8(text)) << text;
    }
}

}  // namespace
