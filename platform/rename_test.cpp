/*
 * Runs one scenario against both move strategies, listed in kWays as function pointers, so the
 * link fallback is tested even where renameat2 accepts the flag. Each pass gets its own temporary
 * folder, and SCOPED_TRACE names the strategy in any failure.
 */
#include "platform/rename.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/testing/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using Move = std::optional<std::string> (*)(const fs::path&, const fs::path&);

struct Way {
    const char* label;
    Move move;
};

const Way kWays[] = {
    {"renameat2 with no-replace", platform::moveNoReplace},
    {"hard link, then unlink", platform::moveNoReplaceByLink},
};

// The daemon's promise: a rename never replaces a file that is already there, whichever way
// the file system lets it move the file.
TEST(MoveNoReplace, MovesOnlyToAFreeName) {
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.label);
        const platform::testing::TempDir dir;
        const fs::path shot = dir.write("Screenshot.png", "new shot");
        const fs::path taken = dir.write("Taken.png", "someone's file");

        // The expected texts are the C library's messages for EEXIST and, below, ENOENT; both
        // files must stay untouched.
        EXPECT_EQ(way.move(shot, taken), "File exists");
        EXPECT_EQ(readAll(shot), "new shot");
        EXPECT_EQ(readAll(taken), "someone's file");

        EXPECT_EQ(way.move(shot, dir.path() / "Free.png"), std::nullopt);
        EXPECT_FALSE(fs::exists(shot));
        EXPECT_EQ(readAll(dir.path() / "Free.png"), "new shot");
        // A count of one shows that the link-then-unlink way removed the old name rather than
        // leaving two names on the file.
        EXPECT_EQ(fs::hard_link_count(dir.path() / "Free.png"), 1U);

        EXPECT_EQ(way.move(dir.path() / "gone.png", dir.path() / "Other.png"),
                  "No such file or directory");
        EXPECT_FALSE(fs::exists(dir.path() / "Other.png"));
    }
}

}  // namespace
