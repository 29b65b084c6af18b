#pragma once
#include <nlohmann/json.hpp>
#include <string>

namespace platform {
// Compact JSON text of `value`. Strings that are not valid UTF-8 (file names on Linux can be
// any bytes) are written with U+FFFD in place of the bad bytes instead of failing.
[[nodiscard]] std::string compactJson(const nlohmann::json& value);

// Writes `text` and one line feed to standard output in one write; false when it could not.
bool printLine(const std::string& text);
}  // namespace platform
