#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace snapwarden {

// One recognised line. The box is a fraction of the image on each axis, origin at the
// lower-left corner, y growing upward.
struct TextRegion {
    std::string text;
    double normalizedX = 0.0;  // left edge
    double normalizedY = 0.0;  // bottom edge
    double width = 0.0;
    double height = 0.0;
};

// Lines in the top 4 % of the screen, where the menu bar lies.
[[nodiscard]] bool isMenuBar(const TextRegion& region);
// The box height in per cent of the image height.
[[nodiscard]] double estimatedFontSize(const TextRegion& region);

struct SmartName {
    std::string name;
    std::string method;  // "SimpleText", "MenuBar", "Website", "Heading" or "Fallback"
};

// The first menu-bar line, left to right, that is at least two characters long and not a
// generic menu title; trimmed of spaces and tabs. nullopt when none qualifies.
[[nodiscard]] std::optional<std::string> extractAppFromMenuBar(
    const std::vector<TextRegion>& regions);
// The display name of the first known website whose domain occurs in `text`, in any letter case.
[[nodiscard]] std::optional<std::string> extractWebsiteFromText(std::string_view text);
// Letters, numbers, "_", "-" and spaces only; spaces at the ends removed and the others turned
// into "_"; at most 30 characters.
[[nodiscard]] std::string formatFinalName(std::string_view name);
// The name for a screenshot whose recognised lines are `regions`, joined as `allText`.
[[nodiscard]] SmartName generateSmartName(const std::vector<TextRegion>& regions,
                                          std::string_view allText);

}  // namespace snapwarden
