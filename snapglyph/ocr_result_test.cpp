/*
 * Checks toJsonLine by reading its line back with nlohmann::json, parsing without exceptions and
 * testing is_discarded, then comparing each member with the result it came from. The cases cover a
 * success with quotes, control characters and non-ASCII text, solidus escaping, the failure
 * constructors, and an invalid UTF-8 byte.
 */
#include "snapglyph/ocr_result.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace snapglyph {
namespace {

using nlohmann::json;

TEST(OCRResultJson, SuccessHasNoErrorMember) {
    OCRResult result;
    result.success = true;
    result.text = "Line \"one\"\nZweite Zeile: Ünïcode 🚀\tend";
    result.confidence = 0.875;
    result.detectedElements = {"MenuBar: Mail", "Title: Inbox – Mail"};
    result.suggestedName = "Mail_Inbox_Mail";

    const std::string line = toJsonLine(result);
    // The text holds a raw line feed, which may appear only as the two-character escape, so the
    // whole answer stays on one line.
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;  // one compact line
    EXPECT_NE(line.find("\\n"), std::string::npos) << line;
    EXPECT_NE(line.find("Ünïcode 🚀"), std::string::npos) << "non-ASCII stays UTF-8: " << line;

    const json parsed = json::parse(line, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << line;
    // Five members, because error was never set and toJsonLine leaves it out.
    EXPECT_EQ(parsed.size(), 5U);
    EXPECT_FALSE(parsed.contains("error"));
    EXPECT_EQ(parsed["success"], true);
    EXPECT_EQ(parsed["text"], result.text);
    EXPECT_EQ(parsed["confidence"], 0.875);
    EXPECT_EQ(parsed["detectedElements"], json(result.detectedElements));
    EXPECT_EQ(parsed["suggestedName"], "Mail_Inbox_Mail");
}

TEST(OCRResultJson, WritesEverySolidusEscaped) {
    OCRResult result;
    result.success = true;
    result.text = "https://github.com/a/b";
    result.detectedElements = {"Title: 1/2"};
    const std::string line = toJsonLine(result);
    EXPECT_NE(line.find(R"(https:\/\/github.com\/a\/b)"), std::string::npos) << line;
    EXPECT_NE(line.find(R"(1\/2)"), std::string::npos) << line;
    // Every solidus in the line must follow a backslash, not just the ones the two searches found.
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '/') {
            EXPECT_TRUE(i > 0 && line[i - 1] == '\\') << line;
        }
    }
    const json parsed = json::parse(line, nullptr, false);
    ASSERT_FALSE(parsed.is_discarded()) << line;
    EXPECT_EQ(parsed["text"], result.text);  // "\/" reads back as "/"
}

TEST(OCRResultJson, FailuresCarryTheirReason) {
    struct Case {
        OCRResult result;
        std::string error;
    };
    const Case cases[] = {
        {usageResult(), "Usage: snapglyph <image_path>"},
        {failureResult("Failed to load image"), "Failed to load image"},
        {failureResult("language data not found in /usr/share/tessdata"),
         "language data not found in /usr/share/tessdata"},
    };
    for (const Case& c : cases) {
        // failureResult changes only the error, so each other member keeps its default: false,
        // empty strings, 0.0 and an empty array.
        const json parsed = json::parse(toJsonLine(c.result), nullptr, false);
        ASSERT_FALSE(parsed.is_discarded());
        EXPECT_EQ(parsed["success"], false);
        EXPECT_EQ(parsed["text"], "");
        EXPECT_EQ(parsed["confidence"], 0.0);
        EXPECT_EQ(parsed["detectedElements"], json::array());
        EXPECT_EQ(parsed["suggestedName"], "");
        EXPECT_EQ(parsed["error"], c.error);
    }
}

TEST(OCRResultJson, InvalidUtf8CannotBreakTheLine) {
    OCRResult result;
    result.success = true;
    // A lead byte followed by a byte that cannot continue it: the line must still parse, with the
    // broken byte replaced by U+FFFD and the following parenthesis kept.
    result.text = std::string("bad \xC3\x28 byte");
    const json parsed = json::parse(toJsonLine(result), nullptr, false);
    ASSERT_FALSE(parsed.is_discarded());
    EXPECT_EQ(parsed["text"], "bad \xEF\xBF\xBD( byte");
}

}  // namespace
}  // namespace snapglyph
