/*
 * Tests the screenshot helpers: matching file names against the compiled patterns, admitting each
 * path once across threads, the date stamp, the extension, and the unique-name counter in a real
 * temporary folder.
 */
#include "snapwarden/screenshot.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/testing/temp_dir.h"

namespace snapwarden {
namespace {

// The cases show the patterns in action. Matching ignores case ("screenshot …PNG"). Extra text is
// allowed after the time (" (2)"). The time and the listed extensions are required, and any
// prefix, including a leading dot, fails. A trailing or embedded line feed fails because the match
// must cover the whole name.
TEST(IsScreenshot, MatchesTheWholeNameAgainstTheFourPatterns) {
    const std::optional<ScreenshotPatterns> patterns = compileScreenshotPatterns();
    ASSERT_TRUE(patterns.has_value());
    struct Case {
        std::string name;
        bool expected;
    };
    const Case cases[] = {
        {"Screenshot 2024-05-01 at 9.41.07 PM.png", true},
        {"Screen Shot 2019-03-02 at 1.02.03 PM.jpg", true},
        {"screenshot 2024-05-01 at 09.41.07.PNG", true},
        {"CleanShot 2024-05-01 at 10.00.00.jpeg", true},
        {"Kapture 2024-05-01 at 10.00.00.gif", true},
        {"Screenshot 2024-05-01 at 9.41.07 PM (2).png", true},
        {"Screenshot 2024-05-01.png", false},
        {"CleanShot 2024-05-01.gif", false},
        {"Screenshot 2024-05-01 at 9.41.07 PM.heic", false},
        {"My Screenshot 2024-05-01 at 9.41.07 PM.png", false},
        {".Screenshot 2024-05-01 at 9.41.07 PM.png", false},
        {"Screenshot 2024-05-01 at 9.41.07 PM.png\n", false},
        {"CleanShot x.png\nRenamed: forged", false},
        {"notes.txt", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isScreenshot(c.name, *patterns), c.expected) << c.name;
}

// Eight threads race to add the same 500 paths. A total of exactly 500 admissions shows that each
// path got in once, with no loss and no double admission.
TEST(ProcessedFiles, LetsEachPathInOnceAcrossThreads) {
    ProcessedFiles processed;
    std::vector<int> admitted(8, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 500; ++i) {
                if (processed.insertIfNew("/d/shot" + std::to_string(i))) ++admitted[t];
            }
        });
    }
    for (std::thread& t : threads) t.join();
    int total = 0;
    for (const int n : admitted) total += n;
    EXPECT_EQ(total, 500);
    EXPECT_FALSE(processed.insertIfNew("/d/shot0"));
    EXPECT_TRUE(processed.insertIfNew("/d/other"));
}

// Month, day, hour and minute are each padded to two digits (5 → "05", 0 → "00"). The year and
// seconds are not used.
TEST(DateStamp, IsMonthDayHourMinuteWithLeadingZeros) {
    EXPECT_EQ(dateStamp({2024, 5, 1, 21, 41, 7}), "0501_2141");
    EXPECT_EQ(dateStamp({2024, 12, 31, 0, 5, 59}), "1231_0005");
}

// Only the final component is searched: the dot in "/d.dir" does not count, and "archive.tar.gz"
// gives only "gz".
TEST(ExtensionOf, IsTheTextAfterTheLastDot) {
    EXPECT_EQ(extensionOf("/d/Screenshot 2024-05-01 at 9.41.07 PM.png"), "png");
    EXPECT_EQ(extensionOf("/d/shot.PNG"), "PNG");
    EXPECT_EQ(extensionOf("/d.dir/noext"), "");
    EXPECT_EQ(extensionOf("/d/archive.tar.gz"), "gz");
}

// Each call checks for the exact name it builds, and any existing entry, even a link to a missing
// target, pushes the counter on. Asked with "PNG", the upper-case name is free in this folder, so
// the counter starts again with no suffix.
TEST(GenerateUniqueFilename, CountsUpPastEveryTakenName) {
    const platform::testing::TempDir dir;
    EXPECT_EQ(generateUniqueFilename(dir.path(), "GitHub_0501_2141", "png"),
              "GitHub_0501_2141.png");
    dir.write("GitHub_0501_2141.png", "x");
    EXPECT_EQ(generateUniqueFilename(dir.path(), "GitHub_0501_2141", "png"),
              "GitHub_0501_2141_1.png");
    dir.write("GitHub_0501_2141_1.png", "x");
    EXPECT_EQ(generateUniqueFilename(dir.path(), "GitHub_0501_2141", "png"),
              "GitHub_0501_2141_2.png");
    // A dangling link still takes its name: the move could not replace it.
    std::filesystem::create_symlink(dir.path() / "missing", dir.path() / "GitHub_0501_2141_2.png");
    EXPECT_EQ(generateUniqueFilename(dir.path(), "GitHub_0501_2141", "png"),
              "GitHub_0501_2141_3.png");
    // Only the extension's letter case of the name asked for counts.
    EXPECT_EQ(generateUniqueFilename(dir.path(), "GitHub_0501_2141", "PNG"),
              "GitHub_0501_2141.PNG");
}

}  // namespace
}  // namespace snapwarden
