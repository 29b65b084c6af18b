#pragma once
#include <optional>
#include <string>
#include <vector>

#include "snapglyph/text_region.h"

// Reading a desktop screenshot's layout: the menu bar along the top edge, a window's title
// bar under it, and large headings in the window's content. Pure functions; nothing fails.
namespace snapglyph {

// The application named in the menu bar (its first word), or nullopt.
[[nodiscard]] std::optional<std::string> extractAppFromMenuBar(
    const std::vector<TextRegion>& regions);

// The window title, trimmed, or nullopt.
[[nodiscard]] std::optional<std::string> extractWindowTitle(const std::vector<TextRegion>& regions);

// The main heading with its punctuation removed, or nullopt.
[[nodiscard]] std::optional<std::string> extractMainHeading(const std::vector<TextRegion>& regions);

}  // namespace snapglyph
