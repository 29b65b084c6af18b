#include "platform/ocr_image.h"

#include <fcntl.h>
#include <leptonica/allheaders.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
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
// Light title text stands this many grey levels above its bar before it counts at all, and is
// drawn black from kMinLift + kFullLift on.
constexpr int kMinLift = 40;
constexpr int kFullLift = 60;
// The bar's colour behind a pixel: this percentile of the greys around it on its row.
constexpr int kBarPercentile = 20;
// ... or this higher one where it lies more than kMaxBarSpread above it.
constexpr int kBarCheckPercentile = 40;
constexpr int kMaxBarSpread = 60;
// A letter's strokes cover at most this share of its box; a block or disc covers more.
constexpr l_float32 kMaxGlyphFill = 0.8F;
// Text covers a small part of a band; more lifted pixels than this are a pattern or a picture.
constexpr double kMaxLiftedShareOfBand = 0.25;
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

// The grey of the bar behind each pixel of `band`: a low percentile of its row within a window
// of `window` columns around it, measured every quarter window. A title bar's colour changes
// down the bar (a gradient) and from one window to the next along a row, but hardly within a
// window; light text takes less than most of it and its shadow, drawn only along the strokes'
// edges, less than the percentile.
[[nodiscard]] std::vector<std::uint8_t> barGround(const GreyImage& band, int window) {
    std::vector<std::uint8_t> ground(band.pixels.size());
    const int step = std::max(1, window / 4);
    std::array<int, 256> histogram{};
    for (int y = 0; y < band.height; ++y) {
        const std::uint8_t* row =
            &band.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(band.width)];
        std::uint8_t* out =
            &ground[static_cast<std::size_t>(y) * static_cast<std::size_t>(band.width)];
        for (int left = 0; left < band.width; left += step) {
            const int right = std::min(band.width, left + step);
            const int centre = (left + right) / 2;
            const int from = std::max(0, centre - window / 2);
            const int to = std::min(band.width, centre + window / 2 + 1);
            histogram.fill(0);
            for (int x = from; x < to; ++x) {
                histogram[row[x]] += 1;
            }
            const auto percentile = [&histogram, from, to](int share) {
                const int wanted = std::max(1, (to - from) * share / 100);
                int seen = 0;
                int level = 0;
                while (level < 255 && seen + histogram[static_cast<std::size_t>(level)] < wanted) {
                    seen += histogram[static_cast<std::size_t>(level)];
                    ++level;
                }
                return level;
            };
            int level = percentile(kBarPercentile);
            // Two grounds side by side (a dark desktop beside a light window, a bar beside
            // its hatching): the lighter one must not stand out as text, so it is the ground.
            if (const int higher = percentile(kBarCheckPercentile);
                higher - level > kMaxBarSpread) {
                level = higher;
            }
            std::fill(out + left, out + right, static_cast<std::uint8_t>(level));
        }
    }
    return ground;
}

// Clears from `band` (dark marks on white) every mark taller than `maxHeight`, wider than four
// times that, or filling more than kMaxGlyphFill of its box: where dark text or a dark desktop
// sets the ground beside a light field, the field stands above it as a block with letters cut
// out. Letters are smaller and leave most of their box empty.
void keepGlyphSizedMarks(GreyImage& band, int maxHeight) {
    const PixPtr grey = pixFromGrey(band);
    const PixPtr marks(grey ? pixThresholdToBinary(grey.get(), 128) : nullptr);
    if (!marks) {
        return;
    }
    l_int32 resized = 0;
    l_int32 filled = 0;
    const PixPtr sized(pixSelectBySize(marks.get(), 4 * maxHeight, maxHeight, 8, L_SELECT_IF_BOTH,
                                       L_SELECT_IF_LTE, &resized));
    const PixPtr glyphs(
        sized ? pixSelectByAreaFraction(sized.get(), kMaxGlyphFill, 8, L_SELECT_IF_LTE, &filled)
              : nullptr);
    if (!glyphs || (resized == 0 && filled == 0)) {
        return;
    }
    // Dark pixels outside the kept marks go white; their anti-aliased edges stay faint grey.
    const l_uint32* data = pixGetData(glyphs.get());
    const int wpl = pixGetWpl(glyphs.get());
    for (int y = 0; y < band.height; ++y) {
        const l_uint32* line = data + static_cast<std::ptrdiff_t>(y) * wpl;
        std::uint8_t* row =
            &band.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(band.width)];
        for (int x = 0; x < band.width; ++x) {
            if (row[x] < 128 && GET_DATA_BIT(line, x) == 0) {
                row[x] = 255;
            }
        }
    }
}

// The light strokes of the band under the menu bar, drawn dark on white: light titles on
// coloured or gradient bars, with or without a shadow (darker than the bar, so left out).
// Nothing when the band has no such text to offer.
void prepareTitleBand(const GreyImage& grey, PreparedImage& prepared) {
    const int top = static_cast<int>(std::floor(kTitleBandTop * grey.height));
    const int bottom = static_cast<int>(std::ceil(kTitleBandBottom * grey.height));
    if (bottom - top < 8) {
        return;
    }
    GreyImage band = rows(grey, top, bottom);
    if (prepared.scale != 1.0) {
        band = scaled(band, prepared.scale);
        if (band.pixels.empty()) {
            return;
        }
    }
    // A hatched bar (twm's) is a checkerboard of bright dots at any scale; a 3 x 3 mean turns
    // it into an even grey and leaves strokes standing.
    if (const PixPtr pix = pixFromGrey(band); pix) {
        const PixPtr smooth(pixBlockconvGray(pix.get(), nullptr, 1, 1));
        if (smooth) {
            band = ocr_decode::greyFromPix(smooth.get());
        }
    }
    const std::vector<std::uint8_t> ground = barGround(band, band.height);
    std::size_t lifted = 0;
    for (std::size_t i = 0; i < band.pixels.size(); ++i) {
        // How far the pixel stands above its bar, stretched so that a full stroke is black and
        // the anti-aliased edge grey.
        const int lift = int{band.pixels[i]} - int{ground[i]};
        const int value =
            lift <= kMinLift ? 255 : std::max(0, 255 - (lift - kMinLift) * 255 / kFullLift);
        lifted += value < 128 ? 1 : 0;
        band.pixels[i] = static_cast<std::uint8_t>(value);
    }
    if (lifted == 0 || static_cast<double>(lifted) >
                           kMaxLiftedShareOfBand * static_cast<double>(band.pixels.size())) {
        return;
    }
    keepGlyphSizedMarks(band, band.height / 2);
    prepared.titleBandTop = static_cast<int>(std::lround(top * prepared.scale));
    prepared.titleBand = std::move(band);
}

}  // namespace

GreyImage withMargin(const GreyImage& image, int margin) {
    if (image.width <= 0 || image.height <= 0 || margin <= 0) {
        return image;
    }
    std::vector<std::uint8_t> edge;
    edge.reserve(2 * static_cast<std::size_t>(image.width + image.height));
    const auto at = [&image](int x, int y) {
        return image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                            static_cast<std::size_t>(x)];
    };
    for (int x = 0; x < image.width; ++x) {
        edge.push_back(at(x, 0));
        edge.push_back(at(x, image.height - 1));
    }
    for (int y = 0; y < image.height; ++y) {
        edge.push_back(at(0, y));
        edge.push_back(at(image.width - 1, y));
    }
    const auto middle = edge.begin() + static_cast<std::ptrdiff_t>(edge.size() / 2);
    std::nth_element(edge.begin(), middle, edge.end());
    GreyImage out;
    out.width = image.width + 2 * margin;
    out.height = image.height + 2 * margin;
    out.pixels.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height),
                      *middle);
    for (int y = 0; y < image.height; ++y) {
        std::copy_n(
            image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width, image.width,
            out.pixels.begin() + static_cast<std::ptrdiff_t>(y + margin) * out.width + margin);
    }
    return out;
}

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
    if (prepared.scale > 1.0) {
        prepared.original = grey;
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
