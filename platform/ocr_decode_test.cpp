/*
 * Tests for decodeImage, driven through decodeString, which hands a std::string's bytes over as a
 * span. Byte strings built by the ocr_test_bombs helpers exercise the progressive-JPEG scan limit,
 * the header-size refusal and the handling of truncated or unsupported data. Other tests check GIF
 * frame placement and PNG grey values. Each test builds its input, decodes it into a fresh or
 * reused GreyImage, and checks the outcome and the pixels.
 */
#include "platform/ocr_decode.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/ocr_test_bombs.h"

namespace platform::ocr_decode {
namespace {

namespace bombs = platform::ocr_test_bombs;

// The span views the string's buffer without copying, so the string must outlive the call; a
// temporary argument lives to the end of the full expression.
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
    // One scan more than the test above: limitScans sees input_scan_number pass kMaxJpegScans and
    // jumps back, so the outcome is Failed.
    EXPECT_EQ(decodeString(bombs::progressiveJpeg(64, 48, kMaxJpegScans), image), Decoded::Failed);
    // The image still held the previous 64 x 48 result; decodeImage clears `out` whenever decoding
    // fails.
    EXPECT_TRUE(image.pixels.empty());
}

TEST(DecodeImageTest, OnlyTheFirstFrameOfAnAnimationIsRead) {
    // A black 30 x 20 frame, then a white one, then a frame whose data is cut off.
    std::string gif = bombs::gifHeader(30, 20);
    gif += bombs::gifFrame(30, 20, std::vector<std::uint8_t>(600, 0));
    gif += bombs::gifFrame(30, 20, std::vector<std::uint8_t>(600, 1));
    gif += bombs::gifFrame(30, 20, std::vector<std::uint8_t>(600, 1)).substr(0, 14);
    GreyImage image;
    // Decoding stops after the first picture's rows, so the cut-off third frame is never read and
    // cannot fail the decode.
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
    // Index 9 is row 1, column 1 of the 8-wide screen, still inside the 2 x 2 frame.
    EXPECT_EQ(image.pixels[9], 0);
    // Column 2 of row 0 lies outside the frame, so it keeps the white fill; index 31 is the
    // screen's last pixel.
    EXPECT_EQ(image.pixels[2], 255);
    EXPECT_EQ(image.pixels[31], 255);
}

// A PNG of `width` x 1 pixels in libpng's `format`, written in memory.
std::string pngOf(std::uint32_t format, int width, const std::vector<std::uint8_t>& pixels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.format = format;
    image.width = static_cast<png_uint_32>(width);
    image.height = 1;
    png_alloc_size_t size = 0;
    // The first call, with no buffer, only reports the size needed; the second writes into a
    // buffer of that size and may report a smaller final size, hence the resize.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr) == 0) {
        return {};
    }
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr) == 0) {
        return {};
    }
    bytes.resize(size);
    return bytes;
}

TEST(DecodeImageTest, PngPixelsReadAsTheirGreyOnWhite) {
    struct Case {
        const char* name;
        std::uint32_t format;
        std::vector<std::uint8_t> pixels;
        std::vector<std::uint8_t> grey;
    };
    const Case cases[] = {
        // Opaque colours: the grey of Leptonica's weights (0.3, 0.5, 0.2).
        {"opaque colour",
         PNG_FORMAT_RGB,
         {255, 0, 0, 0, 255, 0, 0, 0, 255, 200, 200, 200},
         {77, 128, 51, 200}},
        {"grey", PNG_FORMAT_GRAY, {0, 90, 255}, {0, 90, 255}},
        // Transparency shows the white behind: clear black is white, half-clear black grey.
        {"with alpha",
         PNG_FORMAT_RGBA,
         {0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 128, 255, 0, 0, 255},
         {0, 255, 127, 77}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string png = pngOf(c.format, static_cast<int>(c.grey.size()), c.pixels);
        ASSERT_FALSE(png.empty());
        GreyImage image;
        ASSERT_EQ(decodeString(png, image), Decoded::Ok);
        // Worked example: red 255 gives (77 * 255 + 128) >> 8 = 77; black at alpha 128 on white
        // gives 255 * 127 / 255 = 127 in each channel, so grey 127.
        EXPECT_EQ(image.pixels, c.grey);
    }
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
        // Every case must fail at the header check; an empty `pixels` also shows that decodeImage
        // reset the output.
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
        // The empty string and the six-byte GIF signature are refused by the eight-byte minimum
        // before any decoder runs.
        EXPECT_EQ(decodeString(bytes, image), Decoded::Failed) << bytes;
    }
}

}  // namespace
}  // namespace platform::ocr_decode
