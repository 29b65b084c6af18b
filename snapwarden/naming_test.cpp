/*
 * Tests for the naming rules, which turn recognised text regions into a file name. They cover four
 * things: how a raw title is cut down to a name, how a known site is found in the text, how the
 * app name is read from the menu bar, and the cascade in generateSmartName. The cascade reports
 * the name and the rule that produced it. Each rule is tried in turn until one gives a usable
 * name. Regions are built with a fixed width, so only text, position and height vary from case to
 * case.
 */
#include "snapwarden/naming.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace snapwarden {
namespace {

// Fills TextRegion in the order text, x, y, width, height. The width is always 0.2, so no case
// here depends on width.
TextRegion line(std::string text, double x, double y, double height) {
    return TextRegion{std::move(text), x, y, 0.2, height};
}

// Enough body lines to keep the simple-text rule out of the way.
std::vector<TextRegion> withBody(std::vector<TextRegion> regions, int bodyLines = 5) {
    // Each body line is "-" with height 0.01 and y from 0.0 to 0.4. That is too short to be a
    // heading (0.02 is already too short) and far below the menu bar. So the padding changes only
    // the region count and allText.
    for (int i = 0; i < bodyLines; ++i) regions.push_back(line("-", 0.1, 0.1 * i, 0.01));
    return regions;
}

// The expected outputs show the rules. Spaces become underscores, and other punctuation, symbols
// and whitespace are dropped. A dropped symbol or padding at either end leaves no underscore
// behind, so "🚀 Launch 🚀" becomes "Launch". In "Ünïcode – notes #2", the dash goes but both spaces
// around it stay, which gives "__". The last two cases show a cap of 30 counted in characters, not
// bytes. The é survives as the thirtieth character even though its UTF-8 bytes take the name to 31
// bytes.
TEST(FormatFinalName, KeepsLettersNumbersAndFileSafeMarks) {
    struct Case {
        std::string input;
        std::string expected;
    };
    const Case cases[] = {
        {"Q3 Budget: Final!", "Q3_Budget_Final"},
        {"Ünïcode – notes #2", "Ünïcode__notes_2"},
        {"U\u0308nicode", "U\u0308nicode"},  // a decomposed letter keeps its mark
        {"#\u20E3 ok", "ok"},                // a mark on a dropped symbol goes with it
        {"  padded  ", "padded"},
        {"a\u00A0b\tc\nd", "abcd"},  // other spaces, tabs and line breaks are dropped
        {"snake_case-and-kebab", "snake_case-and-kebab"},
        {"日本語 テキスト", "日本語_テキスト"},
        {"🚀 Launch 🚀", "Launch"},
        {"?!.,;:", ""},
        {"", ""},
        {std::string(40, 'a'), std::string(30, 'a')},
        {std::string(29, 'a') + "é" + "zz", std::string(29, 'a') + "é"},
    };
    // Streaming the input names the failing case in the test output.
    for (const Case& c : cases) EXPECT_EQ(formatFinalName(c.input), c.expected) << c.input;
}

// The lookup is a case-insensitive substring search over a fixed table, and the first table row
// found anywhere in the text wins. A bare word such as "github" without its domain matches no row.
TEST(ExtractWebsiteFromText, ScansTheTableInOrderIgnoringCase) {
    struct Case {
        std::string text;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"open https://GITHUB.COM/org/repo", "GitHub"},
        {"figma.com and github.com", "Figma"},   // the earlier row wins
        {"github.com then figma.com", "Figma"},  // whatever their order in the text
        {"https://www.dropbox.com/home", "X"},   // "x.com" inside a longer host
        {"console.aws.amazon.com/ec2", "AWS"},
        {"console.cloud.google.com/home", "GCloud"},
        {"portal.azure.com", "Azure"},
        {"docs.google.com/document", "GoogleDocs"},
        {"mail.google.com/mail/u/0", "Gmail"},
        {"drive.google.com", "GoogleDrive"},
        {"stackoverflow.com/questions", "StackOverflow"},
        {"www.notion.so/page", "Notion"},
        {"github", std::nullopt},
        {"", std::nullopt},
    };
    // Streaming the text names the failing case.
    for (const Case& c : cases) EXPECT_EQ(extractWebsiteFromText(c.text), c.expected) << c.text;
}

TEST(ExtractAppFromMenuBar, TakesTheFirstUsableTitleFromTheLeft) {
    const std::vector<TextRegion> regions = {
        line("Finder", 0.30, 0.97, 0.02), line("File", 0.20, 0.97, 0.02),
        line("X", 0.05, 0.97, 0.02),      line("Body text", 0.01, 0.50, 0.02),
        line("Mail", 0.40, 0.96, 0.02),  // exactly 0.96 is not the menu bar
    };
    EXPECT_EQ(extractAppFromMenuBar(regions), "Finder");
}

// Titles are trimmed before comparison, and the generic-title check is case-sensitive: " \tfile "
// survives as "file", while " Help\t" trims to the generic "Help" and gives nothing. Ordering is
// stable on ties, and no regions gives nullopt.
TEST(ExtractAppFromMenuBar, TrimsAndComparesTitlesExactly) {
    EXPECT_EQ(extractAppFromMenuBar({line(" \tfile ", 0.1, 0.99, 0.02)}), "file");
    EXPECT_EQ(extractAppFromMenuBar({line(" Help\t", 0.1, 0.99, 0.02)}), std::nullopt);
    // Equal positions keep recognition order.
    EXPECT_EQ(
        extractAppFromMenuBar({line("Notes", 0.1, 0.99, 0.02), line("Mail", 0.1, 0.99, 0.02)}),
        "Notes");
    EXPECT_EQ(extractAppFromMenuBar({}), std::nullopt);
}

// One cascade case. The label exists only to identify the case in failure output.
struct SmartNameCase {
    std::string label;
    std::vector<TextRegion> regions;
    std::string expectedName;
    std::string expectedMethod;
};
// Prints only the label, so a failing case is reported by its label.
std::ostream& operator<<(std::ostream& out, const SmartNameCase& c) { return out << c.label; }

class GenerateSmartName : public testing::TestWithParam<SmartNameCase> {};

// Rebuilds allText as the regions joined with single spaces, matching the shape the recogniser's
// results have. This lets each case list only regions.
TEST_P(GenerateSmartName, ChoosesTheFirstRuleThatGivesAName) {
    const SmartNameCase& c = GetParam();
    std::string allText;
    for (const TextRegion& r : c.regions) allText += (allText.empty() ? "" : " ") + r.text;
    const SmartName got = generateSmartName(c.regions, allText);
    EXPECT_EQ(got.name, c.expectedName);
    EXPECT_EQ(got.method, c.expectedMethod);
}

// The cases trace the cascade. Simple text applies with two or three regions and picks the tallest
// line (0.05 beats 0.02). A tallest line that formats to nothing falls through to the menu bar. A
// browser app with a known site in the text gives Website, and without one it gives the app via
// MenuBar. Headings need a height above 0.02 and y no higher than 0.96. With nothing left, the
// result is "Screenshot" via Fallback.
INSTANTIATE_TEST_SUITE_P(
    Cascade, GenerateSmartName,
    testing::Values(
        SmartNameCase{"no text", {}, "Screenshot", "Fallback"},
        SmartNameCase{
            "simple text takes the tallest line",
            {line("small print", 0.1, 0.2, 0.02), line("Q3 Budget: Final!", 0.1, 0.5, 0.05)},
            "Q3_Budget_Final",
            "SimpleText"},
        SmartNameCase{"equal sizes keep recognition order",
                      {line("First", 0.1, 0.2, 0.05), line("Second", 0.1, 0.5, 0.05)},
                      "First",
                      "SimpleText"},
        // Both 13 pixels of a 900-pixel screen, as the recogniser's edges make them: the
        // second is larger in the last bits only.
        SmartNameCase{"equal pixel heights keep recognition order",
                      {line("First", 0.1, 0.5, (1.0 - 90.0 / 1800.0) - (1.0 - 116.0 / 1800.0)),
                       line("Second", 0.1, 0.2, (1.0 - 162.0 / 1800.0) - (1.0 - 188.0 / 1800.0))},
                      "First",
                      "SimpleText"},
        SmartNameCase{"a one-symbol tallest line falls through to the menu bar",
                      {line("#", 0.1, 0.5, 0.2), line("Preview", 0.1, 0.97, 0.02),
                       line("body", 0.1, 0.3, 0.01)},
                      "Preview",
                      "MenuBar"},
        SmartNameCase{"six regions skip simple text", withBody({line("Huge Title", 0.1, 0.5, 0.3)}),
                      "Huge_Title", "Heading"},
        SmartNameCase{"menu bar past a one-letter title and a generic one",
                      withBody({line("A", 0.01, 0.97, 0.02), line("File", 0.05, 0.97, 0.02),
                                line("Finder", 0.10, 0.97, 0.02)}),
                      "Finder", "MenuBar"},
        SmartNameCase{"a browser with a known site",
                      withBody({line("Safari", 0.05, 0.97, 0.02),
                                line("GitHub.com/quorvane", 0.1, 0.9, 0.02)}),
                      "GitHub", "Website"},
        SmartNameCase{
            "a browser without a known site",
            withBody({line("Safari", 0.05, 0.97, 0.02), line("example.org", 0.1, 0.9, 0.02)}),
            "Safari", "MenuBar"},
        SmartNameCase{"a name containing a browser word counts as a browser",
                      withBody({line("Archive Utility", 0.05, 0.97, 0.02),
                                line("slack.com", 0.1, 0.9, 0.02)}),
                      "Slack", "Website"},
        SmartNameCase{"the browser word rule still names the app without a site",
                      withBody({line("Archive Utility", 0.05, 0.97, 0.02)}), "Archive_Utility",
                      "MenuBar"},
        SmartNameCase{"a height of exactly 0.02 is no heading",
                      withBody({line("Too Small", 0.1, 0.5, 0.02)}), "Screenshot", "Fallback"},
        SmartNameCase{"a height of 0.021 is a heading",
                      withBody({line("Just Enough", 0.1, 0.5, 0.021)}), "Just_Enough", "Heading"},
        SmartNameCase{"a line at 0.96 exactly can be a heading",
                      withBody({line("Edge Line", 0.1, 0.96, 0.03)}), "Edge_Line", "Heading"},
        SmartNameCase{"menu-bar lines are no headings", withBody({line("Help", 0.1, 0.97, 0.5)}),
                      "Screenshot", "Fallback"}),
    [](const testing::TestParamInfo<SmartNameCase>& info) {
        // Uses index-based names because labels hold spaces and punctuation, which test names
        // cannot carry.
        return "Case" + std::to_string(info.index);
    });

}  // namespace
}  // namespace snapwarden
