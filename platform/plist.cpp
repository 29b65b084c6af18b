#include "platform/plist.h"

#include <plist/plist.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>

#include "platform/text.h"

namespace platform {
namespace {

struct PlistFree {
    void operator()(plist_t node) const { plist_free(node); }
};
using PlistPtr = std::unique_ptr<std::remove_pointer_t<plist_t>, PlistFree>;

struct BinFree {
    void operator()(char* bytes) const { plist_to_bin_free(bytes); }
};

StringArrayPlist notAStringArray() {
    StringArrayPlist out;
    out.error = std::string(kNotAStringArray);
    return out;
}

// A big-endian unsigned integer of `size` bytes (1 to 8) at `at`; nullopt past the end.
std::optional<std::uint64_t> bigEndian(std::string_view bytes, std::uint64_t at, unsigned size) {
    if (size == 0 || size > 8 || at > bytes.size() || bytes.size() - at < size) return std::nullopt;
    std::uint64_t value = 0;
    for (unsigned i = 0; i < size; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[static_cast<std::size_t>(at) + i]);
    }
    return value;
}

// Walks the top array of a binary property list, version 00, without the library, to see
// what the library would silently change: it ends a one-byte-per-character string at its first
// NUL and passes its bytes of 0x80 and above on as they are, which no writer can put back. It
// also bounds the work, since the library's reading grows with the square of the references.
// True when the top object is an array of at most kMaxStringArrayEntries strings, each
// one-byte string plain ASCII without NUL; other structure is left to the library to judge.
bool binaryEntriesCarriable(std::string_view bytes) {
    constexpr std::size_t kTrailer = 32;
    if (bytes.size() < 8 + kTrailer) return false;
    const std::uint64_t trailer = bytes.size() - kTrailer;
    const auto offsetSize = static_cast<unsigned char>(bytes[trailer + 6]);
    const auto refSize = static_cast<unsigned char>(bytes[trailer + 7]);
    const std::optional<std::uint64_t> objects = bigEndian(bytes, trailer + 8, 8);
    const std::optional<std::uint64_t> top = bigEndian(bytes, trailer + 16, 8);
    const std::optional<std::uint64_t> table = bigEndian(bytes, trailer + 24, 8);
    if (!objects || !top || !table || *top >= *objects || offsetSize == 0 || offsetSize > 8 ||
        refSize == 0 || refSize > 8 || *table > trailer ||
        *objects > (trailer - *table) / offsetSize) {
        return false;
    }
    const auto objectAt = [&](std::uint64_t ref) -> std::optional<std::uint64_t> {
        if (ref >= *objects) return std::nullopt;
        const std::optional<std::uint64_t> at =
            bigEndian(bytes, *table + ref * offsetSize, offsetSize);
        if (!at || *at >= trailer) return std::nullopt;
        return at;
    };
    // A count below 15 sits in the marker's low bits; otherwise an integer object follows.
    const auto countAt = [&](std::uint64_t at,
                             std::uint64_t& dataStart) -> std::optional<std::uint64_t> {
        const auto marker = static_cast<unsigned char>(bytes[at]);
        if ((marker & 0x0F) != 0x0F) {
            dataStart = at + 1;
            return marker & 0x0Fu;
        }
        if (at + 1 >= trailer) return std::nullopt;
        const auto intMarker = static_cast<unsigned char>(bytes[at + 1]);
        if ((intMarker & 0xF0) != 0x10 || (intMarker & 0x0F) > 3) return std::nullopt;
        const unsigned size = 1U << (intMarker & 0x0F);
        dataStart = at + 2 + size;
        return bigEndian(bytes, at + 2, size);
    };

    const std::optional<std::uint64_t> arrayAt = objectAt(*top);
    if (!arrayAt || (static_cast<unsigned char>(bytes[*arrayAt]) & 0xF0) != 0xA0) return false;
    std::uint64_t refs = 0;
    const std::optional<std::uint64_t> count = countAt(*arrayAt, refs);
    if (!count || *count > kMaxStringArrayEntries || refs > trailer ||
        *count > (trailer - refs) / refSize) {
        return false;
    }
    for (std::uint64_t i = 0; i < *count; ++i) {
        const std::optional<std::uint64_t> ref = bigEndian(bytes, refs + i * refSize, refSize);
        const std::optional<std::uint64_t> at = ref ? objectAt(*ref) : std::nullopt;
        if (!at) return false;
        if ((static_cast<unsigned char>(bytes[*at]) & 0xF0) != 0x50) continue;
        std::uint64_t text = 0;
        const std::optional<std::uint64_t> length = countAt(*at, text);
        if (!length || text > trailer || *length > trailer - text) return false;
        for (std::uint64_t k = 0; k < *length; ++k) {
            const auto c = static_cast<unsigned char>(bytes[static_cast<std::size_t>(text + k)]);
            if (c == 0 || c >= 0x80) return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::string> encodeStringArrayPlist(const std::vector<std::string>& strings) {
    PlistPtr array(plist_new_array());
    if (!array) return std::nullopt;
    for (const std::string& text : strings) {
        if (text.find('\0') != std::string::npos) return std::nullopt;
        const std::string unicode = isValidUtf8(text) ? text : encodeUtf8(decodeUtf8(text));
        plist_t item = plist_new_string(unicode.c_str());
        if (item == nullptr) return std::nullopt;
        plist_array_append_item(array.get(), item);  // the array owns the item from here on
    }
    char* raw = nullptr;
    std::uint32_t length = 0;
    plist_to_bin(array.get(), &raw, &length);
    const std::unique_ptr<char, BinFree> bytes(raw);
    if (!bytes || length == 0) return std::nullopt;
    return std::string(bytes.get(), length);
}

StringArrayPlist decodeStringArrayPlist(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
        return notAStringArray();
    }
    if (bytes.starts_with("bplist00") && !binaryEntriesCarriable(bytes)) return notAStringArray();
    plist_t raw = nullptr;
    plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &raw);
    const PlistPtr root(raw);
    if (!root || plist_get_node_type(root.get()) != PLIST_ARRAY) return notAStringArray();

    StringArrayPlist out;
    const std::uint32_t count = plist_array_get_size(root.get());
    if (count > kMaxStringArrayEntries) return notAStringArray();
    out.strings.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        plist_t item = plist_array_get_item(root.get(), i);
        if (item == nullptr || plist_get_node_type(item) != PLIST_STRING) return notAStringArray();
        // Read with its length: a stored string may hold NUL characters, on which the copying
        // accessor of the library aborts the process.
        std::uint64_t length = 0;
        const char* text = plist_get_string_ptr(item, &length);
        if (text == nullptr) return notAStringArray();
        const std::string_view entry(text, static_cast<std::size_t>(length));
        // What the writer could not put back as it is (a NUL, bytes that are not UTF-8).
        if (entry.find('\0') != std::string_view::npos || !isValidUtf8(entry)) {
            return notAStringArray();
        }
        out.strings.emplace_back(entry);
    }
    out.ok = true;
    return out;
}

}  // namespace platform
