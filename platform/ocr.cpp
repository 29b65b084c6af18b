#include "platform/ocr.h"

#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>
#include <time.h>

#include <chrono>
#include <cstdint>
#include <exception>
#include <future>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/ocr_graphics.h"
#include "platform/ocr_image.h"
#include "platform/ocr_layout.h"
#include "platform/ocr_serial_omp.h"

// The model built into the program (ocr_model.S).
extern "C" {
extern const char qv_ocr_model[];
extern const std::uint64_t qv_ocr_model_size;
}

namespace platform {
namespace {

namespace layout = ocr_layout;

constexpr const char* kLanguage = "Latin";

// Starting an engine reads, and may set, Tesseract's process-wide parameters, so engines start
// one at a time.
std::mutex& engineStartMutex() {
    static std::mutex mutex;
    return mutex;
}

// Tesseract writes its notes ("Estimating resolution as N", warnings) to the file named by its
// process-wide `debug_file` parameter, standard error by default. Set once, before the first
// engine starts, so that no engine changes it while another is printing.
void silenceEngineNotes() {
    static std::once_flag once;
    std::call_once(once, [] {
        tesseract::TessBaseAPI unstarted;
        unstarted.SetVariable("debug_file", "/dev/null");
    });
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

using Clock = std::chrono::steady_clock;

// The processor time used so far by the calling thread, which is where the engine works.
[[nodiscard]] std::chrono::nanoseconds threadProcessorTime() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

// When a recognition has to stop.
struct Deadline {
    Clock::time_point wall;
    std::chrono::nanoseconds processor{};

    [[nodiscard]] bool passed() const {
        return Clock::now() >= wall || threadProcessorTime() >= processor;
    }
};

// What the engine's cancel callback sees.
struct Watch {
    const Deadline* deadline = nullptr;
    bool stopped = false;
};

bool stopAtDeadline(void* data, int /*words*/) {
    auto* watch = static_cast<Watch*>(data);
    watch->stopped = watch->stopped || watch->deadline->passed();
    return watch->stopped;
}

// The engine's lines in `unpadded`, each split where it has a wide gap and without the words
// that are pictures, in the image's pixels moved right by `columnOffset` columns and down by
// `rowOffset` rows; nothing when recognition fails or is not done by `deadline`.
[[nodiscard]] std::optional<std::vector<layout::PixelLine>> readLines(
    tesseract::TessBaseAPI& api, const ocr_image::GreyImage& unpadded, int columnOffset,
    int rowOffset, layout::EdgeSymbols edgeSymbols, const Deadline& deadline) {
    if (deadline.passed()) {
        return std::nullopt;
    }
    // A glyph that touches the image's edge is read as a broken one (a menu bar's first
    // letter set at the very top is lost): the engine reads a page with a margin.
    const ocr_image::GreyImage image = ocr_image::withMargin(unpadded, ocr_image::kMarginPixels);
    const int margin = (image.width - unpadded.width) / 2;
    // The engine asks after each word it recognises.
    Watch watch{&deadline};
    tesseract::ETEXT_DESC monitor;
    monitor.cancel = stopAtDeadline;
    monitor.cancel_this = &watch;
    api.SetImage(image.pixels.data(), image.width, image.height, 1, image.width);
    // A stopped run may still answer success with the lines read so far: they are not the
    // whole image.
    if (api.Recognize(&monitor) != 0 || watch.stopped) {
        api.Clear();
        return std::nullopt;
    }
    std::vector<layout::PixelLine> lines;
    const std::unique_ptr<tesseract::ResultIterator> it(api.GetIterator());
    if (!it) {
        api.Clear();
        return lines;
    }
    const auto flush = [&lines, &image, edgeSymbols, columnOffset, rowOffset,
                        margin](layout::EngineLine& line) {
        // Pictures go before the line is split and joined: a button row would otherwise
        // become a line of its own, and an icon the first word of a title.
        ocr_graphics::dropPictures(line, image);
        layout::nameDashesByWidth(line);
        if (line.words.size() > 1) {
            for (layout::Word& word : line.words) {
                word.ink = ocr_graphics::darkestGrey(image, word.box);
            }
        }
        for (layout::Word& word : line.words) {
            word.box.left += columnOffset - margin;
            word.box.right += columnOffset - margin;
            word.box.top += rowOffset - margin;
            word.box.bottom += rowOffset - margin;
        }
        for (layout::PixelLine& piece : layout::splitAtWideGaps(line, edgeSymbols)) {
            lines.push_back(std::move(piece));
        }
        line = layout::EngineLine{};
    };
    layout::EngineLine current;
    layout::Word word;
    std::vector<layout::Symbol> symbols;
    const auto finishWord = [&current, &word, &symbols, &image] {
        if (!word.text.empty()) {
            std::vector<int> spaces;
            if (symbols.size() >= static_cast<std::size_t>(ocr_graphics::kMinJoinedWordSymbols)) {
                spaces = ocr_graphics::missedSpaces(image, word.box);
            }
            for (layout::Word& piece : layout::splitAtMissedSpaces(word, symbols, spaces)) {
                current.words.push_back(std::move(piece));
            }
        }
        word = layout::Word{};
        symbols.clear();
    };
    // Symbol by symbol: the engine sometimes joins the words of a bold line into one, and
    // the ink between its characters shows where the spaces were.
    do {
        if (it->Empty(tesseract::RIL_SYMBOL)) {
            continue;
        }
        if (it->IsAtBeginningOf(tesseract::RIL_WORD)) {
            finishWord();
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
            word.text = takeText(it->GetUTF8Text(tesseract::RIL_WORD));
            word.confidence = it->Confidence(tesseract::RIL_WORD) / 100.0F;
            it->BoundingBox(tesseract::RIL_WORD, &word.box.left, &word.box.top, &word.box.right,
                            &word.box.bottom);
        }
        layout::Symbol symbol;
        symbol.text = takeText(it->GetUTF8Text(tesseract::RIL_SYMBOL));
        it->BoundingBox(tesseract::RIL_SYMBOL, &symbol.box.left, &symbol.box.top, &symbol.box.right,
                        &symbol.box.bottom);
        symbols.push_back(std::move(symbol));
    } while (it->Next(tesseract::RIL_SYMBOL));
    finishWord();
    flush(current);
    api.Clear();
    return lines;
}

// The title band (whose first row is `bandTop` of the page) without what the first look read
// surely (a second look cannot replace it), cut to the marks that are left, with room around
// them; nothing when no mark is left. The second look is the costly part of a run with light
// titles, and most of a band is read already or empty.
[[nodiscard]] std::optional<ocr_graphics::ImagePart> unreadPart(
    const ocr_image::GreyImage& band, int bandTop, const std::vector<layout::PixelLine>& read) {
    if (band.pixels.empty()) {
        return std::nullopt;
    }
    ocr_image::GreyImage left = band;
    const auto at = [&left](int x, int y) -> std::uint8_t& {
        return left.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(left.width) +
                           static_cast<std::size_t>(x)];
    };
    for (const layout::PixelLine& line : read) {
        if (line.confidence < layout::kDoubtfulBelowConfidence) {
            continue;
        }
        const int top = std::max(0, line.box.top - bandTop);
        const int bottom = std::min(left.height, line.box.bottom - bandTop);
        const int l = std::max(0, line.box.left);
        const int r = std::min(left.width, line.box.right);
        for (int y = top; y < bottom; ++y) {
            for (int x = l; x < r; ++x) {
                at(x, y) = 255;
            }
        }
    }
    int minX = left.width;
    int minY = left.height;
    int maxX = -1;
    int maxY = -1;
    for (int y = 0; y < left.height; ++y) {
        for (int x = 0; x < left.width; ++x) {
            if (at(x, y) < 128) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if (maxX < 0) {
        return std::nullopt;
    }
    constexpr int kRoom = 16;
    return ocr_graphics::cutOut(
        left, layout::PixelBox{std::max(0, minX - kRoom), std::max(0, minY - kRoom),
                               std::min(left.width, maxX + 1 + kRoom),
                               std::min(left.height, maxY + 1 + kRoom)});
}

}  // namespace

struct TextRecogniser::Impl {
    RecognitionBudget budget;
    std::unique_ptr<tesseract::TessBaseAPI> api;  // started on first use, then reused

    // The started engine, or the reason it cannot start.
    [[nodiscard]] std::string start();
};

std::string TextRecogniser::Impl::start() {
    if (api) {
        return {};
    }
    silenceEngineNotes();
    auto engine = std::make_unique<tesseract::TessBaseAPI>();
    {
        const std::lock_guard<std::mutex> lock(engineStartMutex());
        if (engine->Init(qv_ocr_model, static_cast<int>(qv_ocr_model_size), kLanguage,
                         tesseract::OEM_LSTM_ONLY, nullptr, 0, nullptr, nullptr, false,
                         nullptr) != 0) {
            return "The text recognition engine could not load its model";
        }
    }
    // Screens are scattered labels, menus and panes, not pages of paragraphs: sparse-text
    // segmentation reads them with about half the character errors of the automatic layout.
    engine->SetPageSegMode(tesseract::PSM_SPARSE_TEXT);
    api = std::move(engine);
    return {};
}

TextRecogniser::TextRecogniser() : TextRecogniser(RecognitionBudget{}) {}

TextRecogniser::TextRecogniser(RecognitionBudget budget) : impl_(std::make_unique<Impl>()) {
    impl_->budget = budget;
}

TextRecogniser::~TextRecogniser() = default;

RecognitionResult TextRecogniser::recognise(const std::filesystem::path& image) {
    (void)serialOpenMpLinked();
    const Deadline deadline{Clock::now() + impl_->budget.wallTime,
                            threadProcessorTime() + impl_->budget.processorTime};
    try {
        // The engine's first start (a tenth of a second) and the image's decoding are
        // independent, so they run side by side.
        std::future<std::string> started;
        if (!impl_->api) {
            started = std::async(std::launch::async, [this] { return impl_->start(); });
        }
        const ocr_image::PreparedImage prepared = ocr_image::prepareImage(image);
        std::string problem = started.valid() ? started.get() : impl_->start();
        if (prepared.status != RecognitionStatus::Ok) {
            return failure(prepared.status, prepared.error);
        }
        if (!problem.empty()) {
            return failure(RecognitionStatus::EngineError, std::move(problem));
        }
        tesseract::TessBaseAPI& api = *impl_->api;
        std::optional<std::vector<layout::PixelLine>> lines =
            readLines(api, prepared.page, 0, 0, layout::EdgeSymbols::Keep, deadline);
        if (!lines) {
            return failure(RecognitionStatus::EngineError, "Text recognition failed");
        }
        if (const std::optional<ocr_graphics::ImagePart> part =
                unreadPart(prepared.titleBand, prepared.titleBandTop, *lines)) {
            // The title bar's buttons come out of the bright pixels as symbols. A second look
            // cut short by the deadline leaves the page's lines as they are.
            const std::optional<std::vector<layout::PixelLine>> titles =
                readLines(api, part->image, part->left, prepared.titleBandTop + part->top,
                          layout::EdgeSymbols::Drop, deadline);
            if (titles) {
                layout::mergeSecondLook(*lines, *titles);
            }
        }
        if (const std::optional<ocr_graphics::ImagePart> part =
                ocr_graphics::unreadTopRowStart(prepared.page, *lines)) {
            const std::optional<std::vector<layout::PixelLine>> start = readLines(
                api, part->image, part->left, part->top, layout::EdgeSymbols::Drop, deadline);
            if (start) {
                layout::mergeSecondLook(*lines, *start);
            }
        }
        layout::sortIntoReadingOrder(*lines);
        if (prepared.scale > 1.0) {
            ocr_graphics::fitLinesToInk(*lines, prepared.original, prepared.scale);
        } else if (prepared.scale == 1.0) {
            ocr_graphics::fitLinesToInk(*lines, prepared.page, 1.0);
        }

        RecognitionResult result;
        result.status = RecognitionStatus::Ok;
        result.imageWidth = prepared.originalWidth;
        result.imageHeight = prepared.originalHeight;
        result.lines.reserve(lines->size());
        for (const layout::PixelLine& line : *lines) {
            result.lines.push_back(layout::normalise(line, prepared.scale, prepared.originalWidth,
                                                     prepared.originalHeight));
        }
        return result;
    } catch (const std::exception& e) {
        // Out of memory, in practice: the engine and the decoders allocate freely.
        return failure(RecognitionStatus::EngineError,
                       std::string("Text recognition failed: ") + e.what());
    }
}

}  // namespace platform
