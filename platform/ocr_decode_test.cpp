#include "platform/ocr_decode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/ocr_test_bombs.h"

namespace platform::ocr_decode {
namespace {

namespace bombs = platform::ocr_test_bombs;

Decoded decodeString(const std::string& bytes, GreyImage& out) {
    return decodeImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                       out);
}

TEST(DecodeImageTest, AJpegMayHaveAsManyScansAsTheLimitAndNoMore) {
    GreyImage image;
    // One DC scan and the AC scans.
    EXPECT_EQ(decodeString(bombs::progressiveJpeg(64, 48, kMaxJpegScans - 1), image), Decoded::Ok);
    EXPECT_EQ(image.width, 64);
    EXPECT_EQ(image.height, 48);
    EXPECT_EQ(decodeString(bombs::progressiveJpeg(64, 48, kMaxJpegScans), image), Decoded::Failed);
    EXPECT_TRUE(image.pixels.empty());
}

TEST(DecodeImageTest, OnlyTheFirstFrameOfAnAnimationIsRead) {
    // A black 30 x 20 frame, then a white one, then a frame whose data is cut off.
    std::string gif = bombs::gifHeader(30, 20);
    gif += bombs::gifFrame(30, 20, std::vector<std::uint8_t>(600, 0));
    gif += bombs::gifFrame(30, 20, std::vector<std::uint8_t>(600, 1));
    gif += bombs::gifFrame(30, 20, std::vector<std::uint8_t>(600, 1)).substr(0, 14);
    GreyImage image;
    ASSERT_EQ(decodeString(gif, image), Decoded::Ok);
    ASSERT_EQ(image.pixels.size(), 600U);
    EXPECT_TRUE(std::all_of(image.pixels.begin(), image.pixels.end(),
                            [](std::uint8_t v) { return v == 0; }));
}

TEST(DecodeImageTest, AFrameSmallerThanItsScreenIsPaintedOnWhite) {
    std::string gif = bombs::gifHeader(8, 4);
    gif += bombs::gifFrame(2, 2, std::vector<std::uint8_t>(4, 0));
    gif += '\x3B';
    GreyImage image;
    ASSERT_EQ(decodeString(gif, image), Decoded::Ok);
    ASSERT_EQ(image.width, 8);
    ASSERT_EQ(image.height, 4);
    EXPECT_EQ(image.pixels[0], 0);
    EXPECT_EQ(image.pixels[9], 0);
    EXPECT_EQ(image.pixels[2], 255);
    EXPECT_EQ(image.pixels[31], 255);
}

// Each of these is a few bytes whose header declares a picture far above the limit; none of
// them may get as far as allocating it.
TEST(DecodeImageTest, EveryFormatIsRefusedFromItsHeaderWhenTooLarge) {
    const struct {
        const char* format;
        std::string bytes;
    } cases[] = {
        {"PNG", bombs::pngDeclaring(100000, 100000)},
        {"JPEG", bombs::jpegDeclaring(65000, 65000)},
        {"progressive JPEG", bombs::progressiveJpeg(65000, 65000, 1)},
        {"GIF screen", bombs::gifScreen(65535, 65535)},
        {"TIFF", bombs::tiffDeclaring(30000, 30000)},
        {"WebP", bombs::webpDeclaring(16383, 16383, 64)},
        {"BMP", bombs::bmpDeclaring(30000, 30000)},
        {"PNM", "P5\n100000 100000\n255\n"},
    };
    for (const auto& c : cases) {
        GreyImage image;
        EXPECT_EQ(decodeString(c.bytes, image), Decoded::TooLarge) << c.format;
        EXPECT_TRUE(image.pixels.empty()) << c.format;
    }
}

TEST(DecodeImageTest, TruncatedAndForeignDataFail) {
    const std::string cases[] = {
        "",
        "GIF89a",
        bombs::gifHeader(4, 4),
        bombs::pngDeclaring(100, 100),  // no pixel data
        std::string("\xFF\xD8\xFF", 3),
        "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n",
        std::string("\x00\x00\x00\x0CjP  \r\n\x87\n", 12),  // JPEG 2000 is not read
    };
    for (const std::string& bytes : cases) {
        GreyImage image;
        EXPECT_EQ(decodeString(bytes, image), Decoded::Failed) << bytes;
    }
}

}  // namespace
}  // namespace platform::ocr_decode
