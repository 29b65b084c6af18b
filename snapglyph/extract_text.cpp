#include "snapglyph/extract_text.h"

#include <vector>

#include "platform/text.h"
#include "snapglyph/smart_name.h"
#include "snapglyph/text_region.h"

namespace snapglyph {

OCRResult extractText(const std::filesystem::path& image, const Recognise& recognise) {
    const platform::RecognitionResult recognised = recognise(image);
    switch (recognised.status) {
        case platform::RecognitionStatus::Ok:
            break;
        case platform::RecognitionStatus::LoadFailed:
            return failureResult("Failed to load image");
        case platform::RecognitionStatus::NoBitmap:
            return failureResult("Failed to convert to CGImage");
        case platform::RecognitionStatus::EngineError:
            // Whatever lines came before the error are dropped with it.
            return failureResult(recognised.error);
    }

    // Font sizes are judged on the bitmap as the user sees it, whatever scale the engine read.
    const auto imageHeightPx = static_cast<double>(recognised.imageHeight);
    std::string fullText;
    double confidenceSum = 0.0;
    std::size_t lineCount = 0;
    std::vector<TextRegion> regions;
    regions.reserve(recognised.lines.size());
    for (const platform::RecognisedLine& line : recognised.lines) {
        // An empty line is the engine's way of having no reading for a box: it leaves no trace.
        if (line.text.empty()) continue;
        fullText += line.text;
        fullText += '\n';
        confidenceSum += static_cast<double>(line.confidence);
        ++lineCount;
        regions.push_back(makeTextRegion(line.text, line.confidence,
                                         Rect{line.x, line.y, line.width, line.height},
                                         imageHeightPx));
    }

    OCRResult result;
    result.success = true;
    result.confidence = lineCount == 0 ? 0.0 : confidenceSum / static_cast<double>(lineCount);
    result.text = platform::trimWhitespace(fullText);
    SmartName named = generateSmartName(result.text, regions);
    result.detectedElements = std::move(named.elements);
    result.suggestedName = std::move(named.name);
    return result;
}

OCRResult extractText(const std::filesystem::path& image) {
    platform::TextRecogniser recogniser;
    return extractText(image, [&recogniser](const std::filesystem::path& path) {
        return recogniser.recognise(path);
    });
}

}  // namespace snapglyph
