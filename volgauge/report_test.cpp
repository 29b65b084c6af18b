/*
 * Checks the capacity report: a failed query yields the exact fallback string, and partial figures
 * yield compact four-member JSON with unset members as integer zero.
 */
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
    // The compact dump must hold no spaces or line feeds, since the report is one line.
    EXPECT_EQ(text.find(' '), std::string::npos);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const auto json = nlohmann::json::parse(text);
    // Exactly four members, even though only two figures were set.
    EXPECT_EQ(json.size(), 4u);
    EXPECT_EQ(json.at("total").get<std::int64_t>(), 499963174912);
    EXPECT_EQ(json.at("available").get<std::int64_t>(), 9223372036854775807);
    // Checks the type so an unset figure comes out as integer 0 rather than null or a float.
    EXPECT_TRUE(json.at("availableImportant").is_number_integer());
    EXPECT_EQ(json.at("availableImportant").get<std::int64_t>(), 0);
    EXPECT_EQ(json.at("availableOpportunistic").get<std::int64_t>(), 0);
}

}  // namespace
