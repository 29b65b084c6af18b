#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/testing/temp_dir.h"

namespace {

using nlohmann::json;
using platform::testing::runCommand;
using platform::testing::shellQuote;
using platform::testing::TempDir;

const std::filesystem::path kData = SNAPGLYPH_DATA_DIR;

struct ProgramRun {
    int status = -1;
    std::string out;  // standard output as printed
    std::string err;  // standard error as printed
    json result;      // the parsed line, or discarded
};

ProgramRun runSnapglyph(const std::vector<std::string>& args) {
    const TempDir dir;
    const std::filesystem::path errFile = dir.path() / "stderr";
    std::string command = shellQuote(SNAPGLYPH_BIN);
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

}  // namespace
