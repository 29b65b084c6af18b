// Any bytes found in the tag attribute decode to tag entries or to "not a tag list", never a
// crash; whatever is read as entries can be written back and reads the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/plist.h"
#include "platform/text.h"
#include "sortbeam/tags/tag_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<std::vector<std::string>> entries = sortbeam::decodeTagEntries(bytes);
    if (!entries) return 0;
    for (const std::string& entry : *entries) {
        const std::string_view name = sortbeam::tagNameOfEntry(entry);
        if (name.size() > entry.size()) std::abort();
    }

    const bool clean = std::all_of(entries->begin(), entries->end(), [](const std::string& entry) {
        return platform::isValidUtf8(entry) && entry.find('\0') == std::string::npos;
    });
    if (!clean) std::abort();
    const std::optional<std::string> rewritten = platform::encodeStringArrayPlist(*entries);
    if (!rewritten) std::abort();
    const std::optional<std::vector<std::string>> back = sortbeam::decodeTagEntries(*rewritten);
    if (!back || *back != *entries) std::abort();
    return 0;
}
