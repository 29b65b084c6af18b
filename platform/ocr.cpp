#include "platform/ocr.h"

#include "platform/ocr_layout.h"
#include "platform/ocr_serial_omp.h"

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <algorithm>
#include <mutex>
#include <system_error>
#include <utility>

#ifndef QV_TESSDATA_DIR
#error "QV_TESSDATA_DIR must name the folder that holds eng.traineddata"
#endif

namespace platform {
namespace {

namespace layout = ocr_layout;

constexpr const char* kLanguage = "eng";

// Small screenshots (1x) are read better at twice their size; 2x ones are already large enough.
constexpr int kUpscaleMaxWidth = 1600;
constexpr float kUpscaleFactor = 2.0F;

// The engine reads dark text on a light ground best, and much faster: a centre darker than
// this (mean grey level, 0 to 255) is taken for a dark theme and inverted.
constexpr float kDarkCentreMeanGrey = 128.0F;

struct PixFree {
    void operator()(Pix* pix) const { pixDestroy(&pix); }
};
using PixPtr = std::unique_ptr<Pix, PixFree>;

struct BoxFree {
    void operator()(Box* box) const { boxDestroy(&box); }
};
using BoxPtr = std::unique_ptr<Box, BoxFree>;

// Leptonica reports every failed read on standard error; the callers here report failures in
// their results instead.
void silenceLeptonica() {
    static std::once_flag once;
    std::call_once(once, [] { setMsgSeverity(L_SEVERITY_NONE); });
}

// Tesseract's parameters for its messages are process-wide, so engines start one at a time.
std::mutex& engineStartMutex() {
    static std::mutex mutex;
    return mutex;
}

struct PreparedImage {
    PixPtr pix;  // 8-bit grey, dark text on a light ground
    double scale = 1.0;
};

// Grey is enough to read text, and scaling grey is many times cheaper than colour.
[[nodiscard]] PixPtr toGrey(Pix* original) {
    PixPtr flattened;
    Pix* source = original;
    if (pixGetDepth(original) == 32 && pixGetSpp(original) == 4) {
        // Transparent parts are shown on white.
        flattened.reset(pixAlphaBlendUniform(original, 0xffffff00));
        if (flattened) {
            source = flattened.get();
        }
    }
    return PixPtr(pixConvertTo8(source, 0));
}

[[nodiscard]] bool isDarkTheme(Pix* grey) {
    const int width = pixGetWidth(grey);
    const int height = pixGetHeight(grey);
    BoxPtr centre(boxCreate(width / 4, height / 4, std::max(1, width / 2), std::max(1, height / 2)));
    l_float32 mean = 255.0F;
    if (!centre || pixAverageInRect(grey, nullptr, centre.get(), 0, 255, 1, &mean) != 0) {
        return false;
    }
    return mean < kDarkCentreMeanGrey;
}

[[nodiscard]] PreparedImage prepare(Pix* original) {
    PreparedImage prepared;
    PixPtr grey = toGrey(original);
    if (!grey) {
        return prepared;
    }
    if (isDarkTheme(grey.get())) {
        pixInvert(grey.get(), grey.get());
    }
    if (pixGetWidth(grey.get()) <= kUpscaleMaxWidth) {
        PixPtr larger(pixScaleGrayLI(grey.get(), kUpscaleFactor, kUpscaleFactor));
        if (larger) {
            grey = std::move(larger);
            prepared.scale = kUpscaleFactor;
        }
    }
    prepared.pix = std::move(grey);
    return prepared;
}

[[nodiscard]] RecognitionResult failure(RecognitionStatus status, std::string error) {
    RecognitionResult result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

[[nodiscard]] std::string takeText(char* text) {
    const std::unique_ptr<char[]> owned(text);
    return owned ? std::string(owned.get()) : std::string();
}

// The engine's lines, each split where it has a wide gap, in the engine's pixels.
[[nodiscard]] std::vector<layout::PixelLine> readLines(tesseract::TessBaseAPI& api) {
    std::vector<layout::PixelLine> lines;
    const std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
    if (!it) {
        return lines;
    }
    const auto flush = [&lines](layout::EngineLine& line) {
        for (layout::PixelLine& piece : layout::splitAtWideGaps(line)) {
            lines.push_back(std::move(piece));
        }
        line = layout::EngineLine{};
    };
    layout::EngineLine current;
    do {
        if (it->Empty(tesseract::RIL_WORD)) {
            continue;
        }
        if (it->IsAtBeginningOf(tesseract::RIL_TEXTLINE)) {
            flush(current);
            int left = 0;
            int top = 0;
            int right = 0;
            int bottom = 0;
            if (it->BoundingBox(tesseract::RIL_TEXTLINE, &left, &top, &right, &bottom)) {
                current.height = bottom - top;
            }
        }
        layout::Word word;
        word.text = takeText(it->GetUTF8Text(tesseract::RIL_WORD));
        word.confidence = it->Confidence(tesseract::RIL_WORD) / 100.0F;
        it->BoundingBox(tesseract::RIL_WORD, &word.box.left, &word.box.top, &word.box.right,
                        &word.box.bottom);
        current.words.push_back(std::move(word));
    } while (it->Next(tesseract::RIL_WORD));
    flush(current);
    return lines;
}

}  // namespace

struct TextRecogniser::Impl {
    std::filesystem::path languageDataDir;
    std::unique_ptr<tesseract::TessBaseAPI> api;  // started on first use, then reused

    // The started engine, or the reason it cannot start.
    [[nodiscard]] std::string start();
};

std::string TextRecogniser::Impl::start() {
    if (api) {
        return {};
    }
    const std::filesystem::path model = languageDataDir / (std::string(kLanguage) + ".traineddata");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(model, ec)) {
        return "The English language data for text recognition is missing: " + model.string();
    }
    auto engine = std::make_unique<tesseract::TessBaseAPI>();
    // "Estimating resolution as N" and other engine notes would go to standard error.
    const std::vector<std::string> names{"debug_file"};
    const std::vector<std::string> values{"/dev/null"};
    {
        const std::lock_guard<std::mutex> lock(engineStartMutex());
        engine->SetVariable("debug_file", "/dev/null");
        if (engine->Init(languageDataDir.c_str(), kLanguage, tesseract::OEM_LSTM_ONLY, nullptr, 0,
                         &names, &values, false) != 0) {
            return "The text recognition engine could not load its English language data: " +
                   model.string();
        }
    }
    engine->SetPageSegMode(tesseract::PSM_SPARSE_TEXT);
    api = std::move(engine);
    return {};
}

TextRecogniser::TextRecogniser() : TextRecogniser(std::filesystem::path(QV_TESSDATA_DIR)) {}

TextRecogniser::TextRecogniser(std::filesystem::path languageDataDir)
    : impl_(std::make_unique<Impl>()) {
    impl_->languageDataDir = std::move(languageDataDir);
}

TextRecogniser::~TextRecogniser() = default;

RecognitionResult TextRecogniser::recognise(const std::filesystem::path& image) {
    (void)serialOpenMpLinked();
    silenceLeptonica();

    const PixPtr original(pixRead(image.c_str()));
    if (!original) {
        return failure(RecognitionStatus::LoadFailed,
                       "The file cannot be read as an image: " + image.string());
    }
    const int width = pixGetWidth(original.get());
    const int height = pixGetHeight(original.get());
    if (width <= 0 || height <= 0) {
        return failure(RecognitionStatus::NoBitmap, "The image has no pixels: " + image.string());
    }
    const PreparedImage prepared = prepare(original.get());
    if (!prepared.pix) {
        return failure(RecognitionStatus::NoBitmap,
                       "The image's pixels cannot be converted for recognition: " + image.string());
    }

    if (std::string problem = impl_->start(); !problem.empty()) {
        return failure(RecognitionStatus::EngineError, std::move(problem));
    }
    tesseract::TessBaseAPI& api = *impl_->api;
    api.SetImage(prepared.pix.get());
    if (api.Recognize(nullptr) != 0) {
        api.Clear();
        return failure(RecognitionStatus::EngineError, "Text recognition failed");
    }
    std::vector<layout::PixelLine> lines = readLines(api);
    api.Clear();

    layout::sortIntoReadingOrder(lines);
    RecognitionResult result;
    result.status = RecognitionStatus::Ok;
    result.imageWidth = width;
    result.imageHeight = height;
    result.lines.reserve(lines.size());
    for (const layout::PixelLine& line : lines) {
        result.lines.push_back(layout::normalise(line, prepared.scale, width, height));
    }
    return result;
}

}  // namespace platform
