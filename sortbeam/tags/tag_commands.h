#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace sortbeam {

// The tag commands. Each returns its result object and never fails in any other way.
[[nodiscard]] nlohmann::json applyTag(const std::string& path, const std::string& category);
[[nodiscard]] nlohmann::json removeTag(const std::string& path, const std::string& category);
[[nodiscard]] nlohmann::json applyCustomTag(const std::string& path, const std::string& tagName,
                                            const std::string& colorName);

}  // namespace sortbeam
