#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "snapglyph/text_region.h"

// What a screenshot's whole text says, regardless of where it lies on the screen: the kind of
// content, a known application's screen, a known website. Pure functions; nothing fails.
namespace snapglyph {

// "Code", "Storage", "Dashboard", "Settings" or "Chat" when at least two keywords of that kind
// occur; a tie goes to the kind listed first. The regions are not consulted.
[[nodiscard]] std::optional<std::string> analyzeContent(std::string_view text,
                                                        const std::vector<TextRegion>& regions);

struct UIPatternMatch {
    std::string app;
    std::optional<std::string> context;  // analyzeContent of the same text
};

// The first known application screen whose identifying and supporting phrases occur.
[[nodiscard]] std::optional<UIPatternMatch> identifyByUIPatterns(
    std::string_view text, const std::vector<TextRegion>& regions);

// A known website, else the title-cased label of the first domain-like text, else nullopt.
[[nodiscard]] std::optional<std::string> extractWebsiteFromText(std::string_view text);

}  // namespace snapglyph
