#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

enum class XattrStatus {
    Present,     // the value is in `bytes` (possibly empty)
    Absent,      // the file exists and carries no attribute of that name
    Unreadable,  // the file or its attributes cannot be examined
};

struct XattrValue {
    XattrStatus status = XattrStatus::Unreadable;
    std::string bytes;
};

// The raw value of extended attribute `name` on `file`; a final symbolic link is followed.
[[nodiscard]] XattrValue readXattr(const std::filesystem::path& file, std::string_view name);

// Creates or replaces the attribute with exactly `value` in one call, so a reader sees either
// the old value or the new one; false when it was not written (the old value stays).
[[nodiscard]] bool writeXattr(const std::filesystem::path& file, std::string_view name,
                              std::string_view value);

// True when the attribute is gone afterwards (removed, or there was none).
[[nodiscard]] bool removeXattr(const std::filesystem::path& file, std::string_view name);

}  // namespace platform
