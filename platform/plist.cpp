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
    plist_t raw = nullptr;
    plist_from_memory(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &raw);
    const PlistPtr root(raw);
    if (!root || plist_get_node_type(root.get()) != PLIST_ARRAY) return notAStringArray();

    StringArrayPlist out;
    const std::uint32_t count = plist_array_get_size(root.get());
    out.strings.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        plist_t item = plist_array_get_item(root.get(), i);
        if (item == nullptr || plist_get_node_type(item) != PLIST_STRING) return notAStringArray();
        // Read with its length: a stored string may hold NUL characters, on which the copying
        // accessor of the library aborts the process.
        std::uint64_t length = 0;
        const char* text = plist_get_string_ptr(item, &length);
        if (text == nullptr) return notAStringArray();
        out.strings.emplace_back(text, static_cast<std::size_t>(length));
    }
    out.ok = true;
    return out;
}

}  // namespace platform
