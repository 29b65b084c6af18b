// Any bytes given as an image file decode to a prepared page or to a failure, never a crash, and
// never to more pixels than the limits however large the picture the file declares.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/ocr_decode.h"
#include "platform/ocr_image.h"

namespace image = platform::ocr_image;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const image::PreparedImage prepared = image::prepareImageBytes(std::span(data, size), "input");
    if (prepared.status != platform::RecognitionStatus::Ok) {
        if (prepared.error.empty()) std::abort();
        return 0;
    }
    const std::int64_t original =
        std::int64_t{prepared.originalWidth} * std::int64_t{prepared.originalHeight};
    if (original <= 0 || original > platform::ocr_decode::kMaxPixels) std::abort();
    const image::GreyImage& page = prepared.page;
    const std::int64_t pagePixels = std::int64_t{page.width} * std::int64_t{page.height};
    if (pagePixels > image::kMaxPagePixels) std::abort();
    if (page.pixels.size() != static_cast<std::size_t>(pagePixels)) std::abort();
    const image::GreyImage& band = prepared.titleBand;
    if (band.pixels.size() !=
        static_cast<std::size_t>(band.width) * static_cast<std::size_t>(band.height)) {
        std::abort();
    }
    if (!band.pixels.empty() && prepared.titleBandTop + band.height > page.height) std::abort();
    return 0;
}
