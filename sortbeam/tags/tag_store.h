#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sortbeam {

// The extended attribute that holds a file's Finder tags. Linux keeps user metadata in the
// "user." namespace, which is also where file-copy tools carry this attribute to and from macOS.
inline constexpr std::string_view kTagAttribute = "user.com.apple.metadata:_kMDItemUserTags";

// The names of the file's tags in stored order, without colour parts; empty when the file has
// no tags or they cannot be read. A final symbolic link is followed.
[[nodiscard]] std::vector<std::string> getFinderTags(const std::string& path);

// Appends the entry "tagName\n<tagColor>" unless a tag of that name is already there (then
// nothing is written). Entries already on the file are kept exactly as stored. True when the tag
// was present or the attribute was written.
[[nodiscard]] bool setFinderTag(const std::string& path, const std::string& tagName, int tagColor);

// Drops every entry named `tagName` and writes the rest back exactly as stored. True when the
// file has no tag attribute (nothing is created) or the attribute was written.
[[nodiscard]] bool removeFinderTag(const std::string& path, const std::string& tagName);

// "gray" 1, "green" 2, "purple" 3, "blue" 4, "yellow" 5, "red" 6, "orange" 7, in any letter
// case; 0 for every other text.
[[nodiscard]] int colorNameToId(std::string_view name);

// The stored tag entries of an attribute value; nullopt when the value is not a property list
// holding an array of strings.
[[nodiscard]] std::optional<std::vector<std::string>> decodeTagEntries(std::string_view value);

// The name part of a stored entry: the text before its first line feed, or the whole entry
// when other software wrote it without a colour part.
[[nodiscard]] std::string_view tagNameOfEntry(std::string_view entry);

}  // namespace sortbeam
