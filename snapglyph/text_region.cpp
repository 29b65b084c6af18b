#include "snapglyph/text_region.h"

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
    // that read it were tuned on this scale.
    region.estimatedFontSize = bounds.height * imageHeightPx / 50.0;
    region.width = bounds.width;
    return region;
}

}  // namespace snapglyph
