#pragma once
#include <string>
#include <string_view>

namespace sortbeam {

// The terms every categoriser derives from the last component of a path.
struct PathTerms {
    std::string fileName;   // last path component, trailing slashes ignored
    std::string extension;  // text after the last dot of the file name; empty without a dot
    std::string baseName;   // file name without the extension and its dot
};

[[nodiscard]] PathTerms pathTerms(std::string_view path);

// Every "_" and then every "-" replaced by one space.
[[nodiscard]] std::string spacedName(std::string_view name);

// The name text of a file: its base name, spaced.
[[nodiscard]] std::string nameText(std::string_view path);

}  // namespace sortbeam
