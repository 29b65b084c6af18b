#include "snapglyph/text_region.h"

#include <cmath>
#include <utility>

namespace snapglyph {

TextRegion makeTextRegion(std::string text, float confidence, const Rect& bounds,
                          double imageHeightPx) {
    TextRegion region;
    region.text = std::move(text);
    region.confidence = confidence;
    region.bounds = bounds;
    region.normalizedY = bounds.y + bounds.height * 0.5;
    region.normalizedX = bounds.x;
    // Deliberately a fiftieth of the pixel height, not the height itself: the band thresholds
    // that read it were tuned on this scale. A height is a difference of two normalised edges,
    // so two lines of the same pixel height differ in the last bits (13 pixels of a 900-pixel
    // screen came out 12.99999999999993 and 13.00000000000007), and the tallest-first sorts,
    // which keep the reading order among equals, would order them by that rounding instead:
    // the height is taken to a millionth of a pixel.
    const double heightPx = std::round(bounds.height * imageHeightPx * 1e6) / 1e6;
    region.estimatedFontSize = heightPx / 50.0;
    region.width = bounds.width;
    return region;
}

}  // namespace snapglyph
