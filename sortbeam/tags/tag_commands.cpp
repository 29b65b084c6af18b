/*
 * Turns tag requests into JSON results. applyTag and removeTag accept only a known category text
 * and use that category's raw value as the tag name. applyCustomTag takes any tag name and a color
 * name. Each result reports the written flag as success.
 */
#include "sortbeam/tags/tag_commands.h"

#include <optional>

#include "sortbeam/categorise/category.h"
#include "sortbeam/tags/tag_store.h"

namespace sortbeam {
namespace {

// The error result carries no path, unlike the success results.
nlohmann::json invalidCategory(const std::string& category) {
    return {{"success", false}, {"error", "Invalid category: " + category}};
}

}  // namespace

nlohmann::json applyTag(const std::string& path, const std::string& category) {
    const std::optional<FileCategory> found = categoryFromRawValue(category);
    if (!found) return invalidCategory(category);
    const std::string tag(rawValue(*found));
    const bool written = setFinderTag(path, tag, tagColor(*found));
    return {{"success", written}, {"path", path}, {"tag", tag}, {"category", category}};
}

// Unlike applyTag, the result leaves out the category.
nlohmann::json removeTag(const std::string& path, const std::string& category) {
    const std::optional<FileCategory> found = categoryFromRawValue(category);
    if (!found) return invalidCategory(category);
    const std::string tag(rawValue(*found));
    const bool written = removeFinderTag(path, tag);
    return {{"success", written}, {"path", path}, {"tag", tag}};
}

// The tag name is used as given, with no category lookup, and the color name is turned into an id
// by colorNameToId.
nlohmann::json applyCustomTag(const std::string& path, const std::string& tagName,
                              const std::string& colorName) {
    const bool written = setFinderTag(path, tagName, colorNameToId(colorName));
    return {{"success", written}, {"path", path}, {"tag", tagName}, {"color", colorName}};
}

}  // namespace sortbeam
