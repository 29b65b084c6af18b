#include "platform/text_normalize.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// "é" written precomposed and decomposed.
constexpr std::string_view kComposed = "caf\u00e9";
constexpr std::string_view kDecomposed = "cafe\u0301";

struct EqualCase {
    std::string_view a;
    std::string_view b;
    bool equal;
};

TEST(TextNormalize, CanonicallyEquivalentFormsAreEqual) {
    const EqualCase cases[] = {
        {kComposed, kDecomposed, true},
        {"\u212b", "\u00c5", true},                // angstrom sign and A with ring
        {"\u1e69", "s\u0323\u0307", true},         // marks in either order compose alike
        {"s\u0307\u0323", "s\u0323\u0307", true},  // mark order is canonical
        {"Work", "work", false},                   // letter case matters
        {"\ufb01", "fi", false},                   // compatibility forms are not canonical
        {"", "", true},
    };
    for (const EqualCase& c : cases) {
        EXPECT_EQ(platform::canonicallyEqual(c.a, c.b), c.equal) << c.a << " | " << c.b;
    }
    EXPECT_EQ(platform::canonicalForm(kDecomposed), kComposed);
}

struct SearchCase {
    std::string_view text;
    std::string_view part;
    bool contains;
    bool startsWith;
    bool endsWith;
};

TEST(TextNormalize, SearchesWholeCharactersInEitherForm) {
    const SearchCase cases[] = {
        {"my cafe\u0301.txt", kComposed, true, false, false},
        {"my caf\u00e9.txt", kDecomposed, true, false, false},
        {kComposed, "cafe", false, false, false},    // the e is part of é
        {kDecomposed, "cafe", false, false, false},  // even when é is written as e + mark
        {"q\u0301x", "q", false, false, false},      // no precomposed form exists here
        {"q\u0301x", "x", true, false, true},
        {kDecomposed, "caf", true, true, false},
        {kDecomposed, "\u00e9", true, false, true},
        {"abc", "", true, true, true},
        {"", "a", false, false, false},
        {"ab\xff", "\xef\xbf\xbd", true, false, true},  // a bad byte reads as U+FFFD
    };
    for (const SearchCase& c : cases) {
        EXPECT_EQ(platform::canonicalContains(c.text, c.part), c.contains)
            << c.text << " | " << c.part;
        EXPECT_EQ(platform::canonicalStartsWith(c.text, c.part), c.startsWith)
            << c.text << " | " << c.part;
        EXPECT_EQ(platform::canonicalEndsWith(c.text, c.part), c.endsWith)
            << c.text << " | " << c.part;
    }
}

TEST(TextNormalize, FindsALaterMatchAfterOneInsideACharacter) {
    // The first "e" sits inside "é"; the second stands alone.
    EXPECT_TRUE(platform::canonicalContains("cafe\u0301 e", "e"));
}

}  // namespace
