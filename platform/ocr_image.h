#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/ocr.h"
#include "platform/ocr_decode.h"

// Loads a screenshot and turns it into what the recognition engine reads best. Decoding never
// writes to standard error, whatever the file holds.
namespace platform::ocr_image {

using ocr_decode::GreyImage;

// Images at most this wide (1x screenshots) are read at twice their size.
inline constexpr int kUpscaleMaxWidth = 1600;
// The most pixels the engine is given; a larger picture is shrunk to fit. Finding the lines
// comes before the engine's first chance to stop, and its cost grows with the pixels: on a page
// of random dots this size it takes about 5 s of processor time, a third of the run's budget.
// A 5K display (5120 x 2880, 14.7 million pixels) is read at its own size.
inline constexpr std::int64_t kMaxPagePixels = std::int64_t{16} * 1000 * 1000;
// A centre darker than this mean grey level (0 to 255) is taken for a dark theme.
inline constexpr double kDarkCentreMeanGrey = 128.0;

struct PreparedImage {
    RecognitionStatus status = RecognitionStatus::Ok;
    std::string error;  // set when status is not Ok
    int originalWidth = 0;
    int originalHeight = 0;
    bool darkTheme = false;
    double scale = 1.0;  // page pixels per original pixel: 2 for 1x screenshots, below 1 for
                         // pictures above kMaxPagePixels
    GreyImage page;      // dark text on a light ground
    // The picture at its own size, when the page is scaled up from it (empty otherwise).
    GreyImage original;
    // The band under the menu bar where window titles sit, keeping only its very bright
    // pixels, drawn dark on white: light titles on coloured bars. Empty when the band has no
    // such text to offer. Same scale as `page`.
    GreyImage titleBand;
    int titleBandTop = 0;  // its first row, in page pixels
};

// Decodes the image file at `path` (PNG, JPEG, GIF, TIFF, WebP, BMP, PNM) and prepares it.
// A missing or undecodable file, and anything but a regular file, is LoadFailed; a picture
// without usable pixels or larger than ocr_decode::kMaxPixels NoBitmap.
[[nodiscard]] PreparedImage prepareImage(const std::filesystem::path& path);

// The same for a file's content already in memory; `name` names it in error messages.
[[nodiscard]] PreparedImage prepareImageBytes(std::span<const std::uint8_t> bytes,
                                              const std::string& name);

// The margin around the page that the engine reads, in page pixels.
inline constexpr int kMarginPixels = 12;

// `image` with `margin` pixels added on every side, in the grey of its outermost pixels (their
// median), so that nothing touches an edge.
[[nodiscard]] GreyImage withMargin(const GreyImage& image, int margin);

// The mean grey level of the middle half of the image in each direction.
[[nodiscard]] double centreMeanGrey(const GreyImage& image);

}  // namespace platform::ocr_image
