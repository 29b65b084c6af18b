#include "platform/ocr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing/temp_dir.h"

namespace platform {
namespace {

const std::filesystem::path kData = QV_OCR_TEST_DATA;

// Starting an engine is the slow part, so the tests that only read share one.
class TextRecogniserTest : public ::testing::Test {
   protected:
    static void SetUpTestSuite() { shared = new TextRecogniser(); }
    static void TearDownTestSuite() {
        delete shared;
        shared = nullptr;
    }
    static TextRecogniser* shared;
};
TextRecogniser* TextRecogniserTest::shared = nullptr;

struct ExpectedPage {
    const char* file;
};

class ClearPageTest : public TextRecogniserTest,
                      public ::testing::WithParamInterface<ExpectedPage> {};

// Two lines on a 480 x 200 page: "Quarterly budget review" with its top-left corner at (30, 20)
// pixels from the top-left, 28 px type; "Meeting notes for Tuesday" at (30, 140), 22 px type.
TEST_P(ClearPageTest, ReadsBothLinesTopFirstWithLowerLeftBoxes) {
    const RecognitionResult result = shared->recognise(kData / GetParam().file);
    ASSERT_EQ(result.status, RecognitionStatus::Ok) << result.error;
    EXPECT_TRUE(result.error.empty());
    EXPECT_EQ(result.imageWidth, 480);
    EXPECT_EQ(result.imageHeight, 200);
    ASSERT_EQ(result.lines.size(), 2U);
    const RecognisedLine& title = result.lines[0];
    const RecognisedLine& notes = result.lines[1];
    EXPECT_EQ(title.text, "Quarterly budget review");
    EXPECT_EQ(notes.text, "Meeting notes for Tuesday");

    for (const RecognisedLine& line : result.lines) {
        EXPECT_GT(line.confidence, 0.5F) << line.text;
        EXPECT_LE(line.confidence, 1.0F) << line.text;
        EXPECT_NEAR(line.x, 30.0 / 480.0, 0.02) << line.text;
        EXPECT_GT(line.width, 0.3) << line.text;
        EXPECT_LT(line.x + line.width, 1.0) << line.text;
    }
    // Lower-left origin: the line at the top of the page has the larger y, and each box lies
    // in the part of the page where its line was drawn.
    EXPECT_GT(title.y, notes.y + notes.height);
    EXPECT_GT(title.y, 0.7);
    EXPECT_LT(title.y + title.height, 0.92);
    EXPECT_NEAR(title.height, 28.0 / 200.0, 0.05);
    EXPECT_LT(notes.y + notes.height, 0.32);
    EXPECT_GT(notes.y, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Themes, ClearPageTest,
                         ::testing::Values(ExpectedPage{"clear.png"}, ExpectedPage{"dark.png"}),
                         [](const ::testing::TestParamInfo<ExpectedPage>& page) {
                             return std::string(page.param.file) == "clear.png" ? "Light" : "Dark";
                         });

TEST_F(TextRecogniserTest, BlankImageHasNoLines) {
    const RecognitionResult result = shared->recognise(kData / "blank.png");
    ASSERT_EQ(result.status, RecognitionStatus::Ok) << result.error;
    EXPECT_TRUE(result.lines.empty());
    EXPECT_EQ(result.imageWidth, 120);
    EXPECT_EQ(result.imageHeight, 80);
}

TEST_F(TextRecogniserTest, WhatIsNotAnImageFailsToLoad) {
    const platform::testing::TempDir dir;
    std::string cutPng = "\x89PNG\r\n\x1a\n";
    cutPng += std::string("\0\0\0\rIHDR\0\0\x01\xe0\0\0\0\xc8\x08\x06\0\0\0", 21);
    const std::string cutJpeg("\xff\xd8\xff\xe0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 20);
    const struct {
        const char* name;
        std::filesystem::path path;
    } cases[] = {
        {"missing file", dir.path() / "absent.png"},
        {"text named .png", dir.write("notes.png", "Quarterly budget review\n")},
        {"empty file", dir.write("empty.png", "")},
        {"PNG cut off after its header", dir.write("cut.png", cutPng)},
        {"JPEG cut off after its header", dir.write("cut.jpg", cutJpeg)},
        {"folder", dir.path()},
    };
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        const RecognitionResult result = shared->recognise(c.path);
        const std::string errorOutput = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(result.status, RecognitionStatus::LoadFailed) << c.name;
        EXPECT_NE(result.error.find(c.path.string()), std::string::npos) << c.name;
        EXPECT_TRUE(result.lines.empty()) << c.name;
        EXPECT_EQ(errorOutput, "") << c.name;
    }
}

void expectSameLines(const RecognitionResult& a, const RecognitionResult& b) {
    ASSERT_EQ(a.status, b.status);
    ASSERT_EQ(a.lines.size(), b.lines.size());
    for (std::size_t i = 0; i < a.lines.size(); ++i) {
        EXPECT_EQ(a.lines[i].text, b.lines[i].text);
        EXPECT_EQ(a.lines[i].confidence, b.lines[i].confidence);
        EXPECT_EQ(a.lines[i].x, b.lines[i].x);
        EXPECT_EQ(a.lines[i].y, b.lines[i].y);
        EXPECT_EQ(a.lines[i].width, b.lines[i].width);
        EXPECT_EQ(a.lines[i].height, b.lines[i].height);
    }
}

// A reused engine keeps nothing from one image that changes how it reads the next, and a new
// engine, started in silence, reads the same.
TEST(TextRecogniserReuseTest, LaterImagesReadAsByAFreshEngine) {
    ::testing::internal::CaptureStderr();
    TextRecogniser reused;
    const RecognitionResult first = reused.recognise(kData / "clear.png");
    const RecognitionResult dark = reused.recognise(kData / "dark.png");
    const RecognitionResult blank = reused.recognise(kData / "blank.png");
    const RecognitionResult again = reused.recognise(kData / "clear.png");
    TextRecogniser fresh;
    const RecognitionResult freshDark = fresh.recognise(kData / "dark.png");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

    ASSERT_EQ(first.status, RecognitionStatus::Ok) << first.error;
    EXPECT_FALSE(first.lines.empty());
    EXPECT_TRUE(blank.lines.empty());
    expectSameLines(first, again);
    expectSameLines(dark, freshDark);
}

// The watcher keeps one engine per worker thread; engines running at once must not disturb
// each other (each runs its parallel regions on its own thread).
TEST(TextRecogniserReuseTest, EnginesOnSeparateThreadsReadAsOneAlone) {
    TextRecogniser alone;
    const RecognitionResult light = alone.recognise(kData / "clear.png");
    const RecognitionResult dark = alone.recognise(kData / "dark.png");

    RecognitionResult results[2][2];
    {
        std::vector<std::jthread> workers;
        for (auto& mine : results) {
            workers.emplace_back([&mine] {
                TextRecogniser recogniser;
                mine[0] = recogniser.recognise(kData / "clear.png");
                mine[1] = recogniser.recognise(kData / "dark.png");
            });
        }
    }
    for (const auto& mine : results) {
        expectSameLines(mine[0], light);
        expectSameLines(mine[1], dark);
    }
}

std::size_t threadCount() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& task :
         std::filesystem::directory_iterator("/proc/self/task")) {
        ++count;
    }
    return count;
}

// libtesseract's parallel regions run on the calling thread: no OpenMP team is started (it
// would stay behind, idle, after the first region).
TEST(TextRecogniserEngineTest, RecognitionStartsNoThreads) {
    const std::size_t before = threadCount();
    TextRecogniser recogniser;
    const RecognitionResult result = recogniser.recognise(kData / "dark.png");
    ASSERT_EQ(result.status, RecognitionStatus::Ok) << result.error;
    EXPECT_FALSE(result.lines.empty());
    EXPECT_EQ(threadCount(), before);
}

TEST(TextRecogniserEngineTest, ARunOverItsBudgetIsARecognitionFailure) {
    using std::chrono::milliseconds;
    const RecognitionBudget budgets[] = {
        {.processorTime = milliseconds(1), .wallTime = milliseconds(60000)},
        {.processorTime = milliseconds(60000), .wallTime = milliseconds(1)},
    };
    for (const RecognitionBudget& budget : budgets) {
        TextRecogniser recogniser(budget);
        const RecognitionResult result = recogniser.recognise(kData / "clear.png");
        EXPECT_EQ(result.status, RecognitionStatus::EngineError);
        EXPECT_EQ(result.error, "Text recognition failed");
        EXPECT_TRUE(result.lines.empty());
    }
}

// Strips of screen made by tests/data/ocr/make-fixtures.sh, each showing one way a screen's
// graphics or edges used to spoil what is read. `expected` lines must each appear exactly;
// `absent` words must appear in no line.
struct ScreenStrip {
    const char* file;
    std::vector<std::string> expected;
    std::vector<std::string> absent;
};

void PrintTo(const ScreenStrip& strip, std::ostream* out) { *out << strip.file; }

class ScreenStripTest : public TextRecogniserTest,
                        public ::testing::WithParamInterface<ScreenStrip> {};

bool hasWord(const std::string& line, const std::string& word) {
    std::size_t start = 0;
    while (start <= line.size()) {
        const std::size_t end = std::min(line.find(' ', start), line.size());
        if (line.compare(start, end - start, word) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

TEST_P(ScreenStripTest, ReadsTheTextAndNothingElse) {
    const ScreenStrip& strip = GetParam();
    const RecognitionResult result = shared->recognise(kData / strip.file);
    ASSERT_EQ(result.status, RecognitionStatus::Ok) << result.error;
    std::vector<std::string> texts;
    for (const RecognisedLine& line : result.lines) {
        texts.push_back(line.text);
    }
    for (const std::string& want : strip.expected) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), want), texts.end())
            << strip.file << ": no line \"" << want
            << "\"; read: " << ::testing::PrintToString(texts);
    }
    for (const std::string& text : texts) {
        for (const std::string& word : strip.absent) {
            EXPECT_FALSE(hasWord(text, word))
                << strip.file << ": \"" << word << "\" in \"" << text << "\"";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenStripTest,
    ::testing::Values(
        // Three coloured discs at the left of a title bar, with the title centred or beside
        // them: the discs are no word ("eee", "e", "@").
        ScreenStrip{"buttons-title.png",
                    {"Messages", "TextEdit", "Regular"},
                    {"e", "eee", "eco", "@", "@@@"}},
        // A favicon before each tab title reads as "©" or "4)" unless dropped. ("Inbox (3)" is
        // read "inbox (3)": the model takes the capital I of this font, a bare bar, for an i.)
        ScreenStrip{"tab-icons.png",
                    {"Google", "Pull requests", "Weather"},
                    {"©", "®", "@", "4)", "<", "="}},
        // Short labels that are text survive the picture test.
        ScreenStrip{"short-text.png", {"@user", "Q3", "1/2", "OK"}, {}},
        // A menu bar cut at the image's top row: read whole once the page has a margin.
        ScreenStrip{"top-edge.png", {"Finder", "File", "Edit", "View", "Window", "Help"}, {}},
        // Light, shadowed title on a gradient bar: found by the title band's second look.
        ScreenStrip{"gradient-title.png", {"Applications Places", "Shopping list"}, {}},
        // Light title on a flat coloured bar, with accents and a lower-case first letter that the
        // second look keeps.
        ScreenStrip{"coloured-title.png", {"fine print - résumé.pdf"}, {"Fine", "resume"}},
        // Dark text on white: accents and a lower-case first letter as the engine reads them.
        ScreenStrip{"accents.png", {"fine print"}, {"Fine", "resume"}},
        // Letters that only the languages beyond Western Europe have.
        ScreenStrip{"letters.png",
                    {"Çağrı Yılmaz doğum günü", "Přílohy ke smlouvě", "Łódź, ulica Piękna",
                     "Győr, Fő utca"},
                    {}}),
    [](const ::testing::TestParamInfo<ScreenStrip>& strip) {
        std::string name = strip.param.file;
        name = name.substr(0, name.find('.'));
        std::erase(name, '-');
        return name;
    });

TEST_F(TextRecogniserTest, ShadowedTitleOnAGradientBarIsRead) {
    const RecognitionResult result = shared->recognise(kData / "gradient-title.png");
    ASSERT_EQ(result.status, RecognitionStatus::Ok) << result.error;
    const auto title = std::find_if(
        result.lines.begin(), result.lines.end(),
        [](const RecognisedLine& line) { return line.text.rfind("Mousepad - notes", 0) == 0; });
    ASSERT_NE(title, result.lines.end());
    // Where the bar is: 26 to 54 pixels from the top of a 480-pixel image.
    EXPECT_NEAR(title->y + title->height / 2, 1.0 - 40.0 / 480.0, 0.02);
}

// The engine reads a bold menu-bar name over a wallpaper as one word ("AjustesdelSistema"); the
// gaps in its ink put the spaces back.
TEST_F(TextRecogniserTest, BoldApplicationNameKeepsItsSpaces) {
    const RecognitionResult result = shared->recognise(kData / "bold-menu.png");
    ASSERT_EQ(result.status, RecognitionStatus::Ok) << result.error;
    std::vector<std::string> texts;
    for (const RecognisedLine& line : result.lines) {
        texts.push_back(line.text);
    }
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
        return text.find("Ajustes del Sistema") != std::string::npos;
    })) << ::testing::PrintToString(texts);
    // Ordinary menu words, read with their spaces already, stay whole.
    for (const char* word : {"Archivo", "Ventana", "Ayuda"}) {
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                [word](const std::string& text) { return hasWord(text, word); }))
            << word << " in " << ::testing::PrintToString(texts);
    }
}

}  // namespace
}  // namespace platform
