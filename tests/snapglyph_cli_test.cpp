#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/ocr_test_bombs.h"
#include "platform/testing/temp_dir.h"

namespace {

using nlohmann::json;
using platform::testing::runCommand;
using platform::testing::shellQuote;
using platform::testing::TempDir;

const std::filesystem::path kData = SNAPGLYPH_DATA_DIR;
// Every run is killed after this long, and may map no more memory than this: a reader that
// blocks, works for minutes or decodes gigabytes fails its test instead of stalling the suite or
// the machine. A normal run takes under 15 seconds and a few hundred megabytes.
constexpr int kRunLimitSeconds = 60;
constexpr int kRunAddressSpaceKiB = 1024 * 1024;

struct ProgramRun {
    int status = -1;
    std::string out;  // standard output as printed
    std::string err;  // standard error as printed
    json result;      // the parsed line, or discarded
};

ProgramRun runSnapglyph(const std::vector<std::string>& args) {
    const TempDir dir;
    const std::filesystem::path errFile = dir.path() / "stderr";
    std::string command = "ulimit -v " + std::to_string(kRunAddressSpaceKiB) +
                          " && timeout -s KILL " + std::to_string(kRunLimitSeconds) + " " +
                          shellQuote(SNAPGLYPH_BIN);
    for (const std::string& arg : args) {
        command += ' ';
        command += shellQuote(arg);
    }
    command += " </dev/null 2>";
    command += shellQuote(errFile.string());
    ProgramRun run;
    run.out = runCommand(command, &run.status);
    std::ifstream in(errFile, std::ios::binary);
    run.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    run.result = json::parse(run.out, nullptr, false);
    return run;
}

// One compact JSON object on one line, every solidus escaped, nothing on standard error.
void expectOneLine(const ProgramRun& run) {
    ASSERT_FALSE(run.out.empty());
    EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
    for (std::size_t i = 0; i < run.out.size(); ++i) {
        if (run.out[i] == '/') {
            EXPECT_TRUE(i > 0 && run.out[i - 1] == '\\') << run.out;
        }
    }
    EXPECT_EQ(run.err, "");
    ASSERT_FALSE(run.result.is_discarded()) << run.out;
    ASSERT_TRUE(run.result.is_object()) << run.out;
}

void expectFailure(const ProgramRun& run, const std::string& error) {
    expectOneLine(run);
    EXPECT_EQ(run.result.value("success", true), false) << run.out;
    EXPECT_EQ(run.result.value("error", ""), error) << run.out;
    EXPECT_EQ(run.result.value("text", "?"), "") << run.out;
    EXPECT_EQ(run.result.value("confidence", -1.0), 0.0) << run.out;
    EXPECT_EQ(run.result.value("suggestedName", "?"), "") << run.out;
    EXPECT_EQ(run.result.value("detectedElements", json(nullptr)), json::array()) << run.out;
}

TEST(SnapglyphCli, WithoutAnArgumentPrintsUsageAndExitsOne) {
    const ProgramRun run = runSnapglyph({});
    expectFailure(run, "Usage: snapglyph <image_path>");
    EXPECT_EQ(run.status, 1);
}

TEST(SnapglyphCli, UnreadableImagesFailToLoad) {
    const TempDir dir;
    const std::string cases[] = {
        (dir.path() / "missing.png").string(),
        dir.path().string(),  // a directory
        (kData / "not-an-image.png").string(),
    };
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        const ProgramRun run = runSnapglyph({path});
        expectFailure(run, "Failed to load image");
        EXPECT_EQ(run.status, 0);
    }
}

TEST(SnapglyphCli, FilesThatAreNotRegularFailToLoadWithoutBlocking) {
    const TempDir dir;
    const std::filesystem::path fifo = dir.path() / "Screenshot 2024-05-01 at 9.41.07 PM.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::filesystem::path endless = dir.path() / "zero.png";
    std::filesystem::create_symlink("/dev/zero", endless);
    for (const std::filesystem::path& path : {fifo, endless}) {
        SCOPED_TRACE(path);
        const ProgramRun run = runSnapglyph({path.string()});
        expectFailure(run, "Failed to load image");
        EXPECT_EQ(run.status, 0);
    }
}

// Small files that once cost minutes or gigabytes each get the normal answer at once.
TEST(SnapglyphCli, HostileImagesAreAnsweredWithinBounds) {
    namespace bombs = platform::ocr_test_bombs;
    const TempDir dir;
    const struct {
        const char* name;
        std::string bytes;
        const char* error;  // nullptr: read as an image without text
    } cases[] = {
        // 20,000 scans, each a pass over 4096 x 4096 pixels.
        {"scans.jpg", bombs::progressiveJpeg(4096, 4096, 20000), "Failed to load image"},
        // 1,000 white frames of 2000 x 2000: 4 GB for a reader that keeps them all.
        {"frames.gif", bombs::animatedGif(2000, 2000, 1000), nullptr},
        {"declares-16383x16383.webp", bombs::webpDeclaring(16383, 16383, 10000),
         "Failed to convert to CGImage"},
        {"declares-30000x30000.tif", bombs::tiffDeclaring(30000, 30000),
         "Failed to convert to CGImage"},
        {"declares-100000x100000.png", bombs::pngDeclaring(100000, 100000),
         "Failed to convert to CGImage"},
        {"declares-65000x65000.jpg", bombs::jpegDeclaring(65000, 65000),
         "Failed to convert to CGImage"},
        {"screen-65535x65535.gif", bombs::gifScreen(65535, 65535), "Failed to convert to CGImage"},
        {"declares-30000x30000.bmp", bombs::bmpDeclaring(30000, 30000),
         "Failed to convert to CGImage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = runSnapglyph({dir.write(c.name, c.bytes).string()});
        EXPECT_EQ(run.status, 0);
        if (c.error != nullptr) {
            expectFailure(run, c.error);
            continue;
        }
        expectOneLine(run);
        EXPECT_EQ(run.result.value("success", false), true) << run.out;
        EXPECT_EQ(run.result.value("suggestedName", ""), "Screenshot") << run.out;
    }
}

// The engine reads a "letter" in every speck of noise; the run stops at its budget, or ends
// with whatever it read if it gets there first.
TEST(SnapglyphCli, NoiseIsReadWithinTheRecognitionBudget) {
    const TempDir dir;
    // The engine's line finding on noise comes before any check of its budget and slows with
    // the machine; the program answers within its own limit all the same.
    const ProgramRun run = runSnapglyph(
        {dir.write("noise.pbm", platform::ocr_test_bombs::noisePbm(5120, 2880)).string()});
    expectOneLine(run);
    EXPECT_EQ(run.status, 0);
    if (!run.result.value("success", false)) {
        expectFailure(run, "Text recognition failed");
    }
}

TEST(SnapglyphCli, ArgumentsAfterThePathChangeNothing) {
    const std::string image = (kData / "not-an-image.png").string();
    const ProgramRun one = runSnapglyph({image});
    const ProgramRun more = runSnapglyph({image, "--verbose", (kData / "clear.png").string()});
    EXPECT_EQ(more.status, one.status);
    EXPECT_EQ(more.out, one.out);
}

TEST(SnapglyphCli, NamesAClearImageAfterItsLargestLine) {
    const ProgramRun run = runSnapglyph({(kData / "clear.png").string()});
    expectOneLine(run);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.result.value("success", false), true) << run.out;
    EXPECT_FALSE(run.result.contains("error")) << run.out;
    const std::string text = run.result.value("text", "");
    EXPECT_EQ(text.rfind("Quarterly Report\n", 0), 0U) << text;
    EXPECT_NE(text.find("quorvane.com/help"), std::string::npos) << text;
    EXPECT_NE(run.out.find(R"(quorvane.com\/help)"), std::string::npos) << run.out;
    const double confidence = run.result.value("confidence", 0.0);
    EXPECT_GT(confidence, 0.5);
    EXPECT_LE(confidence, 1.0);
    EXPECT_EQ(run.result.value("suggestedName", ""), "QuarterlyReport");
    EXPECT_EQ(run.result.value("detectedElements", json(nullptr)),
              json::array({"SimpleText: Quarterly Report"}));
}

TEST(SnapglyphCli, NamesABrowserScreenshotAfterTheWebsiteAndTitle) {
    // Safari in the menu bar, so the website shown replaces the application's name.
    const ProgramRun run = runSnapglyph({(kData / "browser.png").string()});
    expectOneLine(run);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.result.value("success", false), true) << run.out;
    const std::string text = run.result.value("text", "");
    EXPECT_EQ(text.rfind("Safari\n", 0), 0U) << text;
    EXPECT_NE(text.find("github.com/quorvane/snapglyph"), std::string::npos) << text;
    EXPECT_EQ(run.result.value("suggestedName", ""), "GitHub_Fix_the_upload");
    EXPECT_EQ(run.result.value("detectedElements", json(nullptr)),
              json::array({"Website: GitHub", "Title: Fix the upload retry"}));
}

TEST(SnapglyphCli, ABlankImageIsASuccessWithoutText) {
    const ProgramRun run = runSnapglyph({(kData / "blank.png").string()});
    expectOneLine(run);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.result.value("success", false), true) << run.out;
    EXPECT_FALSE(run.result.contains("error")) << run.out;
    EXPECT_EQ(run.result.value("text", "?"), "");
    EXPECT_EQ(run.result.value("confidence", -1.0), 0.0);
    EXPECT_EQ(run.result.value("suggestedName", ""), "Screenshot");
    EXPECT_EQ(run.result.value("detectedElements", json(nullptr)), json::array({"Fallback"}));
}

// The host may stop reading before the line arrives; the program still ends normally.
TEST(SnapglyphCli, ReaderThatHasGoneAwayIsNoCrash) {
    int status = -1;
    const std::string out = runCommand(
        "bash -c '(sleep 0.2; exec \"$0\" \"$1\") | true; echo ${PIPESTATUS[0]}' " +
            shellQuote(SNAPGLYPH_BIN) + " " + shellQuote((kData / "blank.png").string()) + " 2>&1",
        &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "0\n");
}

}  // namespace
