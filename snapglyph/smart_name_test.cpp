/*
 * Table tests of name generation: expectNames runs generateSmartName on each case's text and
 * regions and compares both the name and the labelled elements, reporting by description.
 * withFiller pads a case past the five-line limit so the cascade runs instead of the few-lines
 * rule. The last test checks formatFinalName on its own.
 */
#include "snapglyph/smart_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "snapglyph/test_regions.h"

namespace snapglyph {
namespace {

using testing::body;
using testing::heading;
using testing::menuBar;
using testing::titleBar;

// Six plain content lines, so that the few-lines rule is not tried.
std::vector<TextRegion> withFiller(std::vector<TextRegion> regions) {
    // Six lines, because five meaningful lines would still count as few.
    for (int i = 0; i < 6; ++i) regions.push_back(body("Lorem ipsum dolor"));
    return regions;
}

struct NameCase {
    const char* what;
    std::string text;
    std::vector<TextRegion> regions;
    std::string name;
    std::vector<std::string> elements;
};

void expectNames(const std::vector<NameCase>& cases) {
    for (const NameCase& c : cases) {
        const SmartName named = generateSmartName(c.text, c.regions);
        EXPECT_EQ(named.name, c.name) << c.what;
        EXPECT_EQ(named.elements, c.elements) << c.what;
    }
}

// The few-lines rule: "a", "b" and "c" are under two characters and do not count, leaving five
// lines whose tallest, "Three", wins, while " x" counts untrimmed and makes six, so that case
// falls through to the fallback.
TEST(GenerateSmartName, NamesAFewLinesAfterTheLargest) {
    // A line that cleans to nothing, like "!!", is passed over for the next tallest; when every
    // line does, the cascade runs and here finds nothing, answering "Screenshot". The element
    // keeps the trimmed line before cleaning, as "SimpleText: Notes".
    expectNames({
        {"nothing at all", "", {}, "Screenshot", {"Fallback"}},
        {"the tallest line, run together",
         "",
         {body("small print"), body("Hello, World!", 0.05), body("other")},
         "HelloWorld",
         {"SimpleText: Hello, World!"}},
        {"a menu word is passed over, whatever its case",
         "",
         {body("FILE", 0.05), body("Quarterly plan", 0.03)},
         "Quarterlyplan",
         {"SimpleText: Quarterly plan"}},
        {"41 characters are too many",
         "",
         {body(std::string(41, 'w'), 0.05), body("Roadmap", 0.03)},
         "Roadmap",
         {"SimpleText: Roadmap"}},
        {"a line of punctuation yields nothing",
         "",
         {body("!!", 0.05), body("  Notes  ", 0.03)},
         "Notes",
         {"SimpleText: Notes"}},
        {"when no line yields, the cascade runs",
         "",
         {body("!!", 0.05), body("??")},
         "Screenshot",
         {"Fallback"}},
        {"emoji and punctuation go, other scripts stay",
         "",
         {body("🚀 Launch Ünïcode!", 0.05), body("Почта")},
         "LaunchÜnïcode",
         {"SimpleText: 🚀 Launch Ünïcode!"}},
        {"single characters do not count towards five",
         "",
         {body("a"), body("b"), body("c"), body("One"), body("Two"), body("Three", 0.03),
          body("Four"), body("Five")},
         "Three",
         {"SimpleText: Three"}},
        // " x" has two characters before trimming, making six lines.
        {"lines are counted untrimmed",
         "",
         {body(" x"), body("One"), body("Two"), body("Three", 0.03), body("Four"), body("Five")},
         "Screenshot",
         {"Fallback"}},
        {"six lines skip the rule altogether",
         "",
         withFiller({body("Hello", 0.05)}),
         "Screenshot",
         {"Fallback"}},
    });
}

// The cascade: "Google Chrome" yields "Google", which is not a browser, so the website in the text
// is ignored; a title equal to the first part ignoring case adds nothing, as "notes" after "Notes"
// or "GitHub" after the website.
TEST(GenerateSmartName, CascadeCollectsParts) {
    // In the Slack case the title "Chat" is compared only with "Slack", so it is added after the
    // content part "Chat". "X ‼‼" cleans to one character and is dropped, yet it was still a
    // title, so the heading is never tried. "main.py" becomes "mainpy", and the content kind is
    // skipped because a part exists. "•• x" keeps its element while the name keeps only "x".
    expectNames({
        {"a browser gives way to the website",
         "Pull requests\ngithub.com/quorvane",
         withFiller({menuBar("Safari", 0.05)}),
         "GitHub",
         {"Website: GitHub"}},
        {"a browser without a website",
         "Pull requests",
         withFiller({menuBar("Safari", 0.05)}),
         "Safari",
         {"MenuBar: Safari"}},
        {"Google Chrome names Google, which is no browser",
         "github.com",
         withFiller({menuBar("Google Chrome", 0.05)}),
         "Google",
         {"MenuBar: Google"}},
        {"a menu-bar application stops the screen patterns",
         "discord server",
         withFiller({menuBar("Notes", 0.05)}),
         "Notes",
         {"MenuBar: Notes"}},
        {"the title is compared with the first part only",
         "slack #general message sent",
         withFiller({titleBar("Chat")}),
         "Slack_Chat_Chat",
         {"Pattern: Slack", "Content: Chat", "Title: Chat"}},
        {"a known screen without a content kind",
         "slack #general",
         withFiller({}),
         "Slack",
         {"Pattern: Slack"}},
        {"a title repeating the application adds nothing",
         "",
         withFiller({menuBar("Notes", 0.05), titleBar("notes")}),
         "Notes",
         {"MenuBar: Notes"}},
        {"a title repeating the website adds nothing",
         "github.com",
         withFiller({menuBar("Chrome", 0.05), titleBar("GitHub")}),
         "GitHub",
         {"Website: GitHub"}},
        {"application and title",
         "",
         withFiller({menuBar("Mail", 0.05), titleBar("Inbox – Mail")}),
         "Mail_Inbox_Mail",
         {"MenuBar: Mail", "Title: Inbox – Mail"}},
        {"the title's first three words",
         "",
         withFiller({titleBar("Q3 Report of the Year")}),
         "Q3_Report_of",
         {"Title: Q3 Report of the Year"}},
        {"a title that cleans to one character still hides the heading",
         "",
         withFiller({titleBar("X ‼‼"), heading("Budget Review")}),
         "Screenshot",
         {"Fallback"}},
        {"the heading when there is no title",
         "",
         withFiller({heading("Storage — Overview!")}),
         "Storage_Overview",
         {"Heading: Storage  Overview"}},
        {"the heading's first three words",
         "",
         withFiller({heading("Annual Budget Review Meeting")}),
         "Annual_Budget_Review",
         {"Heading: Annual Budget Review Meeting"}},
        {"the content kind as the last finding",
         "import os\nreturn 0",
         withFiller({}),
         "Code",
         {"Content: Code"}},
        {"the content kind is not added to a title",
         "import os\nreturn 0",
         withFiller({titleBar("main.py")}),
         "mainpy",
         {"Title: main.py"}},
        {"a menu item without a word",
         "",
         withFiller({menuBar("•• x", 0.05)}),
         "x",
         {"MenuBar: •• x"}},
    });
}

// One list of name parts and the name formatFinalName must make of it.
struct FormatCase {
    std::vector<std::string> parts;
    std::string expected;
};

// Tabs, line feeds and no-break spaces are dropped rather than turned into underscores; only
// U+0020 becomes one.
TEST(FormatFinalName, KeepsLettersDigitsAndSingleUnderscores) {
    // "_a_" and "_b" join to "_a___b", which collapses to "_a__b" and is trimmed to "a__b"; the
    // emoji case leaves "Ünïcode_", whose underscore is trimmed.
    const FormatCase cases[] = {
        {{"Photo-Booth", "My Project"}, "PhotoBooth_My_Project"},
        {{"a   b"}, "a__b"},   // three underscores become two
        {{"a    b"}, "a__b"},  // and four become two
        {{"•••"}, ""},
        {{"", "!!", "X"}, "X"},
        {{"_a_", "_b"}, "a__b"},
        {{"Tab\there", "new\nline"}, "Tabhere_newline"},
        {{"Ünïcode 🚀"}, "Ünïcode"},
        {{"non\u00a0breaking"}, "nonbreaking"},
        {{"Q3_Report_of"}, "Q3_Report_of"},
        {{}, ""},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(formatFinalName(c.parts), c.expected) << ::testing::PrintToString(c.parts);
    }
}

}  // namespace
}  // namespace snapglyph
