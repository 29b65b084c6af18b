/*
 * Table tests of the three extractors: each case gives a description, regions made by the
 * test_regions helpers and the expected answer, and one loop per test runs every case and reports
 * failures by description. The cases pin ordering and ties, the length limits counted in
 * characters, the skip rules and which band a line belongs to.
 */
#include "snapglyph/screen_regions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "snapglyph/test_regions.h"

namespace snapglyph {
namespace {

using testing::body;
using testing::heading;
using testing::menuBar;
using testing::regionAt;
using testing::titleBar;

// expected is nullopt where the extractor must find nothing.
struct ExtractCase {
    const char* what;
    std::vector<TextRegion> regions;
    std::optional<std::string> expected;
};

TEST(ExtractAppFromMenuBar, TakesTheFirstUsableItemFromTheLeft) {
    // The 31-character item comes first from the left, so getting the 30-character one shows the
    // upper limit; in the clock case "10:42" goes for its colon, "Mon 9 AM" and "Diagram" for
    // containing "am" once lowered. "•• x" has no piece of two characters, so the whole trimmed
    // item is the answer.
    const ExtractCase cases[] = {
        {"menu words pass over, whatever their case",
         {menuBar("Preview", 0.05), menuBar("FILE", 0.01), menuBar("Edit", 0.1)},
         "Preview"},
        {"clock, date and a word holding am",
         {menuBar("10:42", 0.01), menuBar("Mon 9 AM", 0.05), menuBar("Diagram", 0.1),
          menuBar("Slack", 0.2)},
         "Slack"},
        {"only the first word", {menuBar("Google Chrome", 0.01)}, "Google"},
        {"the first word of two or more characters", {menuBar("X Code Helper", 0.01)}, "Code"},
        {"no word: the whole trimmed line", {menuBar("  •• x ", 0.01)}, "•• x"},
        {"one character is too short", {menuBar("A", 0.01), menuBar("Notes", 0.3)}, "Notes"},
        {"31 characters are too many",
         {menuBar("Abcdefghijklnoqrstuvwxyzbcdefg", 0.5),
          menuBar("Bbcdefghijklnoqrstuvwxyzbcdefgh", 0.01)},
         "Abcdefghijklnoqrstuvwxyzbcdefg"},
        // Decomposed: 30 characters but 36 scalars and more bytes.
        {"counts characters, not scalars",
         {menuBar("U\u0308ni\u0308code U\u0308ni\u0308code U\u0308ni\u0308code U\u0308ni\u0308cod",
                  0.01)},
         "U\u0308ni\u0308code"},
        {"letters of any script", {menuBar("Почта", 0.01)}, "Почта"},
        {"centre exactly 0.96 is below the menu bar",
         {regionAt("Mail", 0.01, 0.94, 0.04)},
         std::nullopt},
        {"title-bar and content lines are not looked at",
         {titleBar("Mail"), body("Notes")},
         std::nullopt},
        {"equal left edges keep the delivered order",
         {menuBar("Music", 0.01), menuBar("Photos", 0.01)},
         "Music"},
        {"no lines", {}, std::nullopt},
    };
    for (const ExtractCase& c : cases) {
        EXPECT_EQ(extractAppFromMenuBar(c.regions), c.expected) << c.what;
    }
}

TEST(ExtractWindowTitle, TakesTheTallestUsableTitleBarLine) {
    // "New Tab" and "Homework" both fall to skip fragments. "Plan  A to Z" has four short pieces
    // counting the empty one, and the Japanese title has three pieces of two characters (six bytes
    // each), one more than allowed. The 61-character line is the taller one, so it is tried and
    // rejected first. "123" and "€€€" are three characters without a letter.
    const ExtractCase cases[] = {
        {"skip fragments anywhere in the line",
         {titleBar("New Tab", 0.03), titleBar("Homework", 0.025), titleBar("Inbox")},
         "Inbox"},
        {"four short pieces", {titleBar("A 1 B 2", 0.03), titleBar("Draft")}, "Draft"},
        {"two short pieces are allowed",
         {titleBar("Q3 Report of the Year")},
         "Q3 Report of the Year"},
        {"two spaces in a row make an empty short piece",
         {titleBar("Plan  A to Z", 0.03), titleBar("Roadmap")},
         "Roadmap"},
        {"short pieces are counted in characters, not bytes",
         {titleBar("日本 東京 大阪 横浜市", 0.03), titleBar("Roadmap")},
         "Roadmap"},
        {"three characters with a letter", {titleBar("Box")}, "Box"},
        {"three characters without one", {titleBar("123", 0.03), titleBar("€€€")}, std::nullopt},
        {"two characters never", {titleBar("Go")}, std::nullopt},
        {"61 characters are too many",
         {titleBar(std::string(61, 'a'), 0.03), titleBar(std::string(60, 'b'))},
         std::string(60, 'b')},
        {"trimmed, otherwise unchanged", {titleBar("\t Inbox – Mail \n")}, "Inbox – Mail"},
        {"the tallest first", {titleBar("Smaller", 0.02), titleBar("Larger", 0.03)}, "Larger"},
        {"equal sizes keep the delivered order", {titleBar("First"), titleBar("Second")}, "First"},
        // Both 13 pixels tall on a 900-pixel screen, their heights made as the recogniser makes
        // them (top minus bottom edge, from a page twice as tall), which differ in the last bits.
        {"equal pixel heights keep the delivered order",
         {regionAt("Inbox (2)", 0.1, 1.0 - 116.0 / 1800.0,
                   (1.0 - 90.0 / 1800.0) - (1.0 - 116.0 / 1800.0)),
          regionAt("mail.example.com/inbox", 0.1, 1.0 - 188.0 / 1800.0,
                   (1.0 - 162.0 / 1800.0) - (1.0 - 188.0 / 1800.0))},
         "Inbox (2)"},
        {"a menu-bar line is not a title", {menuBar("Report", 0.3)}, std::nullopt},
    };
    for (const ExtractCase& c : cases) {
        EXPECT_EQ(extractWindowTitle(c.regions), c.expected) << c.what;
    }
}

// Every case except the last two uses the heading helper; the last two place a line by position
// and page height instead.
TEST(ExtractMainHeading, CleansTheTallestHeadingBandLine) {
    // "« Ünïcode »" loses its guillemets, leaving spaces that the final trim removes; "A-!" passes
    // the length test but cleans to two characters, so "Budget" is taken next. The taller
    // 51-character line is tried and rejected before "Fine".
    const ExtractCase cases[] = {
        {"punctuation goes, inner spaces stay",
         {heading("Storage — Overview!")},
         "Storage  Overview"},
        {"nothing left", {heading("$$$")}, std::nullopt},
        {"hyphens and underscores stay", {heading("_my-notes_ v2")}, "_my-notes_ v2"},
        {"the ends are trimmed after cleaning",
         {heading("« Ünïcode »", 0.32), heading("Later")},
         "Ünïcode"},
        {"too short after cleaning", {heading("A-!", 0.32), heading("Budget")}, "Budget"},
        {"51 characters are too many",
         {heading(std::string(51, 'h'), 0.32), heading("Fine")},
         "Fine"},
        {"an emoji is removed", {heading("🚀 Launch plan")}, "Launch plan"},
        {"the tallest first", {heading("Small", 0.26), heading("Large", 0.3)}, "Large"},
        // 0.025 of 4000 pixels is 2 after the division by 50: text size alone is not enough.
        {"ordinary text is never a heading",
         {regionAt("Overview", 0.1, 0.8, 0.025, 4000)},
         std::nullopt},
        {"a tall line in the title bar is left to the title",
         {regionAt("Overview", 0.1, 0.76, 0.4, 4000)},
         std::nullopt},
    };
    for (const ExtractCase& c : cases) {
        EXPECT_EQ(extractMainHeading(c.regions), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace snapglyph
