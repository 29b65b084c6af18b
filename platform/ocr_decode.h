#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Decodes the first picture of an image file held in memory into grey levels, within fixed
// bounds of memory and work whatever the file declares. Decoding never writes to standard
// error.
struct Pix;

namespace platform::ocr_decode {

// One byte per pixel, rows from the top, no padding.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// The largest picture decoded: room for a 6K display (6016 x 3384, 20.4 million pixels). Every
// format's dimensions are checked against it from the header, before any pixel is decoded, so
// that a few bytes declaring a huge picture cost nothing. Decoding the worst file of this size
// (uncompressed RGBA TIFF) takes about 3 s of processor time, which comes before the
// recognition budget can stop anything; at 36 million pixels it took 4.3 s.
inline constexpr std::int64_t kMaxPixels = std::int64_t{24} * 1000 * 1000;
// A file larger than this is not read: an uncompressed 32-bit picture of kMaxPixels with room
// for metadata.
inline constexpr std::size_t kMaxFileBytes = std::size_t{4} * kMaxPixels + (std::size_t{8} << 20);
// Encoders write about ten scans for a progressive JPEG; every scan is another pass over the
// whole picture, so thousands of them cost minutes.
inline constexpr int kMaxJpegScans = 100;

enum class Decoded {
    Ok,
    Failed,    // not an image of a supported format, or damaged
    TooLarge,  // declares more than kMaxPixels
};

// PNG, JPEG, GIF, TIFF, WebP, BMP and PNM; for GIF and TIFF the first picture only.
// Transparent parts are shown on white.
[[nodiscard]] Decoded decodeImage(std::span<const std::uint8_t> bytes, GreyImage& out);

// The pixels of an 8-bit grey Leptonica picture.
[[nodiscard]] GreyImage greyFromPix(Pix* pix8);

}  // namespace platform::ocr_decode
