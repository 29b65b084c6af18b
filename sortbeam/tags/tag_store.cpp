/*
 * Reads and rewrites the extended attribute that holds a file's tag list, a property list of
 * strings each shaped "name\ncolour". FileTags::read loads the entries once, and add and remove
 * change that list and write all of it back, so that entries_ matches the file after every call,
 * whether the write worked or not. Each free function does one fresh read and then at most one
 * change. Names are compared by canonical Unicode equivalence of their name parts.
 */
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

// Only the name part is compared, so both "plain" and "plain\n3" match "plain"; the tests expect
// composed and decomposed forms of an accented name to match and "Work" and "work" not to.
bool hasName(std::string_view entry, std::string_view name) {
    return platform::canonicallyEqual(tagNameOfEntry(entry), name);
}

bool writeEntries(const std::string& path, const std::vector<std::string>& entries) {
    // When the list cannot be encoded, nothing is written and the result is false; the tests use a
    // name with an embedded NUL for this.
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
    // find gives npos when there is no line feed, and substr then keeps the whole entry;
    // "Mid\n2\nextra" yields "Mid".
    return entry.substr(0, entry.find('\n'));
}

std::optional<FileTags> FileTags::read(const std::string& path) {
    const platform::XattrValue value = platform::readXattr(path, kTagAttribute);
    FileTags tags(path);
    if (value.status == platform::XattrStatus::Absent) return tags;
    // A value that cannot be read now, or that is no list this store can write back as it is,
    // is not the same as no tags: writing over it would lose the user's tags.
    if (value.status != platform::XattrStatus::Present) return std::nullopt;
    std::optional<std::vector<std::string>> entries = decodeTagEntries(value.bytes);
    if (!entries) return std::nullopt;
    tags.stored_ = true;
    tags.entries_ = std::move(*entries);
    return tags;
}

std::vector<std::string> FileTags::names() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const std::string& entry : entries_) names.emplace_back(tagNameOfEntry(entry));
    return names;
}

bool FileTags::add(const std::string& tagName, int tagColor) {
    // A name already present, even with another colour or stored more than once, counts as success
    // and nothing is written.
    if (std::any_of(entries_.begin(), entries_.end(),
                    [&](const std::string& entry) { return hasName(entry, tagName); })) {
        return true;
    }
    entries_.push_back(tagName + "\n" + std::to_string(tagColor));
    if (writeEntries(path_, entries_)) {
        stored_ = true;
        return true;
    }
    // The file keeps what it had, so later changes must not carry the failed tag along.
    entries_.pop_back();
    return false;
}

bool FileTags::remove(const std::string& tagName) {
    // No attribute means no entries, so there is nothing to drop and no empty attribute is
    // created.
    if (!stored_) return true;
    // Filters a copy and writes it before adopting it, so a failed write leaves entries_ matching
    // the file; the list is written even when nothing matched.
    std::vector<std::string> kept = entries_;
    std::erase_if(kept, [&](const std::string& entry) { return hasName(entry, tagName); });
    if (!writeEntries(path_, kept)) return false;
    entries_ = std::move(kept);
    return true;
}

std::vector<std::string> getFinderTags(const std::string& path) {
    const std::optional<FileTags> tags = FileTags::read(path);
    return tags ? tags->names() : std::vector<std::string>{};
}

bool setFinderTag(const std::string& path, const std::string& tagName, int tagColor) {
    std::optional<FileTags> tags = FileTags::read(path);
    return tags && tags->add(tagName, tagColor);
}

bool removeFinderTag(const std::string& path, const std::string& tagName) {
    std::optional<FileTags> tags = FileTags::read(path);
    return tags && tags->remove(tagName);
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
    // Only whole words match after lowering, so "grey", " red" and "red " give 0.
    const std::string lower = platform::lowerCase(name);
    for (const auto& [colourName, id] : kColours) {
        if (lower == colourName) return id;
    }
    return 0;
}

}  // namespace sortbeam
