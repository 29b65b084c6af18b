#include "platform/ocr_image.h"

#include <fcntl.h>
#include <leptonica/allheaders.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "platform/unique_fd.h"

namespace platform::ocr_image {
namespace {

// The title band lies under the menu bar: lines whose centres are 4 to 10 % below the top
// edge, with a margin for their height.
constexpr double kTitleBandTop = 0.03;
constexpr double kTitleBandBottom = 0.115;
// "Very bright": the strokes of light title text; the coloured bar behind them is darker.
constexpr std::uint8_t kBrightGrey = 230;
// A band that is mostly bright is a light bar or page, where keeping bright pixels would only
// draw solid blocks.
constexpr double kMaxBrightShareOfBand = 0.35;
constexpr std::size_t kReadChunkBytes = 64 * 1024;

struct PixFree {
    void operator()(Pix* pix) const { pixDestroy(&pix); }
};
using PixPtr = std::unique_ptr<Pix, PixFree>;

// The whole content of the regular file at `path`, through one descriptor. Anything else (a
// FIFO or a device would block or never end), a file that cannot be read and one larger than
// any picture decoded give nothing.
[[nodiscard]] std::optional<std::vector<std::uint8_t>> readImageFile(
    const std::filesystem::path& path) {
    // O_NONBLOCK: opening a FIFO without a writer would wait for one.
    const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd) {
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0 ||
        static_cast<std::uint64_t>(st.st_size) > ocr_decode::kMaxFileBytes) {
        return std::nullopt;
    }
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags == -1 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) == -1) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
    std::size_t filled = 0;
    for (;;) {
        // The file may have grown since fstat: read on to its end, within the limit.
        if (filled == bytes.size()) {
            if (bytes.size() > ocr_decode::kMaxFileBytes) {
                return std::nullopt;
            }
            bytes.resize(bytes.size() + kReadChunkBytes);
        }
        const ssize_t n = ::read(fd.get(), bytes.data() + filled, bytes.size() - filled);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        filled += static_cast<std::size_t>(n);
    }
    bytes.resize(filled);
    return bytes;
}

[[nodiscard]] PixPtr pixFromGrey(const GreyImage& image) {
    PixPtr pix(pixCreateNoInit(image.width, image.height, 8));
    if (!pix) {
        return pix;
    }
    l_uint32* data = pixGetData(pix.get());
    const int wpl = pixGetWpl(pix.get());
    for (int y = 0; y < image.height; ++y) {
        l_uint32* line = data + static_cast<std::ptrdiff_t>(y) * wpl;
        const std::uint8_t* row =
            &image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width)];
        for (int x = 0; x < image.width; ++x) {
            SET_DATA_BYTE(line, x, row[x]);
        }
    }
    return pix;
}

[[nodiscard]] GreyImage scaled(const GreyImage& image, double factor) {
    const PixPtr pix = pixFromGrey(image);
    if (!pix) {
        return {};
    }
    const auto f = static_cast<l_float32>(factor);
    // Shrinking averages the pixels each new one covers; interpolation would drop strokes.
    const PixPtr resized(factor < 1.0 ? pixScaleAreaMap(pix.get(), f, f)
                                      : pixScaleGrayLI(pix.get(), f, f));
    return resized ? ocr_decode::greyFromPix(resized.get()) : GreyImage{};
}

[[nodiscard]] GreyImage rows(const GreyImage& image, int top, int bottom) {
    GreyImage out;
    out.width = image.width;
    out.height = bottom - top;
    const auto begin = image.pixels.begin() + static_cast<std::ptrdiff_t>(top) * image.width;
    out.pixels.assign(begin, begin + static_cast<std::ptrdiff_t>(out.height) * image.width);
    return out;
}

// The bright pixels of the band under the menu bar as dark on white, or nothing when the band
// is mostly bright already.
void prepareTitleBand(const GreyImage& grey, PreparedImage& prepared) {
    const int top = static_cast<int>(std::floor(kTitleBandTop * grey.height));
    const int bottom = static_cast<int>(std::ceil(kTitleBandBottom * grey.height));
    if (bottom - top < 8) {
        return;
    }
    GreyImage band = rows(grey, top, bottom);
    const auto bright = std::count_if(band.pixels.begin(), band.pixels.end(),
                                      [](std::uint8_t v) { return v >= kBrightGrey; });
    if (static_cast<double>(bright) >
            kMaxBrightShareOfBand * static_cast<double>(band.pixels.size()) ||
        bright == 0) {
        return;
    }
    if (prepared.scale != 1.0) {
        band = scaled(band, prepared.scale);
    }
    for (std::uint8_t& v : band.pixels) {
        v = v >= kBrightGrey ? 0 : 255;
    }
    prepared.titleBandTop = static_cast<int>(std::lround(top * prepared.scale));
    prepared.titleBand = std::move(band);
}

}  // namespace

double centreMeanGrey(const GreyImage& image) {
    const int left = image.width / 4;
    const int top = image.height / 4;
    const int right = std::max(left + 1, image.width - image.width / 4);
    const int bottom = std::max(top + 1, image.height - image.height / 4);
    std::uint64_t sum = 0;
    for (int y = top; y < bottom; ++y) {
        const std::uint8_t* row =
            &image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width)];
        for (int x = left; x < right; ++x) {
            sum += row[x];
        }
    }
    const auto count =
        static_cast<std::uint64_t>(right - left) * static_cast<std::uint64_t>(bottom - top);
    return static_cast<double>(sum) / static_cast<double>(count);
}

PreparedImage prepareImage(const std::filesystem::path& path) {
    std::optional<std::vector<std::uint8_t>> bytes = readImageFile(path);
    if (!bytes) {
        PreparedImage prepared;
        prepared.status = RecognitionStatus::LoadFailed;
        prepared.error = "The file cannot be read as an image: " + path.string();
        return prepared;
    }
    return prepareImageBytes(*bytes, path.string());
}

PreparedImage prepareImageBytes(std::span<const std::uint8_t> bytes, const std::string& name) {
    PreparedImage prepared;
    GreyImage grey;
    switch (ocr_decode::decodeImage(bytes, grey)) {
        case ocr_decode::Decoded::Ok:
            break;
        case ocr_decode::Decoded::TooLarge:
            prepared.status = RecognitionStatus::NoBitmap;
            prepared.error = "The image is too large to read: " + name;
            return prepared;
        case ocr_decode::Decoded::Failed:
            prepared.status = RecognitionStatus::LoadFailed;
            prepared.error = "The file cannot be read as an image: " + name;
            return prepared;
    }
    // Kept for safety: every decoder refuses an empty picture already.
    if (grey.width <= 0 || grey.height <= 0) {
        prepared.status = RecognitionStatus::NoBitmap;
        prepared.error = "The image has no pixels: " + name;
        return prepared;
    }
    prepared.originalWidth = grey.width;
    prepared.originalHeight = grey.height;
    const std::int64_t pixels = std::int64_t{grey.width} * grey.height;
    if (pixels > kMaxPagePixels) {
        // Just under the limit, whatever the rounding of the scaled sides.
        prepared.scale =
            std::sqrt(static_cast<double>(kMaxPagePixels) / static_cast<double>(pixels)) * 0.999;
    } else if (grey.width <= kUpscaleMaxWidth && 4 * pixels <= kMaxPagePixels) {
        // A 1x screenshot; a long 1x capture that would pass the limit is read as it is.
        prepared.scale = 2.0;
    }
    prepared.darkTheme = centreMeanGrey(grey) < kDarkCentreMeanGrey;

    prepareTitleBand(grey, prepared);
    if (prepared.darkTheme) {
        // The engine reads dark text on a light ground best, and much faster.
        for (std::uint8_t& v : grey.pixels) {
            v = static_cast<std::uint8_t>(255 - v);
        }
    }
    if (prepared.scale != 1.0) {
        GreyImage resized = scaled(grey, prepared.scale);
        if (resized.pixels.empty()) {
            prepared.status = RecognitionStatus::NoBitmap;
            prepared.error = "The image cannot be scaled for recognition: " + name;
            return prepared;
        }
        grey = std::move(resized);
    }
    prepared.page = std::move(grey);
    return prepared;
}

}  // namespace platform::ocr_image
