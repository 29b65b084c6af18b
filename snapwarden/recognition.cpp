#include "snapwarden/recognition.h"

namespace snapwarden {

std::optional<OcrResult> toOcrResult(const platform::RecognitionResult& result) {
    // A failed run must not pass for an image without text: that would rename the file to the
    // fallback name and lose the date and time its own name carries.
    if (result.status != platform::RecognitionStatus::Ok) return std::nullopt;
    OcrResult out;
    out.regions.reserve(result.lines.size());
    for (const platform::RecognisedLine& line : result.lines) {
        if (!out.allText.empty() || !out.regions.empty()) out.allText.push_back(' ');
        out.allText += line.text;
        out.regions.push_back(TextRegion{line.text, line.x, line.y, line.width, line.height});
    }
    return out;
}

std::optional<OcrResult> performOCR(const std::filesystem::path& path) {
    // Starting an engine costs far more than a recognition, so each worker keeps its own.
    thread_local platform::TextRecogniser recogniser;
    return toOcrResult(recogniser.recognise(path));
}

}  // namespace snapwarden
