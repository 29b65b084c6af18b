/*
 * Checks that capacityBytes multiplies blocks by block size and saturates at the largest int64
 * instead of wrapping. It also checks that volumeCapacities reports consistent figures for the
 * root volume and nullopt for a path that cannot be queried.
 */
#include "platform/volume.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(VolumeCapacities, FiguresTooLargeToCountSaturateAtTheLargest) {
    constexpr std::int64_t kLargest = 9223372036854775807;
    struct Case {
        std::uint64_t blocks, blockSize;
        std::int64_t bytes;
    };
    // kLargest / 4096 is 2251799813685247, so that block count still fits, giving
    // 9223372036854771712, while one block more saturates. A zero block size skips the division
    // check and yields 0.
    const Case cases[] = {
        {0, 4096, 0},
        {1000, 4096, 4096000},
        {2251799813685247, 4096, 9223372036854771712},  // the last whole block that fits
        {2251799813685248, 4096, kLargest},
        {~std::uint64_t{0}, 1, kLargest},
        {~std::uint64_t{0}, 4096, kLargest},
        {5, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::capacityBytes(c.blocks, c.blockSize), c.bytes)
            << c.blocks << " x " << c.blockSize;
    }
}

TEST(VolumeCapacities, RootReportsPlausibleFigures) {
    const auto capacities = platform::volumeCapacities("/");
    ASSERT_TRUE(capacities.has_value());
    ASSERT_TRUE(capacities->totalBytes && capacities->availableBytes);
    EXPECT_GT(*capacities->totalBytes, 0);
    EXPECT_LE(*capacities->availableBytes, *capacities->totalBytes);
    // On this platform both special availability figures simply copy availableBytes.
    EXPECT_EQ(capacities->availableImportantBytes, capacities->availableBytes);
    // statvfs fails on a missing path, so the whole result is nullopt.
    EXPECT_FALSE(platform::volumeCapacities("/no/such/volume/path").has_value());
}

}  // namespace
