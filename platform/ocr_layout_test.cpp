#include "platform/ocr_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace platform::ocr_layout {
namespace {

Word word(const char* text, int left, int right, float confidence = 0.9F) {
    return Word{text, confidence, PixelBox{left, 10, right, 30}};
}

std::vector<std::string> texts(const std::vector<PixelLine>& lines) {
    std::vector<std::string> out;
    for (const PixelLine& line : lines) {
        out.push_back(line.text);
    }
    return out;
}

// Line height 20: a gap of 24 px (1.2 line heights) still joins, 25 px splits.
TEST(SplitAtWideGapsTest, SplitsOnlyWhereTheGapExceedsTheLimit) {
    const struct {
        const char* name;
        std::vector<Word> words;
        std::vector<std::string> expected;
    } cases[] = {
        {"no words", {}, {}},
        {"one word", {word("Finder", 0, 60)}, {"Finder"}},
        {"ordinary spaces", {word("Q3", 0, 20), word("Report", 28, 80)}, {"Q3 Report"}},
        {"gap of exactly the limit", {word("File", 0, 40), word("Edit", 64, 100)}, {"File Edit"}},
        {"gap just over the limit", {word("File", 0, 40), word("Edit", 65, 100)}, {"File", "Edit"}},
        {"menu bar with a clock",
         {word("Preview", 0, 70), word("File", 110, 140), word("Edit", 180, 210),
          word("Mon", 900, 930), word("9:41", 936, 970)},
         {"Preview", "File", "Edit", "Mon 9:41"}},
        {"empty words are dropped", {word("", 0, 10), word("Mail", 12, 50)}, {"Mail"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(texts(splitAtWideGaps(EngineLine{c.words, 20})), c.expected) << c.name;
    }
}

// Line height 20: a hyphen is up to 8 px wide, an en dash 9 to 15, an em dash 16 or more; only a
// dash standing alone as a word is named anew.
TEST(NameDashesByWidthTest, TheWidthNamesTheDash) {
    const struct {
        const char* read;
        int width;
        const char* named;
    } cases[] = {
        {"-", 6, "-"},
        {"-", 8, "-"},
        {"-", 9, "\u2013"},
        {"\u2014", 12, "\u2013"},
        {"-", 15, "\u2013"},
        {"-", 16, "\u2014"},
        {"\u2013", 20, "\u2014"},
        {"1-2", 20, "1-2"},
        {"_", 6, "_"},
    };
    for (const auto& c : cases) {
        EngineLine line{
            {word("Inbox", 0, 50), word(c.read, 56, 56 + c.width), word("Mail", 80, 120)}, 20};
        nameDashesByWidth(line);
        EXPECT_EQ(line.words[1].text, c.named) << c.read << " " << c.width;
    }
}

// On the title band, a title bar's buttons come out as symbols around the title.
TEST(SplitAtWideGapsTest, DropsSymbolWordsOnlyAtThePiecesEnds) {
    const std::vector<Word> words{word("@|", 0, 16),     word("general", 22, 90),
                                  word("-", 96, 102),    word("Design", 108, 170),
                                  word("(-)", 174, 190), word("[]", 400, 420)};
    EXPECT_EQ(texts(splitAtWideGaps(EngineLine{words, 20}, EdgeSymbols::Drop)),
              (std::vector<std::string>{"general - Design"}));
    EXPECT_EQ(texts(splitAtWideGaps(EngineLine{words, 20}, EdgeSymbols::Keep)),
              (std::vector<std::string>{"@| general - Design (-)", "[]"}));
}

TEST(SplitAtWideGapsTest, PieceTakesUnionBoxAndMeanConfidence) {
    const EngineLine line{{Word{"Inbox", 0.8F, PixelBox{10, 12, 60, 30}},
                           Word{"Mail", 0.6F, PixelBox{66, 8, 100, 28}},
                           Word{"9:41", 1.0F, PixelBox{400, 10, 440, 30}}},
                          20};
    const std::vector<PixelLine> pieces = splitAtWideGaps(line);
    ASSERT_EQ(pieces.size(), 2U);
    EXPECT_EQ(pieces[0].text, "Inbox Mail");
    EXPECT_FLOAT_EQ(pieces[0].confidence, 0.7F);
    EXPECT_EQ(pieces[0].box.left, 10);
    EXPECT_EQ(pieces[0].box.top, 8);
    EXPECT_EQ(pieces[0].box.right, 100);
    EXPECT_EQ(pieces[0].box.bottom, 30);
    EXPECT_FLOAT_EQ(pieces[1].confidence, 1.0F);
}

std::vector<std::string> texts(const std::vector<Word>& words) {
    std::vector<std::string> out;
    for (const Word& w : words) {
        out.push_back(w.text);
    }
    return out;
}

// Symbols boxed roughly, as the engine does for bold type: "Aj" overlapping, "e" reaching
// under its neighbours. Centres: A 8, j 6, s 21, d 39, e 49, l 56, s 71, i 78, s 85.
const std::vector<Symbol> kJoined{
    Symbol{"A", PixelBox{0, 10, 16, 30}},  Symbol{"j", PixelBox{0, 10, 12, 34}},
    Symbol{"s", PixelBox{16, 10, 26, 30}}, Symbol{"d", PixelBox{34, 8, 44, 30}},
    Symbol{"e", PixelBox{40, 12, 58, 30}}, Symbol{"l", PixelBox{54, 8, 58, 30}},
    Symbol{"s", PixelBox{66, 10, 76, 30}}, Symbol{"i", PixelBox{76, 8, 80, 30}},
    Symbol{"s", PixelBox{80, 10, 90, 30}},
};
const Word kJoinedWord{"Ajsdelsis", 0.75F, PixelBox{0, 8, 90, 34}};

TEST(SplitAtMissedSpacesTest, SplitsWhereASpaceFallsBetweenSymbolCentres) {
    const struct {
        const char* name;
        std::vector<int> spaces;
        std::vector<std::string> expected;
    } cases[] = {
        {"no space", {}, {"Ajsdelsis"}},
        {"two spaces", {30, 62}, {"Ajs", "del", "sis"}},
        // On the centre of "d": between no two centres.
        {"space on a centre", {39}, {"Ajsdelsis"}},
        {"space just past a centre", {40}, {"Ajsd", "elsis"}},
        // "Aj" and "s" would stand alone: pairs of narrow letters, not words.
        {"a side shorter than three symbols", {12, 82}, {"Ajsdelsis"}},
        {"spaces outside the word", {-5, 95}, {"Ajsdelsis"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(texts(splitAtMissedSpaces(kJoinedWord, kJoined, c.spaces)), c.expected) << c.name;
    }
}

// Digits and punctuation stand in gaps of their own ("571 52985", "youtube .com"): only a gap
// between two letters is a space. Centres: a 5, b 15, . 32, c 49, 1 58, 5 75, é 87, x 107.
TEST(SplitAtMissedSpacesTest, SplitsOnlyBetweenTwoLetters) {
    const std::vector<Symbol> symbols{
        Symbol{"a", PixelBox{0, 10, 10, 30}},    Symbol{"b", PixelBox{10, 10, 20, 30}},
        Symbol{".", PixelBox{30, 26, 34, 30}},   Symbol{"c", PixelBox{44, 10, 54, 30}},
        Symbol{"1", PixelBox{56, 10, 60, 30}},   Symbol{"5", PixelBox{70, 10, 80, 30}},
        Symbol{"é", PixelBox{82, 10, 92, 30}},   Symbol{"x", PixelBox{102, 10, 112, 30}},
        Symbol{"y", PixelBox{112, 10, 122, 30}}, Symbol{"z", PixelBox{122, 10, 132, 30}},
    };
    const Word word{"ab.c15éxyz", 0.9F, PixelBox{0, 10, 132, 30}};
    EXPECT_EQ(texts(splitAtMissedSpaces(word, symbols, {25, 40, 65, 97})),
              (std::vector<std::string>{"ab.c15é", "xyz"}));
}

TEST(SplitAtMissedSpacesTest, PiecesKeepTheConfidenceAndTakeTheirSymbolsBox) {
    const std::vector<Word> pieces = splitAtMissedSpaces(kJoinedWord, kJoined, {30});
    ASSERT_EQ(texts(pieces), (std::vector<std::string>{"Ajs", "delsis"}));
    EXPECT_FLOAT_EQ(pieces[0].confidence, 0.75F);
    EXPECT_FLOAT_EQ(pieces[1].confidence, 0.75F);
    EXPECT_EQ(pieces[0].box.left, 0);
    EXPECT_EQ(pieces[0].box.top, 10);
    EXPECT_EQ(pieces[0].box.right, 26);
    EXPECT_EQ(pieces[0].box.bottom, 34);
    EXPECT_EQ(pieces[1].box.left, 34);
    EXPECT_EQ(pieces[1].box.top, 8);
    EXPECT_EQ(pieces[1].box.right, 90);
    EXPECT_EQ(pieces[1].box.bottom, 30);
}

// In a monospaced font a narrow "r" leaves gaps as wide as a bold font's spaces ("ripa rata"),
// and a real space is a whole empty cell: symbols at a fixed pitch are never split.
TEST(SplitAtMissedSpacesTest, FixedPitchWordsStayWhole) {
    std::vector<Symbol> symbols;
    const std::string text = "riparata";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int left = static_cast<int>(i) * 12 + (text[i] == 'r' ? 0 : 1);
        symbols.push_back(Symbol{text.substr(i, 1), PixelBox{left, 14, left + 10, 30}});
    }
    const Word word{text, 0.9F, PixelBox{0, 14, 96, 30}};
    EXPECT_EQ(texts(splitAtMissedSpaces(word, symbols, {47})),
              (std::vector<std::string>{"riparata"}));
}

// The engine's own boxes of a terminal's words: the narrow letters sit off the middle of their
// cells, so steps between centres vary by a quarter and more, yet the words are not split. A
// bold menu-bar name whose spaces were missed is.
TEST(SplitAtMissedSpacesTest, TerminalWordsAsTheEngineBoxesThemStayWhole) {
    const struct {
        const char* text;
        std::vector<std::pair<int, int>> columns;  // of each symbol
        std::vector<int> spaces;
        std::vector<std::string> expected;
    } cases[] = {
        {"riparata",
         {{805, 819},
          {821, 838},
          {842, 858},
          {861, 878},
          {885, 899},
          {901, 918},
          {921, 937},
          {941, 958}},
         {881},
         {"riparata"}},
        {"users,",
         {{1088, 1103}, {1109, 1122}, {1127, 1144}, {1140, 1157}, {1151, 1182}, {1192, 1198}},
         {1147, 1187},
         {"users,"}},
        {"AjustesdelSistema",
         {{107, 134},
          {121, 136},
          {136, 148},
          {135, 164},
          {165, 190},
          {178, 193},
          {191, 206},
          {208, 223},
          {211, 250},
          {238, 253},
          {253, 268},
          {256, 294},
          {286, 298},
          {295, 320},
          {313, 331},
          {321, 358},
          {346, 358}},
         {208, 253},
         {"Ajustes", "del", "Sistema"}},
    };
    for (const auto& c : cases) {
        std::vector<Symbol> symbols;
        const std::string text = c.text;
        for (std::size_t i = 0; i < c.columns.size(); ++i) {
            symbols.push_back(Symbol{text.substr(i, 1),
                                     PixelBox{c.columns[i].first, 10, c.columns[i].second, 36}});
        }
        const Word word{text, 0.8F,
                        PixelBox{c.columns.front().first, 10, c.columns.back().second, 36}};
        EXPECT_EQ(texts(splitAtMissedSpaces(word, symbols, c.spaces)), c.expected) << c.text;
    }
}

// A word the dictionary pass rewrote, or of one symbol, stays as the engine read it.
TEST(SplitAtMissedSpacesTest, WordsWhoseSymbolsDoNotSpellThemStayWhole) {
    Word rewritten = kJoinedWord;
    rewritten.text = "AjsdeIsis";
    EXPECT_EQ(texts(splitAtMissedSpaces(rewritten, kJoined, {30, 62})),
              (std::vector<std::string>{"AjsdeIsis"}));
    const Word one{"A", 0.9F, PixelBox{0, 10, 16, 30}};
    EXPECT_EQ(texts(splitAtMissedSpaces(one, {kJoined.front()}, {8})),
              (std::vector<std::string>{"A"}));
}

PixelLine at(const char* text, int left, int top, int bottom) {
    return PixelLine{text, 0.9F, PixelBox{left, top, left + 50, bottom}};
}

TEST(SortIntoReadingOrderTest, RowsTopDownAndLeftToRightWithinARow) {
    std::vector<PixelLine> lines{
        at("body", 10, 200, 220),   at("clock", 900, 2, 20),     at("title", 300, 40, 60),
        at("Edit", 200, 4, 22),     at("Preview", 10, 3, 21),    at("File", 100, 5, 23),
        at("second", 10, 230, 250), at("beside", 500, 205, 222),
    };
    sortIntoReadingOrder(lines);
    EXPECT_EQ(texts(lines), (std::vector<std::string>{"Preview", "File", "Edit", "clock", "title",
                                                      "body", "beside", "second"}));
}

// A logo the engine put on a menu bar's line makes the line's box a third taller than its text;
// the gaps between the menus are measured against the text's height.
TEST(SplitAtWideGapsTest, GapsAreMeasuredAgainstTheTextNotATallIcon) {
    const std::vector<Word> menu{Word{"=", 0.5F, PixelBox{0, 0, 20, 31}},
                                 Word{"Kalendarz", 0.9F, PixelBox{40, 5, 120, 27}},
                                 Word{"Plik", 0.9F, PixelBox{156, 5, 190, 27}},
                                 Word{"Edycja", 0.9F, PixelBox{226, 5, 280, 27}}};
    EXPECT_EQ(texts(splitAtWideGaps(EngineLine{menu, 31})),
              (std::vector<std::string>{"= Kalendarz", "Plik", "Edycja"}));
    EXPECT_EQ(textHeight(EngineLine{menu, 31}), 28);  // 1.3 times the median word, 22
    // Without an outlier the engine's line height stands.
    EXPECT_EQ(textHeight(EngineLine{{word("Plik", 0, 30), word("Edycja", 40, 90)}, 22}), 22);
    EXPECT_EQ(textHeight(EngineLine{{}, 22}), 22);
}

// A word the engine boxed far taller than the rest of its piece (with a tab's edge beside it,
// or an icon) widens the piece but does not make it taller; where no word stands out, every
// word counts, and so does a word with descenders, which starts where the others do.
TEST(SplitAtWideGapsTest, PieceIsAsTallAsItsText) {
    const struct {
        const char* name;
        int tallTop;
        int tallBottom;
        int top;
        int bottom;
    } cases[] = {
        {"twice as tall", 0, 40, 10, 30},
        {"1.3 times as tall", 4, 30, 4, 30},
        {"a little taller", 6, 30, 6, 30},
        {"descenders below the others", 10, 37, 10, 37},
        {"from the same top, further than descenders reach", 10, 41, 10, 30},
        {"as tall, and standing above the others", 3, 30, 10, 30},
    };
    for (const auto& c : cases) {
        const EngineLine line{{word("Cómo", 0, 40), word("paella", 46, 100),
                               Word{"Y", 0.6F, PixelBox{106, c.tallTop, 116, c.tallBottom}}},
                              20};
        const std::vector<PixelLine> pieces = splitAtWideGaps(line);
        ASSERT_EQ(pieces.size(), 1U) << c.name;
        EXPECT_EQ(pieces[0].box.top, c.top) << c.name;
        EXPECT_EQ(pieces[0].box.bottom, c.bottom) << c.name;
        EXPECT_EQ(pieces[0].box.right, 116) << c.name;
    }
}

// A change of colour between two words parts two items where the gap is wider than a space
// ("# maç-günü" in bold white and its grey topic after it); a link's colour inside a sentence,
// one space from its neighbours, does not, and neither does a gap between words of one colour.
TEST(SplitAtWideGapsTest, AChangeOfInkPartsItemsAHalfLineApart) {
    const struct {
        const char* name;
        int secondInk;
        int secondLeft;  // the first word ends at 60; text 20 tall
        std::size_t pieces;
    } cases[] = {
        {"another colour, half a line apart", 110, 72, 2},
        {"another colour, a space apart", 110, 66, 1},
        {"a colour a little different, half a line apart", 60, 72, 1},
        {"one colour, half a line apart", 20, 72, 1},
        {"not measured, half a line apart", -1, 72, 1},
    };
    for (const auto& c : cases) {
        Word first = word("maç-günü", 0, 60);
        first.ink = 20;
        Word second = word("Cumartesi", c.secondLeft, c.secondLeft + 80);
        second.ink = c.secondInk;
        EXPECT_EQ(splitAtWideGaps(EngineLine{{first, second}, 20}).size(), c.pieces) << c.name;
    }
}

PixelLine at(const char* text, int left, int top, int bottom, float confidence) {
    return PixelLine{text, confidence, PixelBox{left, top, left + 50, bottom}};
}

TEST(MergeSecondLookTest, AddsClearLinesAndReplacesOnlyDoubtfulOnes) {
    std::vector<PixelLine> lines{
        at("menu", 0, 0, 20, 0.9F),     at("fl release notes eee", 300, 40, 60, 0.5F),
        at("body", 0, 100, 120, 0.79F), at("Quit Save", 0, 200, 220, 0.3F),
        at("Load", 40, 200, 220, 0.6F), at("youtube.com", 0, 300, 320, 0.28F),
    };
    const std::vector<PixelLine> candidates{
        at("mem", 20, 10, 30, 0.95F),                  // the menu line is sure enough: dropped
        at("release notes", 310, 42, 58, 0.75F),       // doubtful and less sure: replaced
        at("bodv", 10, 110, 118, 0.78F),               // doubtful but surer: dropped
        at("touching body edge", 0, 120, 130, 0.75F),  // clear of everything: added
        at("lillie ooo", 0, 140, 150, 0.6F),           // clear but unsure (a pattern): dropped
        at("Quit Save Load", 10, 205, 215, 0.5F),      // surer than only one of the two: dropped
        at("C Olio", 0, 300, 320, 0.35F),              // surer than an unsure line, but unsure
    };
    mergeSecondLook(lines, candidates);
    EXPECT_EQ(texts(lines),
              (std::vector<std::string>{"menu", "body", "Quit Save", "Load", "youtube.com",
                                        "release notes", "touching body edge"}));
}

// A second look that replaces a doubtful line keeps the accents and letter case of the first
// reading's words, and its own words where the first had nothing like them.
TEST(MergeSecondLookTest, ReplacingLineKeepsTheFirstReadingsAccentsAndCase) {
    const struct {
        const char* first;
        const char* second;
        const char* merged;
    } cases[] = {
        {"Zürich résumé eee", "Zurich resume", "Zürich résumé"},
        {"fine print ooo", "Fine print", "fine print"},
        {"Ça va à Łódź", "ca va a lodz", "Ça va à Łódź"},
        {"oO Notes", "Notes - Shopping", "Notes - Shopping"},
        {"rn0dern", "Modern", "Modern"},  // not the same word folded: the second look's
    };
    for (const auto& c : cases) {
        std::vector<PixelLine> lines{at(c.first, 0, 0, 20, 0.4F)};
        mergeSecondLook(lines, {at(c.second, 0, 2, 18, 0.9F)});
        EXPECT_EQ(texts(lines), (std::vector<std::string>{c.merged})) << c.first;
    }
}

// The second look smooths the band and loses small marks: where it reads the same letters and
// digits as the first reading, the first reading's text stands, without icons at its ends.
TEST(MergeSecondLookTest, ReplacingLineWithTheSameLettersKeepsTheFirstReading) {
    const struct {
        const char* first;
        const char* second;
        const char* merged;
    } cases[] = {
        {"youtube.com/watch?v=q8Hn2fLpX0c", "youtube com/watch?v-q8Hn2fLpX0c",
         "youtube.com/watch?v=q8Hn2fLpX0c"},
        {"notes.txt \u2014 Edited", "notes txt Edited", "notes.txt \u2014 Edited"},
        {"@ TextEdit", "TextEdit", "TextEdit"},
        {"release notes:", "release notes", "release notes:"},
        {"youtube.com/watch?v=q8Hn2fLpx0c", "youtube.com/watch?v=q8Hn2fLpXx0c",
         "youtube.com/watch?v=q8Hn2fLpXx0c"},  // other letters: the second look's
    };
    for (const auto& c : cases) {
        std::vector<PixelLine> lines{at(c.first, 0, 0, 20, 0.4F)};
        mergeSecondLook(lines, {at(c.second, 0, 2, 18, 0.9F)});
        EXPECT_EQ(texts(lines), (std::vector<std::string>{c.merged})) << c.first;
    }
}

// Pieces of a second look that overlap the same first-look line and no other are one line, split
// where the second look lost a thin mark; a piece over two first-look lines stays apart.
TEST(MergeSecondLookTest, PiecesOverOneLineAreJoined) {
    std::vector<PixelLine> lines{at("parser.py \u2014 tokenizer", 0, 0, 20, 0.79F),
                                 at("Quit", 200, 0, 20, 0.3F), at("Save", 240, 0, 20, 0.3F)};
    mergeSecondLook(lines, {at("tokenizer", 30, 2, 18, 0.92F), at("parser.py", 0, 2, 18, 0.9F),
                            at("Quit Save", 220, 2, 18, 0.8F)});
    EXPECT_EQ(texts(lines), (std::vector<std::string>{"parser.py \u2014 tokenizer", "Quit Save"}));
    // A joined line is as sure as its pieces on average.
    EXPECT_FLOAT_EQ(lines[0].confidence, 0.91F);
}

TEST(FoldAccentsAndCaseTest, FoldsLatinLettersOnly) {
    EXPECT_EQ(foldAccentsAndCase("Zürich RÉSUMÉ"), "zurich resume");
    EXPECT_EQ(foldAccentsAndCase("Øresund Šibenik ĳ"), "oresund sibenik ĳ");
    EXPECT_EQ(foldAccentsAndCase("日本 ß Æ"), "日本 ß Æ");
    EXPECT_EQ(foldAccentsAndCase(""), "");
}

TEST(HasLetterOrDigitTest, TellsWordsFromIconsAndPatterns) {
    const struct {
        const char* text;
        bool expected;
    } cases[] = {
        {"notes", true}, {"@|", false}, {"{@]", false}, {"2.4", true},
        {"", false},     {"—", true},   {"Z", true},    {"(-)", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hasLetterOrDigit(c.text), c.expected) << c.text;
    }
}

TEST(NormaliseTest, FlipsToLowerLeftOriginAndUndoesTheScale) {
    const struct {
        const char* name;
        PixelBox box;
        double scale;
        double x, y, width, height;
    } cases[] = {
        {"top-left corner", {0, 0, 100, 20}, 1.0, 0.0, 0.9, 0.5, 0.1},
        {"bottom-right corner", {100, 180, 200, 200}, 1.0, 0.5, 0.0, 0.5, 0.1},
        {"twice the size", {0, 0, 200, 40}, 2.0, 0.0, 0.9, 0.5, 0.1},
        {"spills over the edge", {-4, -2, 210, 20}, 1.0, 0.0, 0.9, 1.0, 0.1},
    };
    for (const auto& c : cases) {
        const RecognisedLine line = normalise(PixelLine{"t", 0.5F, c.box}, c.scale, 200, 200);
        EXPECT_DOUBLE_EQ(line.x, c.x) << c.name;
        EXPECT_DOUBLE_EQ(line.y, c.y) << c.name;
        EXPECT_DOUBLE_EQ(line.width, c.width) << c.name;
        EXPECT_DOUBLE_EQ(line.height, c.height) << c.name;
        EXPECT_EQ(line.text, "t") << c.name;
        EXPECT_FLOAT_EQ(line.confidence, 0.5F) << c.name;
    }
}

}  // namespace
}  // namespace platform::ocr_layout
