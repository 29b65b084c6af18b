#pragma once
#include <string>
#include <string_view>
#include <vector>

// Unicode text services that only the screenshot namer needs.
namespace platform {

// The user-perceived characters (extended grapheme clusters) of `text`, in order, as UTF-8.
// Bytes that are not valid UTF-8 are read as U+FFFD.
[[nodiscard]] std::vector<std::string> graphemeClusters(std::string_view text);

}  // namespace platform
