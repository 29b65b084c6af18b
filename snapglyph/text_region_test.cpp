/*
 * Checks that makeTextRegion derives the centre, left edge, width and font size from the box. Also
 * checks that the four band predicates of TextRegion fall on the right side of each threshold,
 * including boxes that lie in two bands at once.
 */
#include "snapglyph/text_region.h"

#include <gtest/gtest.h>

namespace snapglyph {
namespace {

TEST(TextRegion, ComputesItsFieldsFromTheBox) {
    const TextRegion region = makeTextRegion("  Inbox ", 0.75F, Rect{0.1, 0.2, 0.3, 0.02}, 2000.0);
    EXPECT_EQ(region.text, "  Inbox ");  // nothing is trimmed here
    EXPECT_FLOAT_EQ(region.confidence, 0.75F);
    EXPECT_DOUBLE_EQ(region.normalizedY, 0.21);
    EXPECT_DOUBLE_EQ(region.normalizedX, 0.1);
    EXPECT_DOUBLE_EQ(region.width, 0.3);
    EXPECT_DOUBLE_EQ(region.bounds.height, 0.02);
    // 40 pixels tall gives 0.8, a fiftieth of the pixel height.
    EXPECT_DOUBLE_EQ(region.estimatedFontSize, 0.8);
}

// One row holds the box's bottom edge and height as fractions, the image height in pixels, and the
// expected result of each predicate.
struct BandCase {
    const char* what;
    double y;
    double height;
    double imageHeightPx;
    bool menuBar;
    bool titleBar;
    bool heading;
    bool prominent;
};

TEST(TextRegion, BandsHaveExactEdges) {
    // Font size is pixel height over 50. So 1000 of 2000 pixels gives 20, which is not above 20
    // and so not a heading, while 1200 gives 24. 750 gives 15, which is not above 15, and its
    // centre of 0.2875 keeps it from being prominent.
    const BandCase cases[] = {
        {"box 0.95 to 0.99", 0.95, 0.04, 900, true, false, false, true},
        {"centre exactly 0.96", 0.94, 0.04, 900, false, true, false, true},
        {"centre exactly 0.9", 0.88, 0.04, 900, false, false, false, true},
        {"centre exactly 0.85", 0.83, 0.04, 900, false, false, false, false},
        {"centre just above 0.85", 0.84, 0.04, 900, false, false, false, true},
        {"1000 pixels tall is not a heading", 0.55, 0.5, 2000, false, false, false, true},
        {"1200 pixels tall, centre 0.8", 0.5, 0.6, 2000, false, false, true, true},
        {"tall but low on the screen", 0.0, 0.6, 2000, false, false, false, true},
        {"750 pixels tall is not prominent by size", 0.1, 0.375, 2000, false, false, false, false},
        {"tall heading inside the title bar", 0.76, 0.4, 4000, false, true, true, true},
    };
    // Left edge and width play no part in any predicate, so they stay fixed, and the row's label
    // names a failing case.
    for (const BandCase& c : cases) {
        const TextRegion r =
            makeTextRegion("x", 1.0F, Rect{0.0, c.y, 0.5, c.height}, c.imageHeightPx);
        EXPECT_EQ(r.isMenuBar(), c.menuBar) << c.what;
        EXPECT_EQ(r.isTitleBar(), c.titleBar) << c.what;
        EXPECT_EQ(r.isHeading(), c.heading) << c.what;
        EXPECT_EQ(r.isProminent(), c.prominent) << c.what;
    }
}

}  // namespace
}  // namespace snapglyph
