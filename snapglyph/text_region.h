#pragma once
#include <string>

namespace snapglyph {

// A box normalised to the image, 0 to 1 on each axis, origin at the lower-left corner and y
// growing upward; (x, y) is the lower-left corner.
struct Rect {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
};

// One recognised line with its place on the screen.
struct TextRegion {
    std::string text;  // exactly as recognised, not trimmed
    float confidence = 0.0F;
    Rect bounds;
    double normalizedY = 0.0;        // vertical centre of the box
    double normalizedX = 0.0;        // left edge of the box
    double estimatedFontSize = 0.0;  // the line's height in pixels divided by 50
    double width = 0.0;              // fraction of the image width

    // The top 4 % of the screen, where the menu bar lies.
    [[nodiscard]] bool isMenuBar() const { return normalizedY > 0.96; }
    [[nodiscard]] bool isTitleBar() const { return normalizedY > 0.9 && normalizedY <= 0.96; }
    [[nodiscard]] bool isHeading() const { return estimatedFontSize > 20.0 && normalizedY > 0.7; }
    [[nodiscard]] bool isProminent() const {
        return estimatedFontSize > 15.0 || normalizedY > 0.85;
    }
};

// The region of one recognised line; `imageHeightPx` is the height of the original bitmap.
[[nodiscard]] TextRegion makeTextRegion(std::string text, float confidence, const Rect& bounds,
                                        double imageHeightPx);

}  // namespace snapglyph
