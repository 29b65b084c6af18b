#pragma once
#include <string>
#include <string_view>

#include "snapglyph/text_region.h"

// Regions placed in the screen bands, for the tests of the naming rules.
namespace snapglyph::testing {

// Image height used by the band helpers below, in pixels.
inline constexpr double kScreenHeightPx = 900.0;

inline TextRegion regionAt(std::string_view text, double x, double y, double height,
                           double imageHeightPx = kScreenHeightPx) {
    return makeTextRegion(std::string(text), 0.9F, Rect{x, y, 0.2, height}, imageHeightPx);
}

// Centre 0.98, in the menu bar.
inline TextRegion menuBar(std::string_view text, double x) { return regionAt(text, x, 0.97, 0.02); }

// Centre 0.93, in the title bar; a taller box means a larger font.
inline TextRegion titleBar(std::string_view text, double height = 0.02) {
    return regionAt(text, 0.3, 0.93 - height / 2, height);
}

// A heading needs a box more than 1000 pixels tall: on a 4000-pixel image, 0.3 is 1200 pixels,
// centred at 0.8.
inline TextRegion heading(std::string_view text, double height = 0.3) {
    return regionAt(text, 0.1, 0.8 - height / 2, height, 4000.0);
}

// Ordinary content text in the middle of the screen.
inline TextRegion body(std::string_view text, double height = 0.02) {
    return regionAt(text, 0.1, 0.4, height);
}

}  // namespace snapglyph::testing
