#pragma once
#include <filesystem>
#include <functional>

#include "platform/ocr.h"
#include "snapglyph/ocr_result.h"

namespace snapglyph {

// Recognises one image file; tests put a fake in place of the engine.
using Recognise = std::function<platform::RecognitionResult(const std::filesystem::path&)>;

// Recognises the image once with `recognise`, builds the regions, the joined text and the mean
// confidence, and names the screenshot. Every failure comes back in the result.
[[nodiscard]] OCRResult extractText(const std::filesystem::path& image, const Recognise& recognise);

// The same with the platform's recogniser.
[[nodiscard]] OCRResult extractText(const std::filesystem::path& image);

}  // namespace snapglyph
