/*
 * Tests prepareImage, prepareImageBytes and centreMeanGrey on sample files from the test data
 * directory and on images built in memory. The tests check that each listed format decodes to
 * nearly the same upscaled grey page, that transparency becomes white and that a dark theme is
 * inverted. They also check that the page stays within kMaxPagePixels, that only regular files and
 * links to them are read, and that centreMeanGrey averages only the middle half.
 */
#include "platform/ocr_image.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include "platform/testing/temp_dir.h"

namespace platform::ocr_image {
namespace {

const std::filesystem::path kData = QV_OCR_TEST_DATA;

// Only a's pixel count bounds the loop, so callers assert equal width and height before calling.
double meanAbsoluteDifference(const GreyImage& a, const GreyImage& b) {
    double sum = 0.0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        sum += std::abs(int{a.pixels[i]} - int{b.pixels[i]});
    }
    return sum / static_cast<double>(a.pixels.size());
}

// The same 160 x 60 picture (black text on white, a blue block) saved in each format decodes to
// the same grey page, upscaled twice as a small screenshot is.
TEST(PrepareImageTest, EveryFormatDecodesToTheSamePage) {
    const PreparedImage reference = prepareImage(kData / "small.png");
    ASSERT_EQ(reference.status, RecognitionStatus::Ok) << reference.error;
    EXPECT_EQ(reference.originalWidth, 160);
    EXPECT_EQ(reference.originalHeight, 60);
    // 160 is at most kUpscaleMaxWidth (1600), so the page is upscaled to 2 x 160 by 2 x 60, which
    // is 320 x 120.
    EXPECT_EQ(reference.scale, 2.0);
    EXPECT_EQ(reference.page.width, 320);
    EXPECT_EQ(reference.page.height, 120);
    EXPECT_FALSE(reference.darkTheme);

    const struct {
        const char* file;
        double tolerance;  // mean grey-level difference; JPEG is lossy, GIF has a palette
    } cases[] = {
        {"small.jpg", 6.0},  {"small.gif", 6.0}, {"small.tif", 1.0},
        {"small.webp", 1.0}, {"small.bmp", 1.0},
    };
    for (const auto& c : cases) {
        const PreparedImage prepared = prepareImage(kData / c.file);
        ASSERT_EQ(prepared.status, RecognitionStatus::Ok) << c.file << ": " << prepared.error;
        ASSERT_EQ(prepared.page.width, reference.page.width) << c.file;
        ASSERT_EQ(prepared.page.height, reference.page.height) << c.file;
        EXPECT_LE(meanAbsoluteDifference(prepared.page, reference.page), c.tolerance) << c.file;
    }
}

TEST(PrepareImageTest, TransparentPixelsAreWhite) {
    // 40 x 20: fully transparent black but for the six opaque black columns on the right.
    const PreparedImage prepared = prepareImage(kData / "alpha.png");
    ASSERT_EQ(prepared.status, RecognitionStatus::Ok) << prepared.error;
    const GreyImage& page = prepared.page;
    // Index of the first pixel of the middle row. The 40-pixel-wide picture becomes an 80-pixel
    // page, so its opaque columns 34 to 39 land at 68 to 79: column 2 is transparent and width - 2
    // = 78 is opaque.
    const std::size_t middleRow = static_cast<std::size_t>(page.height / 2) * page.width;
    EXPECT_EQ(page.pixels[middleRow + 2], 255);
    EXPECT_EQ(page.pixels[middleRow + static_cast<std::size_t>(page.width) - 2], 0);
}

TEST(PrepareImageTest, DarkThemeIsInvertedToDarkTextOnLight) {
    const PreparedImage light = prepareImage(kData / "clear.png");
    const PreparedImage dark = prepareImage(kData / "dark.png");
    ASSERT_EQ(light.status, RecognitionStatus::Ok);
    ASSERT_EQ(dark.status, RecognitionStatus::Ok);
    EXPECT_FALSE(light.darkTheme);
    EXPECT_TRUE(dark.darkTheme);
    // A centre above 200 on both pages means the dark picture was inverted to match the light one.
    EXPECT_GT(centreMeanGrey(dark.page), 200.0);
    EXPECT_GT(centreMeanGrey(light.page), 200.0);
}

// Traced against the 16 million limit: 1440 x 900 doubled is 5.2 million, so it keeps scale 2.
// 1440 x 8000 doubled is 46 million but 11.5 million at its own size, so it gets scale 1. 6016 x
// 3384 is 20.4 million, so it is shrunk.
TEST(PrepareImageTest, TheEngineIsGivenAtMostThePageLimit) {
    const auto whitePgm = [](int width, int height) {
        std::string pgm = "P5\n" + std::to_string(width) + " " + std::to_string(height) + "\n255\n";
        pgm.append(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), '\xFF');
        return pgm;
    };
    const struct {
        int width;
        int height;
        double scale;  // 0: below 1, the page within the limit
    } cases[] = {
        {1440, 900, 2.0},   // a 1x screenshot
        {1440, 8000, 1.0},  // a long 1x capture, four times over the limit when upscaled
        {5120, 2880, 1.0},  // 5K
        {6016, 3384, 0.0},  // 6K
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const std::string bytes = whitePgm(c.width, c.height);
        const PreparedImage prepared = prepareImageBytes(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), "pgm");
        ASSERT_EQ(prepared.status, RecognitionStatus::Ok) << prepared.error;
        EXPECT_EQ(prepared.originalWidth, c.width);
        EXPECT_EQ(prepared.originalHeight, c.height);
        const std::int64_t pagePixels = std::int64_t{prepared.page.width} * prepared.page.height;
        EXPECT_LE(pagePixels, kMaxPagePixels);
        if (c.scale != 0.0) {
            EXPECT_EQ(prepared.scale, c.scale);
        } else {
            EXPECT_LT(prepared.scale, 1.0);
            // The shrunk page must still fill at least 99% of the limit rather than being reduced
            // further than needed.
            EXPECT_GT(pagePixels, kMaxPagePixels * 99 / 100);
        }
        // Each page side equals the original side times the scale, allowing one pixel for
        // rounding.
        EXPECT_NEAR(prepared.page.width, c.width * prepared.scale, 1.0);
        EXPECT_NEAR(prepared.page.height, c.height * prepared.scale, 1.0);
    }
}

TEST(PrepareImageTest, OnlyRegularFilesAreRead) {
    const platform::testing::TempDir dir;
    const std::filesystem::path fifo = dir.path() / "Screenshot.png";
    // A FIFO, a link to a character device and a directory all carry image-like names, so the
    // extension alone must not let them be read.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path device = dir.path() / "zero.png";
    std::filesystem::create_symlink("/dev/zero", device);
    const std::filesystem::path link = dir.path() / "link.png";
    std::filesystem::create_symlink(kData / "small.png", link);
    for (const std::filesystem::path& path : {fifo, device, dir.path()}) {
        const PreparedImage prepared = prepareImage(path);
        EXPECT_EQ(prepared.status, RecognitionStatus::LoadFailed) << path;
    }
    // A link to a regular file is read like the file.
    EXPECT_EQ(prepareImage(link).status, RecognitionStatus::Ok);
}

TEST(CentreMeanGreyTest, AveragesOnlyTheMiddleHalfEachWay) {
    // 8 x 4, black except the centre 4 x 2 block, which is 200.
    GreyImage image{8, 4, std::vector<std::uint8_t>(32, 0)};
    // Rows 1 to 2 and columns 2 to 5 are exactly the middle half of an 8 x 4 image each way, so
    // the black border must not count.
    for (int y = 1; y < 3; ++y) {
        for (int x = 2; x < 6; ++x) {
            image.pixels[static_cast<std::size_t>(y * 8 + x)] = 200;
        }
    }
    EXPECT_DOUBLE_EQ(centreMeanGrey(image), 200.0);
    image.pixels[static_cast<std::size_t>(1 * 8 + 2)] = 0;
    // One of the eight centre pixels is now 0: 7 x 200 / 8 = 175.
    EXPECT_DOUBLE_EQ(centreMeanGrey(image), 175.0);
    // A 1 x 1 image still averages its only pixel rather than an empty region.
    EXPECT_DOUBLE_EQ(centreMeanGrey(GreyImage{1, 1, {42}}), 42.0);
}

}  // namespace
}  // namespace platform::ocr_image
