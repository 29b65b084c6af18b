#include "volgauge/report.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace {

TEST(CapacityReport, FailedQueryGivesTheFallbackTextExactly) {
    EXPECT_EQ(volgauge::capacityReport(std::nullopt),
              R"({"total":0,"available":0,"availableImportant":0,"availableOpportunistic":0})");
}

TEST(CapacityReport, MissingFiguresAreZeroAndOthersKeepTheirValues) {
    platform::VolumeCapacities capacities;
    capacities.totalBytes = 499963174912;
    capacities.availableBytes = 9223372036854775807;  // the largest figure still fits
    const std::string text = volgauge::capacityReport(capacities);
    EXPECT_EQ(text.find(' '), std::string::npos);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const auto json = nlohmann::json::parse(text);
    EXPECT_EQ(json.size(), 4u);
    EXPECT_EQ(json.at("total").get<std::int64_t>(), 499963174912);
    EXPECT_EQ(json.at("available").get<std::int64_t>(), 9223372036854775807);
    EXPECT_TRUE(json.at("availableImportant").is_number_integer());
    EXPECT_EQ(json.at("availableImportant").get<std::int64_t>(), 0);
    EXPECT_EQ(json.at("availableOpportunistic").get<std::int64_t>(), 0);
}

TEST(VolumeCapacities, FiguresTooLargeToCountSaturateAtTheLargest) {
    constexpr std::int64_t kLargest = 9223372036854775807;
    struct Case {
        std::uint64_t blocks, blockSize;
        std::int64_t bytes;
    };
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
    EXPECT_EQ(capacities->availableImportantBytes, capacities->availableBytes);
    EXPECT_FALSE(platform::volumeCapacities("/no/such/volume/path").has_value());
}

}  // namespace
