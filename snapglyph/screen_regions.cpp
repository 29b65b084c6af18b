/*
 * Picks three kinds of name out of positioned text lines: the menu-bar application, the window
 * title and the main heading. Each public function keeps the lines of its band through band(),
 * orders the kept pointers (left edge first for the menu bar, tallest estimated font first
 * otherwise) and returns the first line that passes its own candidate test, trimmed or cleaned.
 * Every sort is stable, so ties keep the delivered order.
 */
#include "snapglyph/screen_regions.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/text.h"
#include "snapglyph/text_rules.h"

namespace snapglyph {
namespace {

// Menu titles that sit beside the application's name but never are one.
constexpr std::array<std::string_view, 14> kMenuWords = {
    "file",  "edit", "view",    "window",    "help",     "format", "insert",
    "tools", "go",   "history", "bookmarks", "profiles", "tab",    "develop",
};

// Title-bar lines of launchers, browsers' empty pages and system panes name no document.
constexpr std::array<std::string_view, 12> kTitleSkipFragments = {
    "home",    "search",    "apps",    "settings", "pro activated", "finder",
    "new tab", "incognito", "private", "x a",      "brows",         "conne",
};

// A byte-wise, case-sensitive search; callers lower the text first where case must not matter.
bool contains(std::string_view haystack, std::string_view needle) {
    return haystack.find(needle) != std::string_view::npos;
}

// Pointers to the regions inBand accepts, in the input's order.
template <typename InBand>
std::vector<const TextRegion*> band(const std::vector<TextRegion>& regions, InBand&& inBand) {
    std::vector<const TextRegion*> out;
    for (const TextRegion& region : regions) {
        if (inBand(region)) out.push_back(&region);
    }
    return out;
}

void sortTallestFirst(std::vector<const TextRegion*>& lines) {
    std::stable_sort(lines.begin(), lines.end(), [](const TextRegion* a, const TextRegion* b) {
        return a->estimatedFontSize > b->estimatedFontSize;
    });
}

// Lengths count grapheme clusters. A menu word must match the whole lowered item, so "FILE" is
// rejected but a longer item holding one is not.
bool isMenuBarCandidate(const std::string& candidate) {
    const std::string lower = platform::lowerCase(candidate);
    if (std::find(kMenuWords.begin(), kMenuWords.end(), lower) != kMenuWords.end()) return false;
    const std::size_t length = platform::graphemeCount(candidate);
    if (length < 2) return false;
    // A colon marks a clock such as "10:42".
    if (contains(candidate, ":")) return false;
    // Clock and date items; a plain substring test, so "Diagram" goes too.
    if (contains(lower, "am") || contains(lower, "pm")) return false;
    return length <= 30;
}

// Tests the first scalar of each cluster, so a base letter carrying combining marks counts.
bool hasLetter(std::string_view text) {
    for (const std::string& cluster : platform::graphemeClusters(text)) {
        const std::u32string scalars = platform::decodeUtf8(cluster);
        if (!scalars.empty() && platform::isAlphabetic(scalars.front())) return true;
    }
    return false;
}

bool isTitleCandidate(const std::string& title) {
    const std::size_t length = platform::graphemeCount(title);
    if (length < 3 || length > 60) return false;
    const std::string lower = platform::lowerCase(title);
    // Fragments match anywhere in the lowered title: "Homework" is dropped for containing "home".
    for (std::string_view fragment : kTitleSkipFragments) {
        if (contains(lower, fragment)) return false;
    }
    // Many short pieces mark toolbars and tab strips rather than a title.
    std::size_t shortPieces = 0;
    for (const std::string& piece : splitAtSpaces(title)) {
        if (platform::graphemeCount(piece) <= 2) ++shortPieces;
    }
    if (shortPieces > 2) return false;
    // Exactly three characters need a letter, so "Box" passes and "123" fails; four or more need
    // none.
    return length > 3 || hasLetter(title);
}

}  // namespace

// The leftmost candidate decides: its first piece of at least two characters, as "Code" from "X
// Code Helper", or the whole trimmed item when no piece is long enough, as "•• x". Later lines are
// tried only while earlier ones fail the candidate test.
std::optional<std::string> extractAppFromMenuBar(const std::vector<TextRegion>& regions) {
    std::vector<const TextRegion*> lines =
        band(regions, [](const TextRegion& r) { return r.isMenuBar(); });
    std::stable_sort(lines.begin(), lines.end(), [](const TextRegion* a, const TextRegion* b) {
        return a->normalizedX < b->normalizedX;
    });
    for (const TextRegion* line : lines) {
        std::string candidate = platform::trimWhitespace(line->text);
        if (!isMenuBarCandidate(candidate)) continue;
        for (std::string& piece : platform::splitOnNonAlphanumerics(candidate)) {
            if (platform::graphemeCount(piece) >= 2) return std::move(piece);
        }
        return candidate;
    }
    return std::nullopt;
}

// Returns the tallest passing line, trimmed but otherwise unchanged.
std::optional<std::string> extractWindowTitle(const std::vector<TextRegion>& regions) {
    std::vector<const TextRegion*> lines =
        band(regions, [](const TextRegion& r) { return r.isTitleBar(); });
    sortTallestFirst(lines);
    for (const TextRegion* line : lines) {
        std::string title = platform::trimWhitespace(line->text);
        if (isTitleCandidate(title)) return title;
    }
    return std::nullopt;
}

std::optional<std::string> extractMainHeading(const std::vector<TextRegion>& regions) {
    std::vector<const TextRegion*> lines = band(regions, [](const TextRegion& r) {
        return r.isHeading() && !r.isMenuBar() && !r.isTitleBar();
    });
    sortTallestFirst(lines);
    for (const TextRegion* line : lines) {
        const std::string trimmed = platform::trimWhitespace(line->text);
        const std::size_t length = platform::graphemeCount(trimmed);
        // The length limit applies before cleaning and the three-character minimum again after it:
        // "A-!" passes the first test, cleans to "A-" and is skipped.
        if (length < 3 || length > 50) continue;
        // Inner spaces survive, so "Storage — Overview!" becomes "Storage  Overview" with two
        // spaces.
        std::string heading = platform::trimSpacesAndTabs(
            keepOnly(trimmed, Keep::LettersDigitsSpaceHyphenUnderscore));
        if (platform::graphemeCount(heading) >= 3) return heading;
    }
    return std::nullopt;
}

}  // namespace snapglyph
