#include "platform/ocr.h"

namespace platform {

struct TextRecogniser::Impl {};

TextRecogniser::TextRecogniser() : impl_(std::make_unique<Impl>()) {}
TextRecogniser::~TextRecogniser() = default;

// Placeholder until the Tesseract-backed recogniser lands.
RecognitionResult TextRecogniser::recognise(const std::filesystem::path& /*image*/) {
    RecognitionResult result;
    result.status = RecognitionStatus::EngineError;
    result.error = "Text recognition is not available";
    return result;
}

}  // namespace platform
