#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "snapglyph/text_region.h"

namespace snapglyph {

struct SmartName {
    std::string name;                   // without extension; may be empty
    std::vector<std::string> elements;  // the labelled findings, in the order found
};

// Proposes a file name from the recognised text and its regions in delivered order: the
// largest of a few lines, or else the menu-bar application (or the website a browser shows),
// a known application screen, the window title or main heading, the kind of content, and
// "Screenshot" as the last resort. Never fails.
[[nodiscard]] SmartName generateSmartName(std::string_view text,
                                          const std::vector<TextRegion>& regions);

// Joins name parts into one name of letters, digits and underscores; empty when nothing is left.
[[nodiscard]] std::string formatFinalName(const std::vector<std::string>& nameParts);

}  // namespace snapglyph
