#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {
// Compact JSON text of `value`. Strings that are not valid UTF-8 (file names on Linux can be
// any bytes) are written with U+FFFD in place of the bad bytes instead of failing.
[[nodiscard]] std::string compactJson(const nlohmann::json& value);

// Writes `text` and one line feed to standard output, as one write where the system allows;
// false when it could not. Allocates nothing.
bool printLine(std::string_view text);
}  // namespace platform
