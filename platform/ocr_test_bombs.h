#pragma once
// Test images: small files that cost a careless reader minutes or gigabytes: each declares or holds
// far more than its size suggests. Built in memory, so that no large fixture is committed.
#include <cstddef>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace platform::ocr_test_bombs {

inline void putLe16(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}
inline void putLe32(std::string& out, std::uint32_t value) {
    putLe16(out, value & 0xFFFF);
    putLe16(out, value >> 16);
}
inline void putBe16(std::string& out, unsigned value) {
    out += static_cast<char>((value >> 8) & 0xFF);
    out += static_cast<char>(value & 0xFF);
}
inline void putBe32(std::string& out, std::uint32_t value) {
    putBe16(out, value >> 16);
    putBe16(out, value & 0xFFFF);
}

// A grey JPEG of `width` x `height` whose entropy-coded data is all missing. Progressive: one
// DC scan and then `acScans` identical AC scans, each of which makes a decoder pass over every
// block of the picture, about ten bytes a scan. Baseline: one scan.
inline std::string jpegDeclaring(unsigned width, unsigned height, bool progressive = false,
                                 int acScans = 0) {
    std::string out("\xFF\xD8", 2);
    out += "\xFF\xDB";  // quantisation table 0, all ones
    putBe16(out, 67);
    out += '\0';
    out.append(64, '\1');
    out += progressive ? "\xFF\xC2" : "\xFF\xC0";  // one component
    putBe16(out, 11);
    out += '\x08';
    putBe16(out, height);
    putBe16(out, width);
    out += std::string("\x01\x01\x11\x00", 4);
    for (const char tableClass : {'\x00', '\x10'}) {  // one-symbol DC and AC tables
        out += "\xFF\xC4";
        putBe16(out, 2 + 1 + 16 + 1);
        out += tableClass;
        out += '\x01';
        out.append(15, '\0');
        out += '\0';  // the symbol: a zero difference, or end of block
    }
    const auto scan = [&out](char first, char last) {
        out += "\xFF\xDA";
        putBe16(out, 8);
        out += std::string("\x01\x01\x00", 3);
        out += first;
        out += last;
        out += '\0';
    };
    scan('\x00', progressive ? '\x00' : '\x3F');
    for (int i = 0; i < acScans; ++i) {
        scan('\x01', '\x3F');
    }
    out += "\xFF\xD9";
    return out;
}

inline std::string progressiveJpeg(unsigned width, unsigned height, int acScans) {
    return jpegDeclaring(width, height, true, acScans);
}

// Random black and white pixels, as a binary PBM: the engine finds a "letter" in every speck.
inline std::string noisePbm(unsigned width, unsigned height) {
    std::string out = "P4\n" + std::to_string(width) + " " + std::to_string(height) + "\n";
    std::mt19937 random(11);
    const std::size_t bytes = (width + 7) / 8 * std::size_t{height};
    for (std::size_t i = 0; i < bytes; ++i) {
        out += static_cast<char>(random() & 0xFF);
    }
    return out;
}

// GIF's variable-width LZW of `pixels` with a 2-bit palette (minimum code size 2), cut into
// sub-blocks.
inline std::string gifLzw(const std::vector<std::uint8_t>& pixels) {
    constexpr unsigned kClear = 4;
    constexpr unsigned kEnd = 5;
    std::string packed;
    std::uint32_t bits = 0;
    int bitCount = 0;
    unsigned width = 3;
    const auto emit = [&](unsigned code) {
        bits |= code << bitCount;
        bitCount += static_cast<int>(width);
        while (bitCount >= 8) {
            packed += static_cast<char>(bits & 0xFF);
            bits >>= 8;
            bitCount -= 8;
        }
    };
    std::map<std::pair<unsigned, std::uint8_t>, unsigned> table;
    unsigned next = kEnd + 1;
    emit(kClear);
    unsigned prefix = pixels.at(0);
    for (std::size_t i = 1; i < pixels.size(); ++i) {
        const auto found = table.find({prefix, pixels[i]});
        if (found != table.end()) {
            prefix = found->second;
            continue;
        }
        emit(prefix);
        if (next < 4095) {
            table[{prefix, pixels[i]}] = next++;
            if (next > (1U << width) && width < 12) {
                ++width;
            }
        } else {
            emit(kClear);
            table.clear();
            next = kEnd + 1;
            width = 3;
        }
        prefix = pixels[i];
    }
    emit(prefix);
    emit(kEnd);
    if (bitCount > 0) {
        packed += static_cast<char>(bits & 0xFF);
    }
    std::string out;
    out += '\x02';
    for (std::size_t at = 0; at < packed.size(); at += 255) {
        const std::string block = packed.substr(at, 255);
        out += static_cast<char>(block.size());
        out += block;
    }
    out += '\0';
    return out;
}

// The start of a GIF with a logical screen of `width` x `height` and a global table of four
// colours: black, white, black, black.
inline std::string gifHeader(unsigned width, unsigned height) {
    std::string out = "GIF89a";
    putLe16(out, width);
    putLe16(out, height);
    out += std::string("\x81\x00\x00", 3);
    out += std::string("\x00\x00\x00\xFF\xFF\xFF\x00\x00\x00\x00\x00\x00", 12);
    return out;
}

// One frame of an animation (10 ms) covering the screen's top-left `width` x `height` with
// `pixels`, indices into the global table.
inline std::string gifFrame(unsigned width, unsigned height,
                            const std::vector<std::uint8_t>& pixels) {
    std::string out("\x21\xF9\x04\x00\x01\x00\x00\x00", 8);
    out += '\x2C';
    putLe16(out, 0);
    putLe16(out, 0);
    putLe16(out, width);
    putLe16(out, height);
    out += '\0';
    return out + gifLzw(pixels);
}

// An animation of `frames` white frames of `width` x `height`, each decoded in full by a reader
// that keeps every frame.
inline std::string animatedGif(unsigned width, unsigned height, int frames) {
    std::string out = gifHeader(width, height);
    const std::string frame =
        gifFrame(width, height, std::vector<std::uint8_t>(std::size_t{width} * height, 1));
    for (int i = 0; i < frames; ++i) {
        out += frame;
    }
    out += '\x3B';
    return out;
}

// A lossless WebP whose header declares `width` x `height` (at most 16384 each), followed by
// `padding` zero bytes.
inline std::string webpDeclaring(unsigned width, unsigned height, std::size_t padding) {
    std::string chunk = "VP8L";
    putLe32(chunk, static_cast<std::uint32_t>(5 + padding));
    chunk += '\x2F';
    const std::uint32_t size = (width - 1) | ((height - 1) << 14);
    putLe32(chunk, size);
    chunk.append(padding, '\0');
    std::string out = "RIFF";
    putLe32(out, static_cast<std::uint32_t>(4 + chunk.size()));
    out += "WEBP";
    return out + chunk;
}

// A one-strip, one-bit TIFF of 124 bytes whose header declares `width` x `height`.
inline std::string tiffDeclaring(std::uint32_t width, std::uint32_t height) {
    std::string out("II*\0", 4);
    putLe32(out, 8);
    constexpr unsigned kEntries = 9;
    const std::uint32_t dataOffset = 8 + 2 + kEntries * 12 + 4;
    putLe16(out, kEntries);
    const auto entry = [&out](unsigned tag, unsigned type, std::uint32_t value) {
        putLe16(out, tag);
        putLe16(out, type);
        putLe32(out, 1);
        putLe32(out, value);  // a SHORT sits in the first two bytes, little-endian
    };
    constexpr unsigned kShort = 3;
    constexpr unsigned kLong = 4;
    entry(256, kLong, width);
    entry(257, kLong, height);
    entry(258, kShort, 1);  // bits per sample
    entry(259, kShort, 1);  // no compression
    entry(262, kShort, 0);  // white is zero
    entry(273, kLong, dataOffset);
    entry(277, kShort, 1);
    entry(278, kLong, height);
    entry(279, kLong, 2);
    putLe32(out, 0);
    out += std::string("\0\0", 2);
    return out;
}

// A PNG whose header declares `width` x `height`, with an empty pixel data chunk.
inline std::string pngDeclaring(std::uint32_t width, std::uint32_t height) {
    std::string out("\x89PNG\r\n\x1A\n", 8);
    std::string ihdr = "IHDR";
    putBe32(ihdr, width);
    putBe32(ihdr, height);
    ihdr += std::string("\x08\x00\x00\x00\x00", 5);
    // CRC-32 of the chunk type and data, as PNG requires.
    std::uint32_t crc = 0xFFFFFFFF;
    for (const char c : ihdr) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int k = 0; k < 8; ++k) {
            crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
        }
    }
    putBe32(out, 13);
    out += ihdr;
    putBe32(out, ~crc);
    out += std::string("\0\0\0\0IDAT\x35\xAF\x06\x1E", 12);
    out += std::string("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
    return out;
}

// A GIF whose logical screen is `width` x `height`, holding a single 1 x 1 picture.
inline std::string gifScreen(unsigned width, unsigned height) {
    std::string out = "GIF89a";
    putLe16(out, width);
    putLe16(out, height);
    out += std::string("\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF", 9);
    out += '\x2C';
    putLe16(out, 0);
    putLe16(out, 0);
    putLe16(out, 1);
    putLe16(out, 1);
    out += '\0';
    out += std::string("\x02\x02\x4C\x01\x00\x3B", 6);
    return out;
}

// A 24-bit BMP header declaring `width` x `height`, with no pixel data.
inline std::string bmpDeclaring(std::uint32_t width, std::uint32_t height) {
    std::string out = "BM";
    putLe32(out, 54);
    putLe32(out, 0);
    putLe32(out, 54);
    putLe32(out, 40);
    putLe32(out, width);
    putLe32(out, height);
    putLe16(out, 1);
    putLe16(out, 24);
    putLe32(out, 0);
    putLe32(out, 0);
    putLe32(out, 2835);
    putLe32(out, 2835);
    putLe32(out, 0);
    putLe32(out, 0);
    return out;
}

}  // namespace platform::ocr_test_bombs
