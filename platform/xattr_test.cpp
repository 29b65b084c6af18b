/*
 * Exercises readXattr, writeXattr and removeXattr on real files in a temporary folder. The tests
 * check that the three read outcomes stay apart, including an empty value that still counts as
 * present. They check that a shorter binary value fully replaces a longer one, and that removal
 * reports success again once nothing is left. They also check that a symbolic link leads to its
 * target in both directions, and that failed writes report false.
 */
#include "platform/xattr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/testing/temp_dir.h"

namespace {

// Linux accepts attribute names only inside a namespace such as user., and FailedWriteReportsFalse
// relies on a bare name being refused.
constexpr std::string_view kName = "user.com.example.test";

TEST(Xattr, TellsAbsentFromEmptyFromUnreadable) {
    const platform::testing::TempDir dir;
    const auto file = dir.write("a.txt", "x");

    EXPECT_EQ(platform::readXattr(file, kName).status, platform::XattrStatus::Absent);

    ASSERT_TRUE(platform::writeXattr(file, kName, ""));
    const platform::XattrValue empty = platform::readXattr(file, kName);
    EXPECT_EQ(empty.status, platform::XattrStatus::Present);
    EXPECT_EQ(empty.bytes, "");

    EXPECT_EQ(platform::readXattr(dir.path() / "missing", kName).status,
              platform::XattrStatus::Unreadable);
}

TEST(Xattr, WritesReplacesAndRemovesExactBytes) {
    const platform::testing::TempDir dir;
    const auto file = dir.write("a.txt", "x");
    // The explicit length keeps the embedded NUL byte, where a plain C string would stop.
    const std::string binary("bplist00\0\xff\x01 tail", 15);

    // Writing a longer value first shows that the shorter one replaces it whole, with no leftover
    // tail.
    ASSERT_TRUE(platform::writeXattr(file, kName, "a much longer first value"));
    ASSERT_TRUE(platform::writeXattr(file, kName, binary));
    const platform::XattrValue read = platform::readXattr(file, kName);
    EXPECT_EQ(read.status, platform::XattrStatus::Present);
    EXPECT_EQ(read.bytes, binary);

    EXPECT_TRUE(platform::removeXattr(file, kName));
    EXPECT_EQ(platform::readXattr(file, kName).status, platform::XattrStatus::Absent);
    EXPECT_TRUE(platform::removeXattr(file, kName)) << "nothing left to remove still succeeds";
}

TEST(Xattr, FollowsAFinalSymbolicLinkBothWays) {
    const platform::testing::TempDir dir;
    const auto target = dir.write("target.txt", "x");
    const auto link = dir.path() / "link.txt";
    std::filesystem::create_symlink(target, link);

    ASSERT_TRUE(platform::writeXattr(link, kName, "through the link"));
    EXPECT_EQ(platform::readXattr(target, kName).bytes, "through the link");
    EXPECT_EQ(platform::readXattr(link, kName).bytes, "through the link");
}

TEST(Xattr, FailedWriteReportsFalse) {
    const platform::testing::TempDir dir;
    EXPECT_FALSE(platform::writeXattr(dir.path() / "missing", kName, "v"));
    const auto file = dir.write("a.txt", "x");
    EXPECT_FALSE(platform::writeXattr(file, "nonamespace", "v"));
}

}  // namespace
