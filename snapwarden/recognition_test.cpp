/*
 * Tests the conversion from the platform recogniser's result to OcrResult. Any status other than
 * Ok must give nullopt, whatever lines came with it. An Ok result keeps its lines in order, with
 * their boxes copied into the regions.
 */
#include "snapwarden/recognition.h"

#include <gtest/gtest.h>

namespace snapwarden {
namespace {

// Each non-Ok status comes with a leftover line. Even so, the result must be nullopt, not a result
// holding that line.
TEST(ToOcrResult, GivesNothingWhenRecognitionDidNotRun) {
    // An engine failure must not pass for a picture without text, which would be renamed to
    // the fallback name and lose the date in its old name.
    for (const platform::RecognitionStatus status :
         {platform::RecognitionStatus::LoadFailed, platform::RecognitionStatus::NoBitmap,
          platform::RecognitionStatus::EngineError}) {
        platform::RecognitionResult result;
        result.status = status;
        // The float second field of RecognisedLine is not carried into TextRegion; only the text
        // and the four box values are.
        result.lines = {platform::RecognisedLine{"left over", 0.9F, 0.1, 0.2, 0.3, 0.4}};
        EXPECT_EQ(toOcrResult(result), std::nullopt) << static_cast<int>(status);
    }
}

TEST(ToOcrResult, KeepsTheLinesInOrderWithTheirBottomLeftBoxes) {
    platform::RecognitionResult result;
    result.status = platform::RecognitionStatus::Ok;
    // An Ok result with no lines is a value with empty regions and empty allText, which is
    // distinct from nullopt.
    const std::optional<OcrResult> none = toOcrResult(result);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->regions.empty());
    EXPECT_EQ(none->allText, "");

    // The empty middle line still becomes a region and still gets a separator, so allText holds
    // two spaces between "Safari" and "github.com".
    result.lines = {platform::RecognisedLine{"Safari", 0.9F, 0.01, 0.97, 0.05, 0.02},
                    platform::RecognisedLine{"", 0.1F, 0.2, 0.5, 0.1, 0.01},
                    platform::RecognisedLine{"github.com", 0.8F, 0.1, 0.4, 0.3, 0.03}};
    const std::optional<OcrResult> three = toOcrResult(result);
    ASSERT_TRUE(three.has_value());
    ASSERT_EQ(three->regions.size(), 3U);
    EXPECT_EQ(three->allText, "Safari  github.com");
    const TextRegion& last = three->regions[2];
    EXPECT_EQ(last.text, "github.com");
    EXPECT_DOUBLE_EQ(last.normalizedX, 0.1);
    EXPECT_DOUBLE_EQ(last.normalizedY, 0.4);
    EXPECT_DOUBLE_EQ(last.width, 0.3);
    EXPECT_DOUBLE_EQ(last.height, 0.03);
    // The first line's y of 0.97 lies above 0.96, so it counts as menu bar. A height of 0.03 gives
    // an estimated font size of 3.0.
    EXPECT_TRUE(isMenuBar(three->regions[0]));
    EXPECT_DOUBLE_EQ(estimatedFontSize(last), 3.0);
}

}  // namespace
}  // namespace snapwarden
