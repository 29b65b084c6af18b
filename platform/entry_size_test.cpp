/*
 * Checks entrySize inside a temporary directory against a regular file, an empty file, a relative
 * symbolic link, a folder and a path that does not exist.
 */
#include "platform/entry_size.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "platform/testing/temp_dir.h"

namespace {

TEST(EntrySize, ReportsTheEntryItself) {
    const platform::testing::TempDir dir;
    const auto file = dir.write("a.bin", std::string(1234, 'x'));
    const auto folder = dir.path() / "sub";
    std::filesystem::create_directory(folder);
    const auto link = dir.path() / "link";
    std::filesystem::create_symlink("a.bin", link);

    EXPECT_EQ(platform::entrySize(file), 1234);
    EXPECT_EQ(platform::entrySize(dir.write("empty", "")), 0);
    // The link stores its target text as written, and that text is the relative "a.bin", so its
    // own size is five bytes whatever the target holds.
    EXPECT_EQ(platform::entrySize(link), 5) << "the link's own size, the length of \"a.bin\"";

    struct stat st {};
    ASSERT_EQ(::lstat(folder.c_str(), &st), 0);
    // A folder's own size differs between file systems, so the expected value comes from lstat
    // itself and no fixed number is used.
    EXPECT_EQ(platform::entrySize(folder), st.st_size);

    EXPECT_FALSE(platform::entrySize(dir.path() / "missing").has_value());
}

}  // namespace
