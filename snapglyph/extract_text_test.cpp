/*
 * Drives extractText through a fake recogniser, so each test fixes exactly what the engine
 * returns. Failure statuses must become their messages, leaving an otherwise empty result.
 * Successful readings are joined, trimmed and averaged, with empty lines skipped. The last two
 * tests check that naming uses regions sized against the reported image height, and that a website
 * found among the lines names the shot.
 */
#include "snapglyph/extract_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace snapglyph {
namespace {

using platform::RecognisedLine;
using platform::RecognitionResult;
using platform::RecognitionStatus;

// Positions and sizes are fractions of the image; the defaults give a short line in the middle
// band of the screen.
RecognisedLine line(std::string text, float confidence, double y = 0.4, double height = 0.02) {
    return RecognisedLine{std::move(text), confidence, 0.1, y, 0.5, height};
}

// A recogniser that answers `answer` and counts its calls.
struct FakeRecogniser {
    RecognitionResult answer;
    int calls = 0;
    std::filesystem::path seen;
    // The lambda captures this, so the fake must outlive every call made through the returned
    // function; each test keeps it on its own stack.
    Recognise seam() {
        return [this](const std::filesystem::path& image) {
            ++calls;
            seen = image;
            return answer;
        };
    }
};

// Only the height varies between tests, because region sizes are judged against it.
RecognitionResult recognised(std::vector<RecognisedLine> lines, int imageHeight = 900) {
    RecognitionResult result;
    result.status = RecognitionStatus::Ok;
    result.lines = std::move(lines);
    result.imageWidth = 1440;
    result.imageHeight = imageHeight;
    return result;
}

TEST(ExtractText, FailuresBecomeTheirMessages) {
    struct Case {
        RecognitionStatus status;
        std::string engineError;
        std::string expected;
    };
    const Case cases[] = {
        {RecognitionStatus::LoadFailed, "ignored", "Failed to load image"},
        {RecognitionStatus::NoBitmap, "ignored", "Failed to convert to CGImage"},
        {RecognitionStatus::EngineError, "English language data not found in /usr/share/tessdata",
         "English language data not found in /usr/share/tessdata"},
    };
    for (const Case& c : cases) {
        FakeRecogniser fake;
        // Lines delivered before a failure are dropped with it.
        fake.answer = recognised({line("Quarterly Report", 0.9F)});
        fake.answer.status = c.status;
        fake.answer.error = c.engineError;
        const OCRResult result = extractText("shot.png", fake.seam());
        EXPECT_FALSE(result.success);
        EXPECT_EQ(result.error, c.expected);
        EXPECT_EQ(result.text, "");
        EXPECT_EQ(result.confidence, 0.0);
        EXPECT_TRUE(result.detectedElements.empty());
        EXPECT_EQ(result.suggestedName, "");
    }
}

TEST(ExtractText, JoinsLinesAndAveragesConfidence) {
    FakeRecogniser fake;
    fake.answer =
        recognised({line("  a", 0.5F), line("b", 0.25F), line("", 0.0F), line("c \n", 1.0F)});
    const OCRResult result = extractText("dir/shot.png", fake.seam());
    EXPECT_EQ(fake.calls, 1);
    EXPECT_EQ(fake.seen, "dir/shot.png");
    ASSERT_TRUE(result.success);
    EXPECT_FALSE(result.error.has_value());
    // Trimmed at both ends only; the empty reading leaves no trace, not even in the mean.
    EXPECT_EQ(result.text, "a\nb\nc");
    EXPECT_DOUBLE_EQ(result.confidence, (0.5 + 0.25 + 1.0) / 3);
    // With no heading, menu bar or known phrase, naming falls back to "Screenshot" and reports
    // "Fallback".
    EXPECT_EQ(result.suggestedName, "Screenshot");
    EXPECT_EQ(result.detectedElements, std::vector<std::string>{"Fallback"});
}

TEST(ExtractText, NoTextIsStillASuccess) {
    FakeRecogniser fake;
    fake.answer = recognised({});
    const OCRResult result = extractText("blank.png", fake.seam());
    ASSERT_TRUE(result.success);
    EXPECT_EQ(result.text, "");
    EXPECT_EQ(result.confidence, 0.0);
    EXPECT_EQ(result.suggestedName, "Screenshot");
    EXPECT_EQ(result.detectedElements, std::vector<std::string>{"Fallback"});
}

TEST(ExtractText, NamesFromRegionsBuiltOnTheImageHeight) {
    std::vector<RecognisedLine> lines;
    // 0.3 of 4000 pixels is a heading; of 900 pixels it would not be.
    lines.push_back(line("Budget Review", 0.8F, 0.65, 0.3));
    for (int i = 0; i < 6; ++i) lines.push_back(line("Lorem ipsum dolor", 0.8F));
    FakeRecogniser fake;
    fake.answer = recognised(lines, 4000);
    const OCRResult tall = extractText("tall.png", fake.seam());
    EXPECT_EQ(tall.suggestedName, "Budget_Review");
    EXPECT_EQ(tall.detectedElements, std::vector<std::string>{"Heading: Budget Review"});

    // The same lines are reused with only the height changed, so a different name can only come
    // from the height.
    fake.answer = recognised(lines, 900);
    EXPECT_EQ(extractText("short.png", fake.seam()).suggestedName, "Screenshot");
}

TEST(ExtractText, MenuBarAndWebsiteFromRecognisedLines) {
    // Both lines sit at y 0.975, side by side once the second line's x moves to 0.2. The expected
    // name shows that the website in the last line, not the browser's name, decides.
    std::vector<RecognisedLine> lines = {line("Safari", 0.9F, 0.975, 0.02),
                                         line("File", 0.9F, 0.975, 0.02)};
    lines[1].x = 0.2;
    for (int i = 0; i < 5; ++i) lines.push_back(line("Pull requests", 0.9F));
    lines.push_back(line("https://github.com/quorvane", 0.9F));
    FakeRecogniser fake;
    fake.answer = recognised(lines);
    const OCRResult result = extractText("browser.png", fake.seam());
    EXPECT_EQ(result.suggestedName, "GitHub");
    EXPECT_EQ(result.detectedElements, std::vector<std::string>{"Website: GitHub"});
}

}  // namespace
}  // namespace snapglyph
