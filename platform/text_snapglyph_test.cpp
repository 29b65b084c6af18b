#include "platform/text_snapglyph.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

struct ClusterCase {
    const char* text;
    std::vector<std::string> expected;
};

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
        EXPECT_EQ(graphemeClusters(c.text), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace platform
