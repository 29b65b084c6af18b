#pragma once
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// One recognised line of text. The box is normalised to the image (0 to 1 on each axis) with
// the origin at the lower-left corner, y growing upward; (x, y) is the box's lower-left corner.
struct RecognisedLine {
    std::string text;         // without a trailing line break
    float confidence = 0.0F;  // 0 to 1
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
};

enum class RecognitionStatus {
    Ok,
    LoadFailed,   // the file cannot be read as an image
    NoBitmap,     // the image decoded to nothing usable
    EngineError,  // the engine could not start or failed; `error` says why
};

struct RecognitionResult {
    RecognitionStatus status = RecognitionStatus::EngineError;
    std::string error;                  // set when status is not Ok, worded for a person
    std::vector<RecognisedLine> lines;  // reading order
    int imageWidth = 0;                 // of the original bitmap, in pixels
    int imageHeight = 0;
};

// How much one recognition may take, from opening the file to the last line read; a run that
// needs more fails (EngineError) rather than holding its caller. Processor time measures the
// work, whatever else the machine is doing: a 5K display full of small text takes 4.3 s of it,
// a 6K one (shrunk to the page limit) 6.1 s. Wall time only guards against a starved process.
struct RecognitionBudget {
    std::chrono::milliseconds processorTime{10000};
    std::chrono::milliseconds wallTime{14000};
};

// Owns one recognition engine. Starting an engine is costly and reusing it is cheap, so keep
// one per thread; an object must not be used by two threads at once.
class TextRecogniser {
   public:
    TextRecogniser();
    // An engine with another budget for each recognition.
    explicit TextRecogniser(RecognitionBudget budget);
    TextRecogniser(const TextRecogniser&) = delete;
    TextRecogniser& operator=(const TextRecogniser&) = delete;
    ~TextRecogniser();

    // Recognises the text of the image file at `image`. Never throws.
    [[nodiscard]] RecognitionResult recognise(const std::filesystem::path& image);

   private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
