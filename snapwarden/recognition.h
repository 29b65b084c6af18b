#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ocr.h"
#include "snapwarden/naming.h"

namespace snapwarden {

struct OcrResult {
    std::vector<TextRegion> regions;  // in the recogniser's reading order
    std::string allText;              // the region texts joined with single spaces
};

// The recogniser's answer as regions, or nullopt when it did not run: the file is not an
// image, holds no bitmap, or the engine failed. An image with no text gives empty regions.
[[nodiscard]] std::optional<OcrResult> toOcrResult(const platform::RecognitionResult& result);

// Recognises the image at `path` with this thread's own recogniser, started on first use and
// kept for the thread's later jobs. Blocks until recognition has finished.
[[nodiscard]] std::optional<OcrResult> performOCR(const std::filesystem::path& path);

}  // namespace snapwarden
