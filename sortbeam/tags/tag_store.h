#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sortbeam {

// The extended attribute that holds a file's Finder tags. Linux keeps user metadata in the
// "user." namespace, which is also where file-copy tools carry this attribute to and from macOS.
inline constexpr std::string_view kTagAttribute = "user.com.apple.metadata:_kMDItemUserTags";

// The tag entries of one file, read once; every change writes the whole list back. Entries
// already on the file are kept exactly as stored. A final symbolic link is followed.
class FileTags {
   public:
    // The file's tags; an empty list when it carries no tag attribute. nullopt when the
    // attribute cannot be read, or holds anything but a list of strings that can be written
    // back exactly as they are: changing such a file would lose tags.
    [[nodiscard]] static std::optional<FileTags> read(const std::string& path);

    // The names in stored order, without colour parts.
    [[nodiscard]] std::vector<std::string> names() const;

    // Appends the entry "tagName\n<tagColor>" unless a tag of that name is already there (then
    // nothing is written). True when the tag was present or the attribute was written; a failed
    // write leaves the list as it was.
    [[nodiscard]] bool add(const std::string& tagName, int tagColor);

    // Drops every entry named `tagName` and writes the rest back. True when the file has no tag
    // attribute (nothing is created) or the attribute was written.
    [[nodiscard]] bool remove(const std::string& tagName);

   private:
    explicit FileTags(std::string path) : path_(std::move(path)) {}
    std::string path_;
    std::vector<std::string> entries_;
    bool stored_ = false;  // the file carries the attribute
};

// The names of the file's tags in stored order, without colour parts; empty when the file has
// no tags or they cannot be read.
[[nodiscard]] std::vector<std::string> getFinderTags(const std::string& path);

// FileTags::add on the file's tags as read now; false, with nothing written, when they cannot
// be read.
[[nodiscard]] bool setFinderTag(const std::string& path, const std::string& tagName, int tagColor);

// FileTags::remove on the file's tags as read now; false, with nothing written, when they
// cannot be read.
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
