/*
 * Tests the rename job against a real temporary folder with fake services. The fake recogniser
 * records each path it is asked about, can run a hook against the file before answering, and
 * returns the fixture's answer. The clock is fixed, so the stamp is always "0501_2141". Each test
 * checks the folder's final file names and the exact lines logged.
 */
#include "snapwarden/pipeline.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/testing/temp_dir.h"

namespace snapwarden {
namespace {

// A rename job with a fixed clock (1 May, 21:41) and a recogniser that answers `answer`.
class Pipeline : public testing::Test {
   protected:
    Pipeline() {
        // The path is recorded before anything else, so a test can tell whether the job got as far
        // as recognition even when the hook removes the file.
        services.recognise = [this](const std::filesystem::path& path) {
            recognised.push_back(path);
            if (beforeAnswer) beforeAnswer(path);
            return answer;
        };
        // The seconds (7) never reach the name: dateStamp keeps month, day, hour and minute only,
        // giving "0501_2141".
        services.localNow = [] { return platform::LocalDateTime{2024, 5, 1, 21, 41, 7}; };
        services.log = [this](std::string_view message) {
            // logged is only appended under the fixture's mutex.
            const std::lock_guard lock(mutex);
            logged.emplace_back(message);
        };
    }

    // A single tall line that also fills allText. With one region, the simple-text rule names the
    // file after the line, as in "Board" → "Board_0501_2141".
    static OcrResult text(const std::string& line) {
        return OcrResult{{TextRegion{line, 0.1, 0.5, 0.5, 0.1}}, line};
    }

    // Sorted because directory_iterator gives no defined order.
    [[nodiscard]] std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            out.push_back(entry.path().filename().string());
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    platform::testing::TempDir dir;
    PipelineServices services;
    std::optional<OcrResult> answer = text("github.com");
    std::function<void(const std::filesystem::path&)> beforeAnswer;
    std::vector<std::filesystem::path> recognised;
    std::mutex mutex;
    std::vector<std::string> logged;
};

// Six regions keep the simple-text rule out. "Safari" at y 0.97 is a browser in the menu bar, and
// "github.com" in the text makes the result Website "GitHub". The old extension keeps its upper
// case, giving ".PNG".
TEST_F(Pipeline, RenamesToTheSmartNameAndStampKeepingTheExtension) {
    const auto shot = dir.write("Screenshot 2024-05-01 at 9.41.07 PM.PNG", "image");
    answer = OcrResult{{TextRegion{"Safari", 0.05, 0.97, 0.1, 0.02},
                        TextRegion{"a", 0.1, 0.5, 0.1, 0.01}, TextRegion{"b", 0.1, 0.4, 0.1, 0.01},
                        TextRegion{"c", 0.1, 0.3, 0.1, 0.01}, TextRegion{"d", 0.1, 0.2, 0.1, 0.01},
                        TextRegion{"github.com/quorvane", 0.1, 0.1, 0.1, 0.01}},
                       "Safari a b c d github.com/quorvane"};
    finishScreenshot(shot, services);
    EXPECT_EQ(names(), std::vector<std::string>{"GitHub_0501_2141.PNG"});
    EXPECT_EQ(logged,
              std::vector<std::string>{"Renamed: Screenshot 2024-05-01 at 9.41.07 PM.PNG -> "
                                       "GitHub_0501_2141.PNG (method: Website)"});
}

// The base name and "_1" are taken, so the counter moves on to "_2" and the older files stay
// untouched.
TEST_F(Pipeline, CountsPastNamesThatAreTaken) {
    dir.write("Board_0501_2141.png", "older");
    dir.write("Board_0501_2141_1.png", "older");
    const auto shot = dir.write("CleanShot one.png", "image");
    answer = text("Board");
    finishScreenshot(shot, services);
    EXPECT_EQ(logged.back(),
              "Renamed: CleanShot one.png -> Board_0501_2141_2.png (method: SimpleText)");
    EXPECT_EQ(names(), (std::vector<std::string>{"Board_0501_2141.png", "Board_0501_2141_1.png",
                                                 "Board_0501_2141_2.png"}));
}

// The screenshot already holds the target name, so that name counts as taken. It moves to "_1",
// and the old name is then gone.
TEST_F(Pipeline, AFileAlreadyBearingTheNameMovesToTheFirstSuffix) {
    const auto shot = dir.write("CleanShot_0501_2141.png", "image");
    answer = text("CleanShot");
    finishScreenshot(shot, services);
    EXPECT_EQ(names(), std::vector<std::string>{"CleanShot_0501_2141_1.png"});
}

// An empty result is a successful recognition with no text, so the fallback name is used. The
// ".gif" extension is still kept.
TEST_F(Pipeline, NoTextGivesTheFallbackName) {
    const auto shot = dir.write("Kapture 2024-05-01 at 10.00.00.gif", "image");
    answer = OcrResult{};
    finishScreenshot(shot, services);
    EXPECT_EQ(logged.back(),
              "Renamed: Kapture 2024-05-01 at 10.00.00.gif -> Screenshot_0501_2141.gif (method: "
              "Fallback)");
}

// Every failure path ends in exactly one log line and leaves the file alone.
TEST_F(Pipeline, EndsWithOneLineWhenTheFileCannotBeRenamed) {
    struct Case {
        std::string label;
        bool removeFirst;
        bool recogniserFails;
        bool removeWhileReading;
        std::string expected;
    };
    const Case cases[] = {
        {"removed before reading", true, false, false, "File no longer exists: "},
        {"unreadable image", false, true, false, "OCR failed for: "},
        {"removed while reading", false, false, true, "Rename failed: No such file or directory"},
    };
    for (const Case& c : cases) {
        logged.clear();
        recognised.clear();
        const auto shot = dir.write("Screenshot 2024-05-01 at 9.41.07 PM.png", "image");
        if (c.removeFirst) std::filesystem::remove(shot);
        answer = c.recogniserFails ? std::nullopt : std::optional<OcrResult>(text("Board"));
        beforeAnswer = nullptr;
        if (c.removeWhileReading) {
            beforeAnswer = [](const std::filesystem::path& p) { std::filesystem::remove(p); };
        }
        finishScreenshot(shot, services);
        // A message ending in a space is completed with the file name. The rename failure instead
        // carries the error text from the move.
        const std::string expected =
            c.expected + (c.expected.back() == ' ' ? shot.filename().string() : "");
        EXPECT_EQ(logged, std::vector<std::string>{expected}) << c.label;
        // Recognition is skipped only when the file is gone before the job starts.
        EXPECT_EQ(recognised.empty(), c.removeFirst) << c.label;
        // The file survives only when recognition failed. In the other cases it was removed by the
        // test itself.
        EXPECT_EQ(std::filesystem::exists(shot), c.recogniserFails) << c.label;
        // Clears the folder so the next case writes a fresh file under the same name.
        std::filesystem::remove(shot);
    }
}

// The second call with the same path is refused and logs nothing. A different path in the same
// folder is still taken in.
TEST_F(Pipeline, TakesAPathInOnlyOnce) {
    ProcessedFiles processed;
    const std::filesystem::path shot = dir.path() / "Screenshot 2024-05-01 at 9.41.07 PM.png";
    EXPECT_TRUE(enterPipeline(shot, processed, services.log));
    EXPECT_FALSE(enterPipeline(shot, processed, services.log));
    EXPECT_TRUE(enterPipeline(dir.path() / "CleanShot 2.png", processed, services.log));
    EXPECT_EQ(logged,
              (std::vector<std::string>{"Processing: Screenshot 2024-05-01 at 9.41.07 PM.png",
                                        "Processing: CleanShot 2.png"}));
}

}  // namespace
}  // namespace snapwarden
