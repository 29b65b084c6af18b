#include "platform/ocr_graphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace platform::ocr_graphics {
namespace {

GreyImage blank(int width, int height) {
    GreyImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 240);
    return image;
}

void paint(GreyImage& image, int x, int y, std::uint8_t grey) {
    image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                 static_cast<std::size_t>(x)] = grey;
}

// A disc of `radius` centred at (cx, cy); with `hole` > 0 a ring whose inside is that radius.
void disc(GreyImage& image, int cx, int cy, int radius, std::uint8_t grey, int hole = 0) {
    for (int y = cy - radius; y <= cy + radius; ++y) {
        for (int x = cx - radius; x <= cx + radius; ++x) {
            const double d = std::hypot(x - cx, y - cy);
            if (d <= radius && d >= hole) {
                paint(image, x, y, grey);
            }
        }
    }
}

void rect(GreyImage& image, int left, int top, int right, int bottom, std::uint8_t grey) {
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            paint(image, x, y, grey);
        }
    }
}

ocr_layout::Word word(const char* text, int left, int top, int right, int bottom,
                      float confidence = 0.9F) {
    return ocr_layout::Word{text, confidence, PixelBox{left, top, right, bottom}};
}

std::vector<std::string> texts(const ocr_layout::EngineLine& line) {
    std::vector<std::string> out;
    for (const auto& w : line.words) {
        out.push_back(w.text);
    }
    return out;
}

TEST(InkMarksTest, DiscIsSolidAndRingIsNot) {
    GreyImage image = blank(100, 40);
    disc(image, 20, 20, 12, 60);
    disc(image, 70, 20, 12, 60, 9);
    const std::vector<InkMark> discMarks = inkMarks(image, PixelBox{5, 5, 35, 35});
    const std::vector<InkMark> ringMarks = inkMarks(image, PixelBox{55, 5, 85, 35});
    ASSERT_EQ(discMarks.size(), 1U);
    ASSERT_EQ(ringMarks.size(), 1U);
    EXPECT_GE(discMarks[0].thickness, kSolidThickness * 25);
    EXPECT_LE(ringMarks[0].thickness, 5);
    EXPECT_EQ(discMarks[0].inkLevel, 60);
    EXPECT_EQ(discMarks[0].box.right - discMarks[0].box.left, 25);
}

TEST(InkMarksTest, LightInkOnADarkBarCounts) {
    GreyImage image = blank(60, 30);
    rect(image, 0, 0, 60, 30, 40);
    rect(image, 10, 5, 13, 25, 230);  // a light stroke
    const std::vector<InkMark> marks = inkMarks(image, PixelBox{5, 2, 20, 28});
    ASSERT_EQ(marks.size(), 1U);
    EXPECT_EQ(marks[0].pixels, 3 * 20);
    EXPECT_EQ(marks[0].inkLevel, 230);
}

TEST(SymbolCountTest, CountsCodePoints) {
    EXPECT_EQ(symbolCount(""), 0);
    EXPECT_EQ(symbolCount("eee"), 3);
    EXPECT_EQ(symbolCount("®"), 1);
    EXPECT_EQ(symbolCount("Zürich"), 6);
}

// A title bar 200 x 40: three discs (the buttons) read as "eee", a stroke-drawn title, and a
// short word of thin strokes that must stay.
TEST(DropPicturesTest, DropsButtonDiscsAndKeepsStrokes) {
    GreyImage image = blank(240, 40);
    for (int i = 0; i < 3; ++i) {
        disc(image, 14 + 22 * i, 20, 7, 120);
    }
    rect(image, 100, 12, 102, 30, 20);  // strokes of a title
    rect(image, 100, 12, 112, 14, 20);
    rect(image, 110, 12, 112, 30, 20);
    rect(image, 118, 12, 120, 30, 20);
    rect(image, 200, 14, 202, 30, 20);  // "#": two thin bars and two thin rungs
    rect(image, 206, 14, 208, 30, 20);
    rect(image, 196, 18, 212, 20, 20);
    rect(image, 196, 24, 212, 26, 20);
    ocr_layout::EngineLine line;
    line.height = 20;
    line.words = {word("eee", 6, 12, 52, 28), word("Menu", 98, 10, 122, 31),
                  word("#", 195, 13, 213, 31)};
    dropPictures(line, image);
    EXPECT_EQ(texts(line), (std::vector<std::string>{"Menu", "#"}));
}

// An icon before a title: a ring taller than the title's ink, or of another grey and a little
// taller, is dropped; a symbol of the title's own size and grey stays.
TEST(DropPicturesTest, DropsAnIconBeforeATitleOnly) {
    const struct {
        const char* name;
        int iconRadius;
        std::uint8_t iconGrey;
        bool dropped;
    } cases[] = {
        {"much taller ring", 10, 20, true},
        {"a little taller, other grey", 7, 130, true},
        {"same size and grey", 6, 20, false},
        {"other grey but no taller", 6, 130, false},
    };
    for (const auto& c : cases) {
        GreyImage image = blank(200, 40);
        disc(image, 20, 20, c.iconRadius, c.iconGrey, c.iconRadius - 3);
        // The title's ink: 13 pixels tall.
        for (int x = 40; x < 100; x += 6) {
            rect(image, x, 14, x + 2, 27, 20);
        }
        ocr_layout::EngineLine line;
        line.height = 24;
        line.words = {
            word("@", 20 - c.iconRadius, 20 - c.iconRadius, 21 + c.iconRadius, 21 + c.iconRadius),
            word("Google", 40, 14, 100, 27)};
        dropPictures(line, image);
        EXPECT_EQ(line.words.size(), c.dropped ? 1U : 2U) << c.name;
        EXPECT_EQ(line.words.back().text, "Google") << c.name;
    }
}

// The engine's confidence tells an outlined button standing alone from a label; after another
// word, or read with confidence, a short word stays (before a word, see the chevron below).
TEST(DropPicturesTest, DropsOnlyALoneShortWordReadWithoutConfidence) {
    GreyImage image = blank(300, 40);
    for (const int left : {20, 120, 150, 250}) {
        rect(image, left, 12, left + 2, 28, 20);
        rect(image, left + 8, 12, left + 10, 28, 20);
    }
    ocr_layout::EngineLine line;
    line.height = 20;
    line.words = {word("EI]", 18, 12, 32, 28, 0.16F), word("Save", 118, 12, 132, 28, 0.9F),
                  word("OK", 148, 12, 162, 28, 0.2F), word("Q3", 248, 12, 262, 28, 0.92F)};
    dropPictures(line, image);
    EXPECT_EQ(texts(line), (std::vector<std::string>{"Save", "OK", "Q3"}));
}

// Window buttons at twice the scale come out as one long word ("ee°0e8"): measured only when
// the engine doubts it, and dropped only when its ink is solid.
TEST(DropPicturesTest, DropsALongDoubtfulWordOfDiscs) {
    const struct {
        const char* name;
        bool discs;
        float confidence;
        bool dropped;
    } cases[] = {
        {"discs read with doubt", true, 0.19F, true},
        {"discs read surely are not measured", true, 0.9F, false},
        {"strokes read with doubt", false, 0.19F, false},
    };
    for (const auto& c : cases) {
        GreyImage image = blank(200, 40);
        for (int i = 0; i < 3; ++i) {
            if (c.discs) {
                disc(image, 24 + 30 * i, 20, 10, 120);
            } else {
                rect(image, 16 + 30 * i, 10, 18 + 30 * i, 30, 20);
                rect(image, 16 + 30 * i, 10, 30 + 30 * i, 12, 20);
            }
        }
        ocr_layout::EngineLine line;
        line.height = 24;
        line.words = {word("ee\u00b00e8", 12, 8, 96, 32, c.confidence)};
        dropPictures(line, image);
        EXPECT_EQ(line.words.empty(), c.dropped) << c.name;
    }
}

// A chevron before a tab title is no taller and no other grey than the title, but the engine
// matches it to no letter; a short word it reads surely stays.
TEST(DropPicturesTest, DropsAnUnrecognisedSymbolBeforeATitle) {
    for (const float confidence : {0.09F, 0.9F}) {
        GreyImage image = blank(200, 40);
        rect(image, 12, 14, 14, 27, 20);  // the chevron's stroke, as tall as the title
        for (int x = 40; x < 100; x += 6) {
            rect(image, x, 14, x + 2, 27, 20);
        }
        ocr_layout::EngineLine line;
        line.height = 24;
        line.words = {word(">", 10, 14, 16, 27, confidence), word("Cómo", 40, 14, 100, 27)};
        dropPictures(line, image);
        EXPECT_EQ(line.words.size(), confidence < kMinLoneWordConfidence ? 1U : 2U) << confidence;
        EXPECT_EQ(line.words.back().text, "Cómo");
    }
}

// A toolbar's icon buttons side by side read as a line of short words ("oO <", "<> G"); short
// words of text, words read surely, and short words beside a longer one stay.
TEST(DropPicturesTest, DropsADoubtfulRowOfShortSymbols) {
    struct Read {
        const char* text;
        float confidence;
    };
    const struct {
        const char* name;
        std::vector<Read> words;
        bool dropped;
    } cases[] = {
        {"sidebar toggle and chevron", {{"oO", 0.43F}, {"<", 0.77F}}, true},
        {"back, forward and reload", {{"<>", 0.36F}, {"G", 0.77F}}, true},
        {"status icons", {{"Q", 0.65F}, {"&", 0.51F}}, true},
        {"calendar header of letters and digits", {{"pt", 0.5F}, {"19", 0.5F}}, false},
        {"chevrons read surely", {{"<", 0.95F}, {">", 0.9F}}, false},
        {"a chevron beside a word", {{"<", 0.6F}, {"Back", 0.5F}}, false},
        {"a lone symbol, fairly sure", {{"<", 0.6F}}, false},
    };
    for (const auto& c : cases) {
        GreyImage image = blank(300, 40);
        ocr_layout::EngineLine line;
        line.height = 24;
        int left = 10;
        for (const Read& read : c.words) {
            rect(image, left + 2, 12, left + 4, 28, 20);  // a thin stroke: never solid
            line.words.push_back(word(read.text, left, 12, left + 16, 28, read.confidence));
            left += 30;  // a gap under the limit of a piece
        }
        dropPictures(line, image);
        EXPECT_EQ(line.words.empty(), c.dropped) << c.name;
    }
}

// A thin rule under a tab reads as a word ("Tae"); a word of letters that flat is dropped,
// flat punctuation and letters just tall enough stay.
TEST(DropPicturesTest, DropsWordsOfLettersTooFlatToBeText) {
    GreyImage image = blank(300, 40);
    rect(image, 10, 20, 60, 24, 20);
    rect(image, 80, 20, 100, 24, 20);
    for (const int left : {120, 134, 148}) {  // strokes, not a block
        rect(image, left, 17, left + 2, 23, 20);
    }
    ocr_layout::EngineLine line{{ocr_layout::Word{"Tae", 0.4F, PixelBox{10, 20, 60, 24}},
                                 ocr_layout::Word{"\u2014", 0.9F, PixelBox{80, 20, 100, 24}},
                                 ocr_layout::Word{"one", 0.9F, PixelBox{120, 17, 160, 23}}},
                                20};
    dropPictures(line, image);
    EXPECT_EQ(texts(line), (std::vector<std::string>{"\u2014", "one"}));
}

// Icons among the text of a tab strip or a menu bar, as the engine boxes and reads them (at
// twice the scale of a 1x screen), between two words of text 20 pixels tall; the text's own
// short punctuation stays.
TEST(DropPicturesTest, DropsIconMarksAmongText) {
    const struct {
        const char* name;
        ocr_layout::Word mark;
        bool dropped;
    } cases[] = {
        {"favicon read as an ampersand", word("&", 130, 99, 163, 124, 0.15F), true},
        {"round favicon read as brackets", word("()", 130, 96, 161, 127, 0.68F), true},
        {"favicon read as two signs", word("@\u00ae", 130, 98, 157, 125, 0.84F), true},
        {"bar beside a logo, twice as tall", word("=", 130, 90, 137, 132, 0.51F), true},
        {"ampersand of text", word("&", 130, 102, 144, 122, 0.6F), false},
        {"hash before a channel", word("#", 130, 100, 149, 123, 0.5F), false},
        {"dash", word("\u2014", 130, 111, 153, 114, 0.5F), false},
        {"square sign read surely", word("&", 130, 99, 163, 124, 0.95F), false},
        {"a letter with an accent", word("\u00d6", 130, 96, 156, 122, 0.3F), false},
        {"digits", word("12", 130, 99, 163, 124, 0.3F), false},
        {"quote and semicolon of code", word("';", 130, 102, 152, 125, 0.5F), false},
    };
    for (const auto& c : cases) {
        // A blank image: these marks are told by their boxes alone.
        const GreyImage image = blank(400, 200);
        ocr_layout::EngineLine line;
        line.height = 33;
        line.words = {word("kancelar", 20, 102, 120, 122), c.mark,
                      word("Doručená", 175, 102, 280, 122)};
        dropPictures(line, image);
        EXPECT_EQ(line.words.size(), c.dropped ? 2U : 3U) << c.name;
    }
}

// With the icons gone, the gaps they stood in part the tabs, and a menu bar whose line the
// logo made a third taller than its words comes apart at its items.
TEST(DropPicturesTest, IconGapsPartTheLine) {
    const GreyImage image = blank(900, 200);
    ocr_layout::EngineLine tabs;
    tabs.height = 33;
    tabs.words = {word("plan:", 500, 103, 552, 127), word("kancelar", 559, 102, 662, 122, 0.5F),
                  word("&", 689, 99, 722, 124, 0.15F), word("Doručená", 739, 102, 846, 122, 0.4F),
                  word("pošta", 855, 103, 900, 127, 0.6F)};
    dropPictures(tabs, image);
    std::vector<std::string> pieces;
    for (const ocr_layout::PixelLine& piece : ocr_layout::splitAtWideGaps(tabs)) {
        pieces.push_back(piece.text);
    }
    EXPECT_EQ(pieces, (std::vector<std::string>{"plan: kancelar", "Doručená pošta"}));

    ocr_layout::EngineLine menu;
    menu.height = 33;
    menu.words = {word("=", 80, 13, 84, 56, 0.59F), word("Agenda", 107, 25, 206, 52),
                  word("Archief", 241, 25, 330, 48), word("Wijzig", 365, 25, 438, 52)};
    dropPictures(menu, image);
    pieces.clear();
    for (const ocr_layout::PixelLine& piece : ocr_layout::splitAtWideGaps(menu)) {
        pieces.push_back(piece.text);
    }
    EXPECT_EQ(pieces, (std::vector<std::string>{"Agenda", "Archief", "Wijzig"}));
}

// A document's or a site's icon drawn as a letter before a tab title rises above the title's
// capitals and reaches down to its descenders; a letter of text does not.
TEST(DropPicturesTest, DropsALetterIconBeforeATitle) {
    const struct {
        const char* name;
        ocr_layout::Word mark;
        ocr_layout::Word title;
        bool dropped;
    } cases[] = {
        {"spreadsheet's icon", word("B", 180, 97, 200, 126, 0.61F),
         word("Begroting", 223, 103, 330, 127), true},
        {"document's icon read surely", word("B", 175, 96, 197, 127, 0.91F),
         word("Compte", 219, 103, 307, 127), true},
        {"capital before a word of capitals", word("A", 180, 103, 196, 122),
         word("Man", 206, 103, 250, 122), false},
        {"a larger capital on the baseline", word("B", 180, 95, 200, 120),
         word("Begroting", 223, 103, 330, 127), false},
        {"an accented capital", word("\u00c0", 180, 98, 196, 122),
         word("Paris", 206, 103, 260, 122), false},
    };
    for (const auto& c : cases) {
        GreyImage image = blank(400, 200);
        // Thin strokes: ink, but never solid.
        for (const ocr_layout::Word& w : {c.mark, c.title}) {
            for (int x = w.box.left + 2; x + 2 < w.box.right; x += 8) {
                rect(image, x, w.box.top, x + 2, w.box.bottom, 20);
            }
        }
        ocr_layout::EngineLine line;
        line.height = 31;
        line.words = {c.mark, c.title};
        dropPictures(line, image);
        EXPECT_EQ(line.words.size(), c.dropped ? 1U : 2U) << c.name;
    }
}

// A search field's magnifying glass comes out as a capital Q before the placeholder; a Q that is
// part of a word, closes a line or stands alone is text.
TEST(DropPicturesTest, DropsAMagnifyingGlassReadAsQ) {
    const struct {
        std::vector<ocr_layout::Word> words;
        std::vector<std::string> kept;
    } cases[] = {
        {{word("Q", 20, 10, 34, 33), word("Buscar", 48, 12, 110, 30)}, {"Buscar"}},
        {{word("Q", 20, 10, 34, 33), word("2", 48, 12, 58, 30), word("Tue", 70, 12, 100, 30)},
         {"2", "Tue"}},
        {{word("Q3", 20, 12, 44, 30), word("results", 54, 12, 120, 30)}, {"Q3", "results"}},
        {{word("Row", 20, 12, 60, 30), word("Q", 70, 12, 84, 30)}, {"Row", "Q"}},
        {{word("Q", 20, 12, 34, 30)}, {"Q"}},
    };
    for (const auto& c : cases) {
        GreyImage image = blank(200, 40);
        for (const ocr_layout::Word& w : c.words) {
            for (int x = w.box.left + 2; x + 2 < w.box.right; x += 8) {
                rect(image, x, w.box.top, x + 2, w.box.bottom, 20);
            }
        }
        ocr_layout::EngineLine line;
        line.height = 23;
        line.words = c.words;
        dropPictures(line, image);
        EXPECT_EQ(texts(line), c.kept) << c.words.front().text << " " << c.words.back().text;
    }
}

// Letters 20 px tall as blocks: gaps of 2 and 4 px inside words, 5 px (0.25 of the height) and
// 8 px between them. With the limit at 0.25 heights (5 px), only the last two are spaces.
TEST(MissedSpacesTest, FindsOnlyInkGapsAsWideAsASpace) {
    GreyImage image = blank(120, 40);
    const int lefts[] = {10, 20, 32, 45, 55, 71, 81};  // each block 8 px wide
    for (const int left : lefts) {
        rect(image, left, 10, left + 8, 30, 20);
    }
    EXPECT_EQ(missedSpaces(image, PixelBox{10, 10, 89, 30}), (std::vector<int>{42, 67}));
    // Margins of ground before the first ink and after the last are no spaces.
    EXPECT_EQ(missedSpaces(image, PixelBox{0, 10, 40, 30}), std::vector<int>{});
    // A box without ink has none.
    EXPECT_EQ(missedSpaces(blank(40, 40), PixelBox{0, 0, 40, 30}), std::vector<int>{});
}

// Ink of a line 13 pixels tall (rows 45 to 57) at the picture's own size, with an anti-aliased
// top row; the engine's boxes come from the page scaled up twice.
struct FitCase {
    const char* name;
    PixelBox engine;  // page pixels, twice the picture's
    PixelBox fitted;
};

std::vector<int> sides(const PixelBox& box) { return {box.left, box.top, box.right, box.bottom}; }

// The box that fitting gives one line boxed `engine` on a page twice the size of `image`.
PixelBox fittedOnce(const GreyImage& image, const PixelBox& engine) {
    std::vector<ocr_layout::PixelLine> lines{{"text", 0.9F, engine}};
    fitLinesToInk(lines, image, 2.0);
    return lines[0].box;
}

TEST(FitLinesToInkTest, FitsBoxesToTheInkOfThePictureAtItsOwnSize) {
    GreyImage image = blank(200, 120);
    rect(image, 20, 46, 120, 58, 30);
    rect(image, 20, 45, 120, 46, 150);  // 90 levels from the ground: ink
    rect(image, 20, 58, 120, 59, 200);  // 40 levels, a fifth of the strongest: no ink
    const FitCase cases[] = {
        {"half a pixel too tall at the top", {40, 89, 240, 116}, {40, 90, 240, 116}},
        {"half a pixel short at the bottom", {40, 90, 240, 115}, {40, 90, 240, 116}},
        {"already on the ink", {40, 90, 240, 116}, {40, 90, 240, 116}},
        // Ink that runs on beyond the box's side belongs to something else: that side stays.
        {"the ink running on beyond the right side", {40, 89, 150, 116}, {40, 90, 150, 116}},
        // A box that would move by more than two pixels of the picture stays as it is.
        {"far from the ink", {40, 80, 240, 116}, {40, 80, 240, 116}},
    };
    for (const FitCase& c : cases) {
        EXPECT_EQ(sides(fittedOnce(image, c.engine)), sides(c.fitted)) << c.name;
    }
}

// The engine's box may end a row short of a descender's faint last row: the bottom goes on down
// across ink that joins on. Ink a row of ground away (a tab's edge above the title, a neighbour
// below) is not the line's, and the top never goes out.
TEST(FitLinesToInkTest, TheBottomTakesTheLastRowOfADescender) {
    GreyImage image = blank(200, 120);
    rect(image, 10, 42, 190, 43, 30);  // a tab's edge
    rect(image, 20, 46, 120, 58, 30);  // the text
    rect(image, 30, 58, 40, 59, 120);  // a descender's faint last row: 120 levels, ink
    rect(image, 20, 61, 120, 62, 30);  // a rule below
    const FitCase cases[] = {
        {"a row short of the descender", {40, 92, 240, 116}, {40, 92, 240, 118}},
        {"on the ink", {40, 92, 240, 118}, {40, 92, 240, 118}},
        {"a row of ground below the tab's edge", {40, 88, 240, 118}, {40, 92, 240, 118}},
    };
    for (const FitCase& c : cases) {
        EXPECT_EQ(sides(fittedOnce(image, c.engine)), sides(c.fitted)) << c.name;
    }
}

TEST(FitLinesToInkTest, KeepsTheEngineBoxWhereTheInkIsTooFaint) {
    GreyImage image = blank(100, 40);
    rect(image, 10, 10, 60, 22, 225);  // 15 levels: too faint to measure
    std::vector<ocr_layout::PixelLine> lines{{"faint", 0.9F, PixelBox{9, 9, 61, 23}}};
    fitLinesToInk(lines, image, 1.0);
    EXPECT_EQ(lines[0].box.top, 9);
    EXPECT_EQ(lines[0].box.bottom, 23);
    // Light ink on a dark bar counts as dark ink on a light ground does.
    GreyImage dark = blank(100, 40);
    rect(dark, 0, 0, 100, 40, 40);
    rect(dark, 10, 10, 60, 22, 230);
    lines = {{"light", 0.9F, PixelBox{9, 9, 61, 23}}};
    fitLinesToInk(lines, dark, 1.0);
    EXPECT_EQ(std::vector<int>(
                  {lines[0].box.left, lines[0].box.top, lines[0].box.right, lines[0].box.bottom}),
              std::vector<int>({10, 10, 60, 22}));
}

TEST(DarkestGreyTest, IsTheDarkestPixelOfTheBoxInsideTheImage) {
    GreyImage image = blank(40, 20);
    rect(image, 10, 5, 20, 15, 90);
    paint(image, 12, 8, 30);
    EXPECT_EQ(darkestGrey(image, PixelBox{8, 4, 22, 16}), 30);
    EXPECT_EQ(darkestGrey(image, PixelBox{14, 9, 30, 19}), 90);
    EXPECT_EQ(darkestGrey(image, PixelBox{25, 0, 40, 20}), 240);
    // A box beyond the image's edges is measured where it overlaps the image.
    EXPECT_EQ(darkestGrey(image, PixelBox{-5, -5, 11, 6}), 90);
    EXPECT_EQ(darkestGrey(image, PixelBox{50, 0, 60, 20}), 255);
}

TEST(UnreadTopRowStartTest, CutsTheRowsStartOnlyWhereAWordWentUnread) {
    // A menu bar 27 rows tall over a dark desktop: the screen's rounded corner, a logo, the
    // application's bold name, then the menus.
    GreyImage page = blank(600, 900);
    rect(page, 0, 27, 600, 900, 90);
    rect(page, 0, 0, 3, 4, 20);
    rect(page, 20, 6, 33, 20, 20);
    rect(page, 50, 7, 111, 18, 20);
    rect(page, 130, 7, 181, 18, 60);
    const ocr_layout::PixelLine menu{"Soubor", 0.9F, PixelBox{130, 7, 181, 18}};
    const ocr_layout::PixelLine name{"Finder", 0.9F, PixelBox{50, 7, 111, 18}};
    const ocr_layout::PixelLine below{"Wallpaper", 0.9F, PixelBox{10, 300, 200, 320}};
    struct Case {
        const char* name;
        std::vector<ocr_layout::PixelLine> read;
        std::optional<PixelBox> cut;
    };
    const Case cases[] = {
        // From the logo with room to spare, up to the room before the first line read; down
        // to just below the row's words, not into the desktop.
        {"the name unread", {menu, below}, PixelBox{4, 0, 127, 26}},
        {"the name read", {name, menu}, std::nullopt},
        // Lines elsewhere say nothing about where the row's words end: a window manager's
        // capture without a menu bar.
        {"no line read in the row", {below}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<ImagePart> part = unreadTopRowStart(page, c.read);
        ASSERT_EQ(part.has_value(), c.cut.has_value()) << c.name;
        if (!part) {
            continue;
        }
        EXPECT_EQ(std::vector<int>({part->left, part->top, part->left + part->image.width,
                                    part->top + part->image.height}),
                  std::vector<int>({c.cut->left, c.cut->top, c.cut->right, c.cut->bottom}))
            << c.name;
        EXPECT_EQ(part->image.pixels.size(), static_cast<std::size_t>(part->image.width) *
                                                 static_cast<std::size_t>(part->image.height))
            << c.name;
        // The cut holds the page's pixels: the logo's corner at (20, 6).
        EXPECT_EQ(
            part->image.pixels[static_cast<std::size_t>(6 * part->image.width + 20 - part->left)],
            20)
            << c.name;
    }
}

}  // namespace
}  // namespace platform::ocr_graphics
