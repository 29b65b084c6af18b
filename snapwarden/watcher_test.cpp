/*
 * Tests the two free helpers that pick new screenshot names and list a folder, then runs a real
 * DirectoryWatcher on a temporary folder with a two-thread pool. The fixture's log and hand-over
 * callbacks append to vectors under one mutex, because the watcher calls them from pool threads
 * while the test reads them. waitForHandOns polls those vectors. Each watcher test writes its
 * files after start(), so only those files count as new.
 */
#include "snapwarden/watcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/testing/temp_dir.h"

namespace snapwarden {
namespace {

TEST(NewScreenshotNames, TakesOnlyUnknownScreenshotNames) {
    const std::optional<ScreenshotPatterns> patterns = compileScreenshotPatterns();
    ASSERT_TRUE(patterns.has_value());
    // A name in known is never returned, even when it looks like a screenshot; the hidden copy of
    // the known name and the plain text files are also expected to be left out.
    const NameSet known = {"Screenshot 2024-05-01 at 9.41.07 PM.png", "notes.txt"};
    const NameSet listed = {"Screenshot 2024-05-01 at 9.41.07 PM.png",
                            "notes.txt",
                            "CleanShot new.png",
                            "Kapture new.gif",
                            "todo.txt",
                            ".Screenshot 2024-05-01 at 9.41.07 PM.png"};
    // The result order is unspecified, so it is sorted before the comparison.
    std::vector<std::string> got = newScreenshotNames(listed, known, *patterns);
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"CleanShot new.png", "Kapture new.gif"}));
}

TEST(ListEntryNames, IncludesHiddenNamesAndFailsOnAMissingFolder) {
    const platform::testing::TempDir dir;
    dir.write(".hidden", "");
    dir.write("visible.png", "");
    std::filesystem::create_directory(dir.path() / "sub");
    // Sub-directories are listed alongside files.
    EXPECT_EQ(listEntryNames(dir.path()), (NameSet{".hidden", "visible.png", "sub"}));
    // A missing folder gives nullopt rather than an empty set.
    EXPECT_EQ(listEntryNames(dir.path() / "missing"), std::nullopt);
}

// A real watcher on a temporary folder, with the hand-over recorded instead of renaming.
class Watching : public testing::Test {
   protected:
    // Built through make_shared because the watcher must be owned by a shared_ptr.
    std::shared_ptr<DirectoryWatcher> makeWatcher(const std::filesystem::path& folder) {
        return std::make_shared<DirectoryWatcher>(
            folder, pool, *patterns,
            [this](std::string_view m) {
                const std::lock_guard lock(mutex);
                logged.emplace_back(m);
            },
            [this](const std::filesystem::path& p) {
                const std::lock_guard lock(mutex);
                handedOn.push_back(p);
            });
    }

    // Waits, with a generous bound, until `count` paths have been handed on.
    std::vector<std::filesystem::path> waitForHandOns(std::size_t count) {
        // 300 polls of 50 ms bound the wait near 15 seconds. On timeout it returns what arrived,
        // so the caller's size or equality check fails instead of hanging.
        for (int i = 0; i < 300; ++i) {
            {
                const std::lock_guard lock(mutex);
                if (handedOn.size() >= count) break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        const std::lock_guard lock(mutex);
        // The copy is taken under the lock so later callbacks cannot change it. It is sorted
        // because hand-on order across pool threads is not fixed.
        std::vector<std::filesystem::path> out = handedOn;
        std::sort(out.begin(), out.end());
        return out;
    }

    platform::testing::TempDir dir;
    const std::optional<ScreenshotPatterns> patterns = compileScreenshotPatterns();
    std::mutex mutex;
    std::vector<std::string> logged;
    std::vector<std::filesystem::path> handedOn;
    // Declared last, so it is destroyed before the vectors and mutex that its callbacks use.
    platform::WorkerPool pool{2};
};

TEST_F(Watching, HandsOnNewScreenshotsButNotThoseThereAtStart) {
    // Present before start(), so it is never handed on, although its name looks like a screenshot.
    dir.write("Screenshot 2024-05-01 at 9.41.07 PM.png", "old");
    const auto watcher = makeWatcher(dir.path());
    watcher->start();
    dir.write("notes.txt", "text");
    dir.write("CleanShot a.png", "new");
    dir.write("Kapture b.gif", "new");
    // Moved in from elsewhere, as screenshot tools save them.
    const platform::testing::TempDir elsewhere;
    const auto moved = elsewhere.write("Screen Shot 2019-03-02 at 1.02.03 PM.jpg", "new");
    // A rename into the folder must count as an appearing file, just like a fresh write.
    std::filesystem::rename(moved, dir.path() / moved.filename());
    // Three are expected; notes.txt is not among them because its name does not look like a
    // screenshot.
    const std::vector<std::filesystem::path> got = waitForHandOns(3);
    EXPECT_EQ(got, (std::vector<std::filesystem::path>{dir.path() / "CleanShot a.png",
                                                       dir.path() / "Kapture b.gif",
                                                       dir.path() / moved.filename()}));
    watcher->stop();
    const std::lock_guard lock(mutex);
    // Only the start and stop lines are expected; nothing is logged per file.
    EXPECT_EQ(logged, (std::vector<std::string>{"Started watching: " + dir.path().string(),
                                                "Stopped watching"}));
}

TEST_F(Watching, HandsOnANameAgainAfterItWasGone) {
    const auto watcher = makeWatcher(dir.path());
    watcher->start();
    const auto shot = dir.write("CleanShot a.png", "new");
    ASSERT_EQ(waitForHandOns(1).size(), 1U);
    // Removing the file lets a later listing drop the name from the known set.
    std::filesystem::remove(shot);
    // The marker's hand-on proves that a check listed the folder while the name was gone.
    const auto marker = dir.write("CleanShot marker.png", "new");
    ASSERT_EQ(waitForHandOns(2).size(), 2U);
    // Written under the removed name, so it is expected to be handed on a second time.
    dir.write("CleanShot a.png", "again");
    // Sorted, the path of the repeated name comes twice and before the marker.
    EXPECT_EQ(waitForHandOns(3), (std::vector<std::filesystem::path>{shot, shot, marker}));
    watcher->stop();
}

TEST_F(Watching, ReportsAFolderItCannotWatch) {
    // A Desktop subfolder that does not exist cannot be watched.
    const auto watcher = makeWatcher(dir.path() / "Desktop");
    watcher->start();
    // The failure is expected to be logged before start() returns, so no wait is needed.
    const std::lock_guard lock(mutex);
    EXPECT_EQ(logged, std::vector<std::string>{"Failed to open directory for watching: " +
                                               (dir.path() / "Desktop").string()});
}

}  // namespace
}  // namespace snapwarden
