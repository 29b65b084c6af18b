#include "platform/ocr_image.h"

#include <leptonica/allheaders.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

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

struct PixFree {
    void operator()(Pix* pix) const { pixDestroy(&pix); }
};
using PixPtr = std::unique_ptr<Pix, PixFree>;

struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<std::FILE, FileClose>;

// Leptonica reports every failed read on standard error; callers here report failures in
// their results instead.
void silenceLeptonica() {
    static std::once_flag once;
    std::call_once(once, [] { setMsgSeverity(L_SEVERITY_NONE); });
}

[[nodiscard]] bool sizeAcceptable(std::int64_t width, std::int64_t height) {
    return width > 0 && height > 0 && width * height <= kMaxPixels;
}

// Luminance with Leptonica's weights (0.3, 0.5, 0.2), so every format reads alike.
[[nodiscard]] std::uint8_t luminance(unsigned red, unsigned green, unsigned blue) {
    return static_cast<std::uint8_t>((77 * red + 128 * green + 51 * blue + 128) >> 8);
}

enum class Decoded { Ok, NotThisFormat, Failed, TooLarge };

// libpng's own handlers print to standard error; its simplified interface keeps errors and
// warnings in the image record instead.
[[nodiscard]] Decoded decodePng(const std::filesystem::path& path, GreyImage& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        return Decoded::Failed;
    }
    if (!sizeAcceptable(image.width, image.height)) {
        png_image_free(&image);
        return Decoded::TooLarge;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return Decoded::Failed;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (std::size_t i = 0; i < out.pixels.size(); ++i) {
        const std::uint8_t* p = &rgba[i * 4];
        // Transparent parts are shown on white.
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

struct JpegDecoding {
    jpeg_decompress_struct info{};
    QuietJpegErrors errors;
    FilePtr file;
    std::vector<std::uint8_t> pixels;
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
    jpeg_stdio_src(&job.info, job.file.get());
    jpeg_read_header(&job.info, TRUE);
    if (job.info.jpeg_color_space == JCS_CMYK || job.info.jpeg_color_space == JCS_YCCK) {
        job.outcome = Decoded::NotThisFormat;  // Leptonica converts these
        jpeg_destroy_decompress(&job.info);
        return;
    }
    if (!sizeAcceptable(job.info.image_width, job.info.image_height)) {
        job.outcome = Decoded::TooLarge;
        jpeg_destroy_decompress(&job.info);
        return;
    }
    job.info.out_color_space = JCS_GRAYSCALE;
    jpeg_start_decompress(&job.info);
    const std::size_t width = job.info.output_width;
    job.pixels.resize(width * job.info.output_height);
    while (job.info.output_scanline < job.info.output_height) {
        JSAMPROW row = &job.pixels[job.info.output_scanline * width];
        jpeg_read_scanlines(&job.info, &row, 1);
    }
    jpeg_finish_decompress(&job.info);
    jpeg_destroy_decompress(&job.info);
    job.outcome = Decoded::Ok;
}

[[nodiscard]] Decoded decodeJpeg(const std::filesystem::path& path, GreyImage& out) {
    auto job = std::make_unique<JpegDecoding>();
    job->file.reset(std::fopen(path.c_str(), "rb"));
    if (!job->file) {
        return Decoded::Failed;
    }
    runJpegDecoding(*job);
    if (job->outcome == Decoded::Ok) {
        out.width = static_cast<int>(job->info.output_width);
        out.height = static_cast<int>(job->info.output_height);
        out.pixels = std::move(job->pixels);
    }
    return job->outcome;
}

[[nodiscard]] GreyImage greyFromPix(Pix* pix8) {
    GreyImage out;
    out.width = pixGetWidth(pix8);
    out.height = pixGetHeight(pix8);
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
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

// GIF, TIFF, WebP, BMP and the rest, through Leptonica, whose readers for these are quiet.
[[nodiscard]] Decoded decodeWithLeptonica(const std::filesystem::path& path, GreyImage& out) {
    silenceLeptonica();
    const PixPtr original(pixRead(path.c_str()));
    if (!original) {
        return Decoded::Failed;
    }
    if (!sizeAcceptable(pixGetWidth(original.get()), pixGetHeight(original.get()))) {
        return Decoded::TooLarge;
    }
    Pix* source = original.get();
    PixPtr flattened;
    if (pixGetDepth(source) == 32 && pixGetSpp(source) == 4) {
        flattened.reset(pixAlphaBlendUniform(source, 0xffffff00));
        if (flattened) {
            source = flattened.get();
        }
    }
    const PixPtr grey(pixConvertTo8(source, 0));
    if (!grey) {
        return Decoded::Failed;
    }
    out = greyFromPix(grey.get());
    return Decoded::Ok;
}

[[nodiscard]] Decoded decode(const std::filesystem::path& path, GreyImage& out) {
    std::array<unsigned char, 8> head{};
    {
        const FilePtr file(std::fopen(path.c_str(), "rb"));
        if (!file) {
            return Decoded::Failed;
        }
        if (std::fread(head.data(), 1, head.size(), file.get()) != head.size()) {
            return Decoded::Failed;
        }
    }
    if (png_sig_cmp(head.data(), 0, head.size()) == 0) {
        return decodePng(path, out);
    }
    if (head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF) {
        const Decoded jpeg = decodeJpeg(path, out);
        if (jpeg != Decoded::NotThisFormat) {
            return jpeg;
        }
    }
    return decodeWithLeptonica(path, out);
}

[[nodiscard]] GreyImage scaled(const GreyImage& image, double factor) {
    const PixPtr pix = pixFromGrey(image);
    if (!pix) {
        return {};
    }
    const auto f = static_cast<l_float32>(factor);
    const PixPtr larger(pixScaleGrayLI(pix.get(), f, f));
    return larger ? greyFromPix(larger.get()) : GreyImage{};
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
    PreparedImage prepared;
    GreyImage grey;
    switch (decode(path, grey)) {
        case Decoded::Ok:
            break;
        case Decoded::TooLarge:
            prepared.status = RecognitionStatus::NoBitmap;
            prepared.error = "The image is too large to read: " + path.string();
            return prepared;
        case Decoded::NotThisFormat:
        case Decoded::Failed:
            prepared.status = RecognitionStatus::LoadFailed;
            prepared.error = "The file cannot be read as an image: " + path.string();
            return prepared;
    }
    if (grey.width <= 0 || grey.height <= 0) {
        prepared.status = RecognitionStatus::NoBitmap;
        prepared.error = "The image has no pixels: " + path.string();
        return prepared;
    }
    prepared.originalWidth = grey.width;
    prepared.originalHeight = grey.height;
    prepared.scale = grey.width <= kUpscaleMaxWidth ? 2.0 : 1.0;
    prepared.darkTheme = centreMeanGrey(grey) < kDarkCentreMeanGrey;

    prepareTitleBand(grey, prepared);
    if (prepared.darkTheme) {
        // The engine reads dark text on a light ground best, and much faster.
        for (std::uint8_t& v : grey.pixels) {
            v = static_cast<std::uint8_t>(255 - v);
        }
    }
    if (prepared.scale != 1.0) {
        GreyImage larger = scaled(grey, prepared.scale);
        if (larger.pixels.empty()) {
            prepared.status = RecognitionStatus::NoBitmap;
            prepared.error = "The image cannot be scaled for recognition: " + path.string();
            return prepared;
        }
        grey = std::move(larger);
    }
    prepared.page = std::move(grey);
    return prepared;
}

}  // namespace platform::ocr_image
