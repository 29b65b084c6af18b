#pragma once
#include <optional>
#include <string>
#include <vector>

namespace snapglyph {

// The tool's whole answer for one image.
struct OCRResult {
    bool success = false;
    std::string text;         // recognised lines joined with line feeds, trimmed at both ends
    double confidence = 0.0;  // mean over the recognised lines, 0 to 1
    std::vector<std::string> detectedElements;
    std::string suggestedName;
    std::optional<std::string> error;  // absent on success
};

// A failure: everything empty or zero, with the reason.
[[nodiscard]] OCRResult failureResult(std::string error);

// The answer when no image path was given.
[[nodiscard]] OCRResult usageResult();

// One line of compact JSON without the trailing line feed. The "error" member is left out when
// there is none, and every solidus is written as "\/", as the host's own encoder does.
[[nodiscard]] std::string toJsonLine(const OCRResult& result);

}  // namespace snapglyph
