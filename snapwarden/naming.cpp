/*
 * Names a screenshot from its recognised lines by trying rules in turn. With one to five lines the
 * largest line is used; next the first non-generic menu-bar title, or a known website when that
 * title contains a browser name; next the largest line outside the menu bar; last a fixed
 * fallback. Size is box height in per cent of the image, and the menu bar is judged by the bottom
 * edge. Each name goes through formatFinalName and must keep two graphemes, except a website name,
 * which is used as the table holds it.
 */
#include "snapwarden/naming.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/text.h"

namespace snapwarden {
namespace {

// A line counts as menu bar when its bottom edge lies above this, in the top 4 % of the screen.
constexpr double kMenuBarBottom = 0.96;
// In estimatedFontSize units, so a heading's box must be more than 2 % of the image height.
constexpr double kHeadingMinimumFontSize = 2.0;
constexpr std::size_t kSimpleTextMaximumRegions = 5;
// Both lengths count graphemes, not bytes or scalars.
constexpr std::size_t kMaximumNameCharacters = 30;
constexpr std::size_t kMinimumNameCharacters = 2;

// Compared whole and case-sensitively with a trimmed title, so "file" or "File menu" is not
// generic.
constexpr std::array<std::string_view, 5> kGenericMenuTitles = {"File", "Edit", "View", "Window",
                                                                "Help"};
// Matched as substrings of the lower-cased formatted app name: "google_chrome" contains "chrome".
constexpr std::array<std::string_view, 6> kBrowserNames = {"chrome", "safari", "firefox",
                                                           "brave",  "arc",    "edge"};

// The display name is returned as it stands, without formatFinalName or the length check.
struct Website {
    std::string_view domain;
    std::string_view displayName;
};
// Scanned in order; a short domain may match inside a longer host name, so order decides.
constexpr std::array<Website, 23> kWebsiteTable = {{
    {"figma.com", "Figma"},
    {"airtable.com", "Airtable"},
    {"notion.so", "Notion"},
    {"github.com", "GitHub"},
    {"gitlab.com", "GitLab"},
    {"slack.com", "Slack"},
    {"discord.com", "Discord"},
    {"twitter.com", "Twitter"},
    {"x.com", "X"},
    {"youtube.com", "YouTube"},
    {"linkedin.com", "LinkedIn"},
    {"reddit.com", "Reddit"},
    {"stackoverflow.com", "StackOverflow"},
    {"vercel.com", "Vercel"},
    {"netlify.com", "Netlify"},
    {"console.aws.amazon.com", "AWS"},
    {"console.cloud.google", "GCloud"},
    {"portal.azure.com", "Azure"},
    {"docs.google.com", "GoogleDocs"},
    {"sheets.google.com", "GoogleSheets"},
    {"mail.google.com", "Gmail"},
    {"calendar.google.com", "GoogleCalendar"},
    {"drive.google.com", "GoogleDrive"},
}};

bool longEnough(std::string_view name) {
    return platform::graphemeCount(name) >= kMinimumNameCharacters;
}

// Regions by estimated font size, largest first; equal sizes keep recognition order.
std::vector<const TextRegion*> largestFirst(std::vector<const TextRegion*> regions) {
    std::stable_sort(regions.begin(), regions.end(), [](const TextRegion* a, const TextRegion* b) {
        return estimatedFontSize(*a) > estimatedFontSize(*b);
    });
    return regions;
}

// Only the largest line is tried. When it formats to fewer than two graphemes, as "!!" does by
// becoming empty, the rule fails without trying the next line.
std::optional<SmartName> simpleText(const std::vector<TextRegion>& regions) {
    if (regions.empty() || regions.size() > kSimpleTextMaximumRegions) return std::nullopt;
    std::vector<const TextRegion*> all;
    for (const TextRegion& r : regions) all.push_back(&r);
    std::string name = formatFinalName(largestFirst(std::move(all)).front()->text);
    if (!longEnough(name)) return std::nullopt;
    return SmartName{std::move(name), "SimpleText"};
}

std::optional<SmartName> menuBar(const std::vector<TextRegion>& regions, std::string_view allText) {
    const std::optional<std::string> app = extractAppFromMenuBar(regions);
    if (!app) return std::nullopt;
    std::string name = formatFinalName(*app);
    if (!longEnough(name)) return std::nullopt;
    const std::string lowered = platform::lowerCase(name);
    const bool isBrowser =
        std::any_of(kBrowserNames.begin(), kBrowserNames.end(),
                    [&](auto browser) { return lowered.find(browser) != std::string::npos; });
    if (isBrowser) {
        if (std::optional<std::string> site = extractWebsiteFromText(allText)) {
            return SmartName{std::move(*site), "Website"};
        }
    }
    return SmartName{std::move(name), "MenuBar"};
}

// Unlike the simple rule, this one excludes menu-bar lines; a box 2.5 % of the image tall
// qualifies, and one exactly 2 % does not.
std::optional<SmartName> heading(const std::vector<TextRegion>& regions) {
    std::vector<const TextRegion*> candidates;
    for (const TextRegion& r : regions) {
        if (estimatedFontSize(r) > kHeadingMinimumFontSize && !isMenuBar(r))
            candidates.push_back(&r);
    }
    if (candidates.empty()) return std::nullopt;
    std::string name = formatFinalName(largestFirst(std::move(candidates)).front()->text);
    if (!longEnough(name)) return std::nullopt;
    return SmartName{std::move(name), "Heading"};
}

}  // namespace

// normalizedY is the bottom edge here, so a line straddling 0.96 does not count.
bool isMenuBar(const TextRegion& region) { return region.normalizedY > kMenuBarBottom; }

// To a billionth of the image's height: a height is a difference of two normalised edges, and
// two lines of the same pixel height would otherwise differ in the last bits, so that the
// largest-first order, which keeps the recognition order among equals, followed the rounding.
double estimatedFontSize(const TextRegion& region) {
    // A height of 0.025 gives 2.5.
    return std::round(region.height * 1e9) / 1e9 * 100.0;
}

std::optional<std::string> extractAppFromMenuBar(const std::vector<TextRegion>& regions) {
    std::vector<const TextRegion*> bar;
    for (const TextRegion& r : regions) {
        if (isMenuBar(r)) bar.push_back(&r);
    }
    // The sort is stable, so lines with the same left edge keep recognition order.
    std::stable_sort(bar.begin(), bar.end(), [](const TextRegion* a, const TextRegion* b) {
        return a->normalizedX < b->normalizedX;
    });
    for (const TextRegion* r : bar) {
        // The title is trimmed before both checks, so " File\t" is generic. Length is checked on
        // the unformatted title, and menuBar checks it again after formatting without going on to
        // the next title.
        std::string title = platform::trimSpacesAndTabs(r->text);
        const bool generic = std::find(kGenericMenuTitles.begin(), kGenericMenuTitles.end(),
                                       title) != kGenericMenuTitles.end();
        if (longEnough(title) && !generic) return title;
    }
    return std::nullopt;
}

std::optional<std::string> extractWebsiteFromText(std::string_view text) {
    const std::string lowered = platform::lowerCase(text);
    for (const Website& site : kWebsiteTable) {
        if (lowered.find(site.domain) != std::string::npos) return std::string(site.displayName);
    }
    return std::nullopt;
}

std::string formatFinalName(std::string_view name) {
    std::u32string kept;
    bool baseKept = false;
    for (const char32_t c : platform::decodeUtf8(name)) {
        // A combining mark belongs to the character before it and shares its fate.
        if (platform::isMark(c)) {
            // A mark at the start, or after a dropped character, is dropped: "!" plus U+0301
            // leaves nothing, while "e" plus U+0301 keeps both.
            if (baseKept) kept.push_back(c);
            continue;
        }
        baseKept =
            platform::isLetter(c) || platform::isNumber(c) || c == U'_' || c == U'-' || c == U' ';
        if (baseKept) kept.push_back(c);
    }
    const std::size_t first = kept.find_first_not_of(U' ');
    // Empty or all-space input gives an empty name, which longEnough rejects.
    if (first == std::u32string::npos) return {};
    // Only U+0020 can remain at the ends, since tabs and other space characters were not kept.
    kept = kept.substr(first, kept.find_last_not_of(U' ') - first + 1);
    // Each inner space becomes "_", so "a  b" gives "a__b" and "  Hello World! " gives
    // "Hello_World".
    std::replace(kept.begin(), kept.end(), U' ', U'_');
    // The cut comes after the replacement, so a name cut just after a space ends with "_".
    return platform::firstGraphemes(platform::encodeUtf8(kept), kMaximumNameCharacters);
}

SmartName generateSmartName(const std::vector<TextRegion>& regions, std::string_view allText) {
    // Order decides: a screenshot with five or fewer lines is named by its largest line even when
    // a menu bar is visible.
    if (std::optional<SmartName> found = simpleText(regions)) return *found;
    if (std::optional<SmartName> found = menuBar(regions, allText)) return *found;
    if (std::optional<SmartName> found = heading(regions)) return *found;
    return SmartName{"Screenshot", "Fallback"};
}

}  // namespace snapwarden
