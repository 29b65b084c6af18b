#include "sortbeam/categorise/folder_walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/testing/temp_dir.h"

namespace sortbeam {
namespace {

namespace fs = std::filesystem;
using platform::testing::TempDir;
using Names = std::vector<std::string>;

Names walked(const fs::path& root, const WalkLimits& limits = {}, std::size_t stopAfter = 0) {
    Names names;
    forEachVisibleFile(
        root.string(),
        [&](std::string_view name) {
            names.emplace_back(name);
            return stopAfter == 0 || names.size() < stopAfter;
        },
        limits);
    return names;
}

// What the standard library's recursive listing gives when filtered the same way.
Names listedByLibrary(const fs::path& root) {
    Names names;
    std::error_code ec;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().native();
        if (name.starts_with('.')) {
            std::error_code typeError;
            if (it->is_directory(typeError)) it.disable_recursion_pending();
            continue;
        }
        std::error_code statusError;
        const fs::file_status status = fs::status(it->path(), statusError);
        if (statusError || !fs::exists(status) || fs::is_directory(status)) continue;
        names.push_back(name);
    }
    return names;
}

TEST(FolderWalk, GivesWhatARecursiveListingGivesInTheSameOrder) {
    const TempDir dir;
    const fs::path root = dir.path() / "tree";
    for (const char* file :
         {"a.txt", "b/c.pdf", "b/d/e.jpg", "b/d/f/g.zip", "b/h.md", "i.png", ".hidden.txt",
          ".git/config", "j/.k/l.txt", "j/m.txt", "n/o/p/q.csv"}) {
        dir.write(root / file, "x");
    }
    fs::create_directories(root / "empty/deeper");
    fs::create_symlink(root / "a.txt", root / "link-to-file.txt");
    fs::create_symlink(root / "b", root / "link-to-folder");
    fs::create_symlink(root / "nowhere", root / "broken-link.txt");

    const Names names = walked(root);
    EXPECT_EQ(names, listedByLibrary(root));
    EXPECT_EQ(names.size(), 9U) << "files, the link to a file, nothing hidden or linked twice";
}

TEST(FolderWalk, StopsWhenAskedOrAtItsLimits) {
    const TempDir dir;
    const fs::path root = dir.path() / "tree";
    for (const char* file : {"1.txt", "a/2.txt", "a/b/3.txt", "a/b/c/4.txt", "a/b/c/d/5.txt"}) {
        dir.write(root / file, "x");
    }
    // The order within a folder is the file system's, so only what is reached is compared.
    const auto sorted = [](Names names) {
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(walked(root, {}, 2).size(), 2U);
    EXPECT_EQ(sorted(walked(root, {.maxDepth = 2})), (Names{"1.txt", "2.txt", "3.txt"}));
    EXPECT_EQ(walked(root, {.maxDepth = 0}), Names{"1.txt"});
    // Every level holds two entries, so three entries reach at most two files.
    EXPECT_LE(walked(root, {.maxEntries = 3}).size(), 2U);
    EXPECT_EQ(walked(root, {.maxEntries = 9}).size(), 5U);
    EXPECT_TRUE(walked(dir.path() / "missing").empty());
    EXPECT_TRUE(walked(root / "1.txt").empty()) << "a file is no folder to walk";
}

// A chain whose paths outgrow what the system accepts: reached level by level, never by path.
TEST(FolderWalk, ChainDeeperThanAnyPathEndsAtTheDepthLimit) {
    const TempDir dir;
    const fs::path root = dir.path() / "chain";
    const std::string level(60, 'd');  // 600 levels: about 36,000 bytes of path
    fs::create_directory(root);
    const fs::path cwd = fs::current_path();
    fs::current_path(root);
    for (int depth = 0; depth < 600; ++depth) {
        fs::create_directory(level);
        fs::current_path(level);
    }
    std::ofstream("bottom.txt") << "x";  // too deep to be reached
    fs::current_path(root);
    dir.write(root / level / "top.txt", "x");

    EXPECT_EQ(walked(root), Names{"top.txt"});

    // The guard's removal goes by full paths, which this chain outgrows: take it apart from the
    // top, one level at a time.
    while (fs::exists(level)) {
        fs::rename(level, "up");
        if (fs::exists("up/" + level)) fs::rename("up/" + level, level);
        fs::remove_all("up");
    }
    fs::current_path(cwd);
}

}  // namespace
}  // namespace sortbeam
