/*
 * Proposes a file-name stem from recognised text and its regions. A screenshot of at most five
 * lines is first offered to simpleTextName; otherwise generateSmartName gathers parts, each with a
 * labelled entry in elements: the menu-bar application or a browser's website, else a known screen
 * and its context, then the window title or, only with no title, the main heading, then a content
 * kind if still empty, and "Screenshot" last. formatFinalName joins the parts into one name of
 * letters, digits and underscores.
 */
#include "snapglyph/smart_name.h"

#include <algorithm>
#include <array>
#include <optional>

#include "platform/text.h"
#include "snapglyph/classifiers.h"
#include "snapglyph/screen_regions.h"
#include "snapglyph/text_rules.h"

namespace snapglyph {
namespace {

constexpr std::array<std::string_view, 9> kSimpleSkipWords = {
    "file", "edit", "view", "window", "help", "go", "format", "insert", "tools",
};

// Menu-bar names of browsers, whose window shows a website worth naming instead.
constexpr std::array<std::string_view, 7> kBrowserApps = {
    "chrome", "safari", "brave", "firefox", "arc", "edge", "opera",
};

template <std::size_t N>
bool isOneOf(const std::array<std::string_view, N>& words, std::string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// A screenshot of only a few lines is named after its largest readable line.
std::optional<SmartName> simpleTextName(const std::vector<TextRegion>& regions) {
    std::vector<const TextRegion*> meaningful;
    for (const TextRegion& region : regions) {
        // Counted before trimming, so " x" is meaningful while "a" is not.
        if (platform::graphemeCount(region.text) >= 2) meaningful.push_back(&region);
    }
    // Six or more meaningful lines mean this is no simple screenshot.
    if (meaningful.size() > 5) return std::nullopt;
    std::stable_sort(meaningful.begin(), meaningful.end(),
                     [](const TextRegion* a, const TextRegion* b) {
                         return a->estimatedFontSize > b->estimatedFontSize;
                     });
    for (const TextRegion* region : meaningful) {
        const std::string line = platform::trimWhitespace(region->text);
        if (isOneOf(kSimpleSkipWords, platform::lowerCase(line))) continue;
        const std::size_t length = platform::graphemeCount(line);
        if (length < 2 || length > 40) continue;
        // Spaces go too: "Hello, World!" becomes "HelloWorld", while "!!" becomes empty and the
        // next line is tried.
        std::string name = keepOnly(line, Keep::LettersDigits);
        if (platform::graphemeCount(name) >= 2) {
            return SmartName{std::move(name), {"SimpleText: " + line}};
        }
    }
    return std::nullopt;
}

// A title or heading that only repeats the application's name adds nothing.
bool addsToFirstPart(const std::string& shortForm, const std::vector<std::string>& nameParts) {
    // Only the first part is compared, ignoring case: with parts Slack and Chat, a title "Chat" is
    // still added.
    if (shortForm.empty() || platform::graphemeCount(shortForm) < 2) return false;
    return nameParts.empty() ||
           platform::lowerCase(shortForm) != platform::lowerCase(nameParts.front());
}

}  // namespace

SmartName generateSmartName(std::string_view text, const std::vector<TextRegion>& regions) {
    if (std::optional<SmartName> simple = simpleTextName(regions)) return *std::move(simple);

    std::vector<std::string> nameParts;
    std::vector<std::string> elements;

    // A found website replaces both the part and its element, so the browser's name vanishes.
    if (std::optional<std::string> app = extractAppFromMenuBar(regions)) {
        nameParts = {*app};
        elements = {"MenuBar: " + *app};
        // The whole application name must match: "Google Chrome" yields "Google", which is not
        // listed.
        if (isOneOf(kBrowserApps, platform::lowerCase(*app))) {
            if (std::optional<std::string> website = extractWebsiteFromText(text)) {
                nameParts = {*website};
                elements = {"Website: " + *website};
            }
        }
    }

    if (nameParts.empty()) {
        if (std::optional<UIPatternMatch> screen = identifyByUIPatterns(text, regions)) {
            nameParts.push_back(screen->app);
            elements.push_back("Pattern: " + screen->app);
            if (screen->context) {
                nameParts.push_back(*screen->context);
                elements.push_back("Content: " + *screen->context);
            }
        }
    }

    // The title keeps only letters, digits and spaces, is trimmed and cut to three words, as "Q3
    // Report of"; the element keeps the full title.
    if (std::optional<std::string> title = extractWindowTitle(regions)) {
        const std::string shortForm = joinFirstWords(
            platform::trimSpacesAndTabs(keepOnly(*title, Keep::LettersDigitsSpace)), 3);
        if (addsToFirstPart(shortForm, nameParts)) {
            nameParts.push_back(shortForm);
            elements.push_back("Title: " + *title);
        }
    } else if (std::optional<std::string> heading = extractMainHeading(regions)) {
        const std::string shortForm = joinFirstWords(*heading, 3);
        if (addsToFirstPart(shortForm, nameParts)) {
            nameParts.push_back(shortForm);
            elements.push_back("Heading: " + *heading);
        }
    }

    if (nameParts.empty()) {
        if (std::optional<std::string> kind = analyzeContent(text, regions)) {
            nameParts.push_back(*kind);
            elements.push_back("Content: " + *kind);
        }
    }

    if (nameParts.empty()) {
        nameParts = {"Screenshot"};
        elements = {"Fallback"};
    }
    return SmartName{formatFinalName(nameParts), std::move(elements)};
}

// In each part U+0020 becomes an underscore, underscores, letters, marks and numbers stay, and all
// else goes, tabs included. Empty parts add no separator.
std::string formatFinalName(const std::vector<std::string>& nameParts) {
    std::string joined;
    for (const std::string& part : nameParts) {
        std::u32string cleaned;
        for (const char32_t c : platform::decodeUtf8(part)) {
            if (c == U' ') {
                cleaned.push_back(U'_');
            } else if (c == U'_' || platform::isLetterMarkOrNumber(c)) {
                cleaned.push_back(c);
            }
        }
        if (cleaned.empty()) continue;
        if (!joined.empty()) joined += '_';
        joined += platform::encodeUtf8(cleaned);
    }
    // One pass over non-overlapping pairs: three underscores in a row become two.
    std::string collapsed;
    collapsed.reserve(joined.size());
    // Tracing "a___b": the first underscore is kept and its neighbour skipped, the third is kept,
    // giving "a__b"; four give two the same way.
    for (std::size_t i = 0; i < joined.size(); ++i) {
        collapsed.push_back(joined[i]);
        if (joined[i] == '_' && i + 1 < joined.size() && joined[i + 1] == '_') ++i;
    }
    // An all-underscore or empty name returns empty. "_a_" and "_b" join to "_a___b", collapse to
    // "_a__b" and end as "a__b".
    const std::size_t first = collapsed.find_first_not_of('_');
    if (first == std::string::npos) return {};
    const std::size_t last = collapsed.find_last_not_of('_');
    return collapsed.substr(first, last - first + 1);
}

}  // namespace snapglyph
