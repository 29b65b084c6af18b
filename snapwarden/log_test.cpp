/*
 * Tests formatLogLine's UTC stamp and its passing of valid UTF-8, and Log's file output. The file
 * tests cover creating the folders, appending after content written by others, going on when the
 * file cannot be opened, and keeping lines whole under concurrent writers.
 */
#include "snapwarden/log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing/temp_dir.h"

namespace snapwarden {
namespace {

// Binary mode returns the bytes unchanged.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(FormatLogLine, WritesUtcToWholeSeconds) {
    using namespace std::chrono;
    struct Case {
        system_clock::time_point instant;
        std::string expected;
    };
    // The 999 ms are floored away, so the first line shows 07 and not 08; a leap day and the epoch
    // are included as well.
    const Case cases[] = {
        {sys_days{2025y / 1 / 31} + 9h + 5min + 7s + 999ms, "[2025-01-31T09:05:07Z] hello\n"},
        {sys_days{2024y / 2 / 29} + 23h + 59min + 59s, "[2024-02-29T23:59:59Z] hello\n"},
        {sys_days{1970y / 1 / 1}, "[1970-01-01T00:00:00Z] hello\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatLogLine("hello", c.instant), c.expected);
    // Valid UTF-8 passes through byte for byte.
    EXPECT_EQ(formatLogLine("Renamed: é.png -> ü.png", sys_days{2025y / 1 / 1}),
              "[2025-01-01T00:00:00Z] Renamed: é.png -> ü.png\n");
}

TEST(Log, CreatesTheFileThenAppendsAfterOldContent) {
    const platform::testing::TempDir dir;
    const std::filesystem::path file = dir.path() / "Library/Logs/Quorvane/snapwarden.log";
    ensureLogDirectory(file);
    EXPECT_TRUE(std::filesystem::is_directory(file.parent_path()));
    Log log(file);
    log.write("first");
    // A line added from outside between two writes stays in place, and the next line follows it,
    // because Log reopens the file in append mode for each line.
    dir.write("Library/Logs/Quorvane/snapwarden.log", readAll(file) + "kept by hand\n");
    log.write("Ünïcode");
    // The first stamp is checked in full, the second only up to its closing "Z]".
    const std::regex expected(
        R"(\[\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ\] first\nkept by hand\n\[[^\]]+Z\] Ünïcode\n)");
    EXPECT_TRUE(std::regex_match(readAll(file), expected)) << readAll(file);
}

TEST(Log, GoesOnWhenTheFileCannotBeWritten) {
    const platform::testing::TempDir dir;
    // The log's folder is a plain file, so the log file can never be created.
    dir.write("Logs", "not a folder");
    Log log(dir.path() / "Logs" / "snapwarden.log");
    log.write("still alive");
    // This passes as long as write neither throws nor crashes, since Log ignores file failures.
    SUCCEED();
}

TEST(Log, KeepsLinesWholeUnderConcurrentWriters) {
    const platform::testing::TempDir dir;
    const std::filesystem::path file = dir.path() / "snapwarden.log";
    Log log(file);
    const std::string payload(200, 'x');
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 25; ++i) log.write(std::to_string(t) + payload);
        });
    }
    for (std::thread& t : threads) t.join();
    std::istringstream lines(readAll(file));
    int count = 0;
    for (std::string l; std::getline(lines, l); ++count) {
        const std::size_t end = l.find("] ");
        // The stamp "[YYYY-MM-DDTHH:MM:SSZ" is 21 characters, so a line torn by another writer
        // would move or lose the "] ".
        ASSERT_EQ(end, 21U) << "line " << count;
        // Adding 3 skips "] " and the writer's one-digit thread number; the rest must be the full
        // 200-character payload.
        ASSERT_EQ(l.substr(end + 3), payload) << "line " << count;
    }
    // 4 threads times 25 writes.
    EXPECT_EQ(count, 100);
}

}  // namespace
}  // namespace snapwarden
