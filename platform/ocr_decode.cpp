#include "platform/ocr_decode.h"

#include <gif_lib.h>
#include <leptonica/allheaders.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <utility>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace platform::ocr_decode {
namespace {

// libjpeg's whole-image buffers (a progressive file keeps every coefficient): two bytes per
// sample for three full-resolution components of the largest picture, and some to spare.
constexpr long kMaxJpegMemoryBytes = static_cast<long>(8 * kMaxPixels);

struct PixFree {
    void operator()(Pix* pix) const { pixDestroy(&pix); }
};
using PixPtr = std::unique_ptr<Pix, PixFree>;

void ignoreLeptonicaMessage(const char* /*message*/) {}

// Leptonica reports every failed read on standard error, some of them whatever the severity
// set; callers here report failures in their results instead.
void silenceLeptonica() {
    static std::once_flag once;
    std::call_once(once, [] {
        setMsgSeverity(L_SEVERITY_NONE);
        leptSetStderrHandler(ignoreLeptonicaMessage);
    });
}

[[nodiscard]] bool sizeAcceptable(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width * height <= kMaxPixels;
}

// Luminance with Leptonica's weights (0.3, 0.5, 0.2), so every format reads alike.
[[nodiscard]] std::uint8_t luminance(unsigned red, unsigned green, unsigned blue) {
    return static_cast<std::uint8_t>((77 * red + 128 * green + 51 * blue + 128) >> 8);
}

void allocate(GreyImage& out, int width, int height, std::uint8_t fill) {
    out.width = width;
    out.height = height;
    out.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

// libpng's own handlers print to standard error; its simplified interface keeps errors and
// warnings in the image record instead.
[[nodiscard]] Decoded decodePng(std::span<const std::uint8_t> bytes, GreyImage& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) {
        return Decoded::Failed;
    }
    if (!sizeAcceptable(image.width, image.height)) {
        png_image_free(&image);
        return Decoded::TooLarge;
    }
    // Screenshots are mostly opaque: reading those as RGB spares the blend with white (exact
    // for an opaque pixel) and a quarter of the memory.
    const bool opaque = (image.format & PNG_FORMAT_FLAG_ALPHA) == 0;
    image.format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return Decoded::Failed;
    }
    allocate(out, static_cast<int>(image.width), static_cast<int>(image.height), 0);
    if (opaque) {
        for (std::size_t i = 0; i < out.pixels.size(); ++i) {
            const std::uint8_t* p = &pixels[i * 3];
            out.pixels[i] = luminance(p[0], p[1], p[2]);
        }
        return Decoded::Ok;
    }
    for (std::size_t i = 0; i < out.pixels.size(); ++i) {
        const std::uint8_t* p = &pixels[i * 4];
        const unsigned alpha = p[3];
        const auto onWhite = [alpha](unsigned c) {
            return (c * alpha + 255 * (255 - alpha)) / 255;
        };
        out.pixels[i] = luminance(onWhite(p[0]), onWhite(p[1]), onWhite(p[2]));
    }
    return Decoded::Ok;
}

// libjpeg's standard error manager prints warnings (for a truncated file, say) and exits the
// process on errors; this one stays silent and jumps back instead.
struct QuietJpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
};

[[noreturn]] void jumpBack(j_common_ptr info) {
    std::longjmp(reinterpret_cast<QuietJpegErrors*>(info->err)->jump, 1);
}
void ignoreMessage(j_common_ptr /*info*/) {}

// libjpeg calls this between the units of input it consumes, so between any two scans.
void limitScans(j_common_ptr info) {
    if (reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxJpegScans) {
        jumpBack(info);
    }
}

struct JpegDecoding {
    jpeg_decompress_struct info{};
    QuietJpegErrors errors;
    jpeg_progress_mgr progress{};
    std::span<const std::uint8_t> bytes;
    std::vector<std::uint8_t> pixels;  // one or four samples per pixel, as decoded
    bool cmyk = false;
    Decoded outcome = Decoded::Failed;
};

// No object with a destructor is created between setjmp and a jump back to it: everything
// lives in `job`, which outlives this function.
void runJpegDecoding(JpegDecoding& job) {
    job.info.err = jpeg_std_error(&job.errors.manager);
    job.errors.manager.error_exit = jumpBack;
    job.errors.manager.output_message = ignoreMessage;
    jpeg_create_decompress(&job.info);
    if (setjmp(job.errors.jump) != 0) {
        jpeg_destroy_decompress(&job.info);
        return;
    }
    job.progress.progress_monitor = limitScans;
    job.info.progress = &job.progress;
    job.info.mem->max_memory_to_use = kMaxJpegMemoryBytes;
    jpeg_mem_src(&job.info, job.bytes.data(), static_cast<unsigned long>(job.bytes.size()));
    jpeg_read_header(&job.info, TRUE);
    if (!sizeAcceptable(job.info.image_width, job.info.image_height)) {
        job.outcome = Decoded::TooLarge;
        jpeg_destroy_decompress(&job.info);
        return;
    }
    job.cmyk = job.info.jpeg_color_space == JCS_CMYK || job.info.jpeg_color_space == JCS_YCCK;
    job.info.out_color_space = job.cmyk ? JCS_CMYK : JCS_GRAYSCALE;
    jpeg_start_decompress(&job.info);
    const std::size_t rowBytes =
        std::size_t{job.info.output_width} * static_cast<std::size_t>(job.info.output_components);
    job.pixels.resize(rowBytes * job.info.output_height);
    while (job.info.output_scanline < job.info.output_height) {
        JSAMPROW row = &job.pixels[job.info.output_scanline * rowBytes];
        jpeg_read_scanlines(&job.info, &row, 1);
    }
    jpeg_finish_decompress(&job.info);
    jpeg_destroy_decompress(&job.info);
    job.outcome = Decoded::Ok;
}

[[nodiscard]] Decoded decodeJpeg(std::span<const std::uint8_t> bytes, GreyImage& out) {
    auto job = std::make_unique<JpegDecoding>();
    job->bytes = bytes;
    runJpegDecoding(*job);
    if (job->outcome != Decoded::Ok) {
        return job->outcome;
    }
    const auto width = static_cast<int>(job->info.output_width);
    const auto height = static_cast<int>(job->info.output_height);
    if (!job->cmyk) {
        out.width = width;
        out.height = height;
        out.pixels = std::move(job->pixels);
        return Decoded::Ok;
    }
    // Adobe's encoders, the usual source of CMYK files, store the inks inverted.
    const bool inverted = job->info.saw_Adobe_marker != 0;
    allocate(out, width, height, 0);
    for (std::size_t i = 0; i < out.pixels.size(); ++i) {
        const std::uint8_t* p = &job->pixels[i * 4];
        const auto light = [inverted, p](int channel) {
            const unsigned ink = inverted ? 255U - p[channel] : p[channel];
            const unsigned black = inverted ? 255U - p[3] : p[3];
            return (255U - ink) * (255U - black) / 255U;
        };
        out.pixels[i] = luminance(light(0), light(1), light(2));
    }
    return Decoded::Ok;
}

// GIF through giflib's record interface, which reads one picture at a time: an animation's
// later frames are never decoded (reading a whole file keeps every frame in memory).
struct GifSource {
    std::span<const std::uint8_t> bytes;
    std::size_t offset = 0;
};

int readGifBytes(GifFileType* gif, GifByteType* buffer, int wanted) {
    auto* source = static_cast<GifSource*>(gif->UserData);
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(wanted, 0)),
                                       source->bytes.size() - source->offset);
    std::memcpy(buffer, source->bytes.data() + source->offset, count);
    source->offset += count;
    return static_cast<int>(count);
}

struct GifClose {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifPtr = std::unique_ptr<GifFileType, GifClose>;

// Paints the first picture onto the logical screen, white where it leaves pixels uncovered or
// marks them transparent.
[[nodiscard]] Decoded decodeGif(std::span<const std::uint8_t> bytes, GreyImage& out) {
    GifSource source{bytes, 0};
    int error = 0;
    const GifPtr gif(DGifOpen(&source, readGifBytes, &error));
    if (!gif) {
        return Decoded::Failed;
    }
    int transparent = -1;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) {
            return Decoded::Failed;
        }
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR) {
                return Decoded::Failed;
            }
            if (code == GRAPHICS_EXT_FUNC_CODE && block != nullptr && block[0] >= 4) {
                transparent = (block[1] & 0x01) != 0 ? block[4] : -1;
            }
            while (block != nullptr) {
                if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) {
                    return Decoded::Failed;
                }
            }
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE) {
            return Decoded::Failed;  // the file ends before its first picture
        }
        break;
    }
    if (DGifGetImageDesc(gif.get()) == GIF_ERROR) {
        return Decoded::Failed;
    }
    const GifImageDesc& frame = gif->Image;
    const ColorMapObject* colours = frame.ColorMap != nullptr ? frame.ColorMap : gif->SColorMap;
    if (colours == nullptr || !sizeAcceptable(frame.Width, frame.Height)) {
        return colours == nullptr ? Decoded::Failed : Decoded::TooLarge;
    }
    // A screen smaller than the picture, or none at all, is taken to be the picture's extent.
    const std::int64_t screenWidth =
        std::max<std::int64_t>(gif->SWidth, frame.Left + std::int64_t{frame.Width});
    const std::int64_t screenHeight =
        std::max<std::int64_t>(gif->SHeight, frame.Top + std::int64_t{frame.Height});
    if (!sizeAcceptable(screenWidth, screenHeight)) {
        return Decoded::TooLarge;
    }
    std::array<std::uint8_t, 256> grey{};
    grey.fill(255);  // indices outside the colour table
    for (int i = 0; i < std::min(colours->ColorCount, 256); ++i) {
        const GifColorType& c = colours->Colors[i];
        grey[static_cast<std::size_t>(i)] = luminance(c.Red, c.Green, c.Blue);
    }
    if (transparent >= 0) {
        grey[static_cast<std::size_t>(transparent)] = 255;
    }

    allocate(out, static_cast<int>(screenWidth), static_cast<int>(screenHeight), 255);
    std::vector<GifPixelType> line(static_cast<std::size_t>(frame.Width));
    const auto readRow = [&](int row) {
        if (DGifGetLine(gif.get(), line.data(), frame.Width) == GIF_ERROR) {
            return false;
        }
        std::uint8_t* target = &out.pixels[static_cast<std::size_t>(frame.Top + row) *
                                               static_cast<std::size_t>(screenWidth) +
                                           static_cast<std::size_t>(frame.Left)];
        for (std::size_t x = 0; x < line.size(); ++x) {
            target[x] = grey[line[x]];
        }
        return true;
    };
    if (frame.Interlace) {
        constexpr std::array<int, 4> kFirstRow{0, 4, 2, 1};
        constexpr std::array<int, 4> kRowStep{8, 8, 4, 2};
        for (std::size_t pass = 0; pass < kFirstRow.size(); ++pass) {
            for (int row = kFirstRow[pass]; row < frame.Height; row += kRowStep[pass]) {
                if (!readRow(row)) {
                    return Decoded::Failed;
                }
            }
        }
    } else {
        for (int row = 0; row < frame.Height; ++row) {
            if (!readRow(row)) {
                return Decoded::Failed;
            }
        }
    }
    return Decoded::Ok;
}

// A colour picture's grey levels in one pass, transparent parts on white: Leptonica's own
// blending and conversion make two more copies of the picture and take three times as long.
void greyFromColour(Pix* pix32, GreyImage& out) {
    allocate(out, pixGetWidth(pix32), pixGetHeight(pix32), 0);
    const bool hasAlpha = pixGetSpp(pix32) == 4;
    const l_uint32* data = pixGetData(pix32);
    const int wpl = pixGetWpl(pix32);
    for (int y = 0; y < out.height; ++y) {
        const l_uint32* line = data + static_cast<std::ptrdiff_t>(y) * wpl;
        std::uint8_t* row =
            &out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width)];
        for (int x = 0; x < out.width; ++x) {
            const l_uint32 pixel = line[x];
            const unsigned alpha = hasAlpha ? (pixel >> L_ALPHA_SHIFT) & 0xFF : 255;
            const auto onWhite = [alpha, pixel](int shift) {
                const unsigned c = (pixel >> shift) & 0xFF;
                return (c * alpha + 255 * (255 - alpha)) / 255;
            };
            row[x] = luminance(onWhite(L_RED_SHIFT), onWhite(L_GREEN_SHIFT), onWhite(L_BLUE_SHIFT));
        }
    }
}

[[nodiscard]] std::uint32_t le32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 |
           std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 3]} << 24;
}

// The picture size a BMP's header declares: after the 14-byte file header, either the old
// 12-byte core header (16-bit sizes) or one of the later ones (32-bit sizes, a negative height
// for rows stored from the top).
[[nodiscard]] bool bmpSize(std::span<const std::uint8_t> bytes, std::int64_t& width,
                           std::int64_t& height) {
    if (bytes.size() < 26) {
        return false;
    }
    if (le32(bytes, 14) == 12) {
        width = bytes[18] | bytes[19] << 8;
        height = bytes[20] | bytes[21] << 8;
        return true;
    }
    width = static_cast<std::int32_t>(le32(bytes, 18));
    height = static_cast<std::int32_t>(le32(bytes, 22));
    if (height < 0) {
        height = -height;
    }
    return true;
}

// TIFF, WebP, BMP and PNM through Leptonica, whose readers for these are quiet. Each reader
// allocates the whole picture before decoding it, so the header is read first.
[[nodiscard]] Decoded decodeWithLeptonica(std::span<const std::uint8_t> bytes, GreyImage& out) {
    std::array<l_uint8, 16> head{};  // the format finder looks at up to 12 bytes
    std::copy_n(bytes.begin(), std::min(bytes.size(), head.size()), head.begin());
    l_int32 format = IFF_UNKNOWN;
    if (findFileFormatBuffer(head.data(), &format) != 0) {
        return Decoded::Failed;
    }
    switch (format) {
        case IFF_BMP:
        case IFF_TIFF:
        case IFF_TIFF_PACKBITS:
        case IFF_TIFF_RLE:
        case IFF_TIFF_G3:
        case IFF_TIFF_G4:
        case IFF_TIFF_LZW:
        case IFF_TIFF_ZIP:
        case IFF_TIFF_JPEG:
        case IFF_PNM:
        case IFF_WEBP:
            break;
        default:
            return Decoded::Failed;
    }
    std::int64_t width = 0;
    std::int64_t height = 0;
    if (format == IFF_BMP) {
        // Leptonica finds a BMP's size by decoding all of it.
        if (!bmpSize(bytes, width, height)) {
            return Decoded::Failed;
        }
    } else {
        l_int32 headerWidth = 0;
        l_int32 headerHeight = 0;
        l_int32 bitsPerSample = 0;
        l_int32 samplesPerPixel = 0;
        if (pixReadHeaderMem(bytes.data(), bytes.size(), nullptr, &headerWidth, &headerHeight,
                             &bitsPerSample, &samplesPerPixel, nullptr) != 0) {
            return Decoded::Failed;
        }
        width = headerWidth;
        height = headerHeight;
    }
    if (!sizeAcceptable(width, height)) {
        return Decoded::TooLarge;
    }
    // For a TIFF, the first page.
    const PixPtr original(pixReadMem(bytes.data(), bytes.size()));
    if (!original) {
        return Decoded::Failed;
    }
    if (!sizeAcceptable(pixGetWidth(original.get()), pixGetHeight(original.get()))) {
        return Decoded::TooLarge;
    }
    if (pixGetDepth(original.get()) == 32) {
        greyFromColour(original.get(), out);
        return Decoded::Ok;
    }
    const PixPtr grey(pixConvertTo8(original.get(), 0));
    if (!grey) {
        return Decoded::Failed;
    }
    out = greyFromPix(grey.get());
    return Decoded::Ok;
}

}  // namespace

GreyImage greyFromPix(Pix* pix8) {
    GreyImage out;
    allocate(out, pixGetWidth(pix8), pixGetHeight(pix8), 0);
    const l_uint32* data = pixGetData(pix8);
    const int wpl = pixGetWpl(pix8);
    for (int y = 0; y < out.height; ++y) {
        const l_uint32* line = data + static_cast<std::ptrdiff_t>(y) * wpl;
        std::uint8_t* row =
            &out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width)];
        for (int x = 0; x < out.width; ++x) {
            row[x] = static_cast<std::uint8_t>(GET_DATA_BYTE(line, x));
        }
    }
    return out;
}

Decoded decodeImage(std::span<const std::uint8_t> bytes, GreyImage& out) {
    silenceLeptonica();  // the preparation after decoding uses Leptonica too
    out = GreyImage{};
    if (bytes.size() < 8) {
        return Decoded::Failed;
    }
    Decoded decoded = Decoded::Failed;
    if (png_sig_cmp(bytes.data(), 0, 8) == 0) {
        decoded = decodePng(bytes, out);
    } else if (bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        decoded = decodeJpeg(bytes, out);
    } else if (std::memcmp(bytes.data(), "GIF8", 4) == 0) {
        decoded = decodeGif(bytes, out);
    } else {
        decoded = decodeWithLeptonica(bytes, out);
    }
    if (decoded != Decoded::Ok) {
        out = GreyImage{};
    }
    return decoded;
}

}  // namespace platform::ocr_decode
