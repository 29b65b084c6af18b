#include "sortbeam/tags/tag_store.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/plist.h"
#include "platform/text.h"
#include "platform/text_normalize.h"
#include "platform/xattr.h"

namespace sortbeam {
namespace {

enum class Outcome { List, NoList, Failure };

struct StoredTags {
    Outcome outcome = Outcome::Failure;
    std::vector<std::string> entries;
};

StoredTags readStoredTags(const std::string& path) {
    StoredTags out;
    platform::XattrValue value = platform::readXattr(path, kTagAttribute);
    if (value.status == platform::XattrStatus::Absent) {
        out.outcome = Outcome::NoList;
        return out;
    }
    if (value.status != platform::XattrStatus::Present) return out;
    // A value that is no list of strings cannot be examined; it is not the same as no tags.
    std::optional<std::vector<std::string>> entries = decodeTagEntries(value.bytes);
    if (!entries) return out;
    out.outcome = Outcome::List;
    out.entries = std::move(*entries);
    return out;
}

bool hasName(std::string_view entry, std::string_view name) {
    return platform::canonicallyEqual(tagNameOfEntry(entry), name);
}

bool writeEntries(const std::string& path, const std::vector<std::string>& entries) {
    const std::optional<std::string> bytes = platform::encodeStringArrayPlist(entries);
    return bytes && platform::writeXattr(path, kTagAttribute, *bytes);
}

}  // namespace

std::optional<std::vector<std::string>> decodeTagEntries(std::string_view value) {
    platform::StringArrayPlist decoded = platform::decodeStringArrayPlist(value);
    if (!decoded.ok) return std::nullopt;
    return std::move(decoded.strings);
}

std::string_view tagNameOfEntry(std::string_view entry) {
    return entry.substr(0, entry.find('\n'));
}

std::vector<std::string> getFinderTags(const std::string& path) {
    std::vector<std::string> names;
    for (const std::string& entry : readStoredTags(path).entries) {
        names.emplace_back(tagNameOfEntry(entry));
    }
    return names;
}

bool setFinderTag(const std::string& path, const std::string& tagName, int tagColor) {
    // Unreadable tags count as none, so the write leaves only the new tag.
    std::vector<std::string> entries = readStoredTags(path).entries;
    if (std::any_of(entries.begin(), entries.end(),
                    [&](const std::string& entry) { return hasName(entry, tagName); })) {
        return true;
    }
    entries.push_back(tagName + "\n" + std::to_string(tagColor));
    return writeEntries(path, entries);
}

bool removeFinderTag(const std::string& path, const std::string& tagName) {
    StoredTags stored = readStoredTags(path);
    if (stored.outcome != Outcome::List) return true;
    std::erase_if(stored.entries,
                  [&](const std::string& entry) { return hasName(entry, tagName); });
    return writeEntries(path, stored.entries);
}

int colorNameToId(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, int>, 7> kColours = {{
        {"gray", 1},
        {"green", 2},
        {"purple", 3},
        {"blue", 4},
        {"yellow", 5},
        {"red", 6},
        {"orange", 7},
    }};
    const std::string lower = platform::lowerCase(name);
    for (const auto& [colourName, id] : kColours) {
        if (lower == colourName) return id;
    }
    return 0;
}

}  // namespace sortbeam
