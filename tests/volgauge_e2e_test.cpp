#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/testing/temp_dir.h"
#include "platform/volume.h"

namespace {

using platform::testing::runCommand;

TEST(VolgaugeProgram, PrintsOneCompactLineMatchingTheRootVolume) {
    int status = -1;
    // Arguments are ignored, and nothing may reach standard error.
    const std::string out =
        runCommand(std::string(VOLGAUGE_BIN) + " --ignored extra 2>&1", &status);
    EXPECT_EQ(status, 0);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.back(), '\n');
    EXPECT_EQ(out.find('\n'), out.size() - 1);
    EXPECT_EQ(out.find(' '), std::string::npos);

    const auto json = nlohmann::json::parse(out, nullptr, false);
    ASSERT_FALSE(json.is_discarded()) << out;
    for (const char* key : {"total", "available", "availableImportant", "availableOpportunistic"}) {
        ASSERT_TRUE(json.contains(key)) << key;
        EXPECT_TRUE(json[key].is_number_integer()) << key;
    }
    const auto expected = platform::volumeCapacities("/");
    ASSERT_TRUE(expected && expected->totalBytes && expected->availableBytes);
    EXPECT_EQ(json["total"].get<std::int64_t>(), *expected->totalBytes);
    // The disk changes while the test runs; allow 256 MiB of drift.
    EXPECT_NEAR(static_cast<double>(json["available"].get<std::int64_t>()),
                static_cast<double>(*expected->availableBytes), 256.0 * 1024 * 1024);
}

// The host may stop reading before the line arrives; the program still ends normally.
TEST(VolgaugeProgram, ReaderThatHasGoneAwayIsNoCrash) {
    int status = -1;
    // The reader closes its end at once; a short sleep lets that happen before the write.
    const std::string out = runCommand("bash -c '(sleep 0.2; exec " + std::string(VOLGAUGE_BIN) +
                                           ") | true; echo ${PIPESTATUS[0]}' 2>&1",
                                       &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "0\n");
}

}  // namespace
