/*
 * Builds the tool's answer and writes it as one JSON line: failureResult keeps every default and
 * sets only the reason, usageResult is one such failure, and toJsonLine sets the five fixed
 * members, adds "error" only when present, compacts, then escapes every solidus.
 */
#include "snapglyph/ocr_result.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/json_out.h"

namespace snapglyph {

OCRResult failureResult(std::string error) {
    OCRResult result;
    result.error = std::move(error);
    return result;
}

OCRResult usageResult() { return failureResult("Usage: snapglyph <image_path>"); }

std::string toJsonLine(const OCRResult& result) {
    nlohmann::json object = {
        {"success", result.success},
        {"text", result.text},
        {"confidence", result.confidence},
        {"detectedElements", result.detectedElements},
        {"suggestedName", result.suggestedName},
    };
    if (result.error) object["error"] = *result.error;
    const std::string compact = platform::compactJson(object);
    // A solidus can only stand inside a string here: keys, numbers and literals have none.
    std::string escaped;
    // Eight spare bytes cover a few slashes before the string has to grow.
    escaped.reserve(compact.size() + 8);
    for (const char c : compact) {
        if (c == '/') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

}  // namespace snapglyph
