#pragma once
#include <chrono>

namespace platform {
// A wall-clock instant broken down in the system's local time zone.
struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31
    int hour = 0;   // 0 to 23
    int minute = 0;
    int second = 0;
};

// `instant` in the local time zone; safe to call from several threads at once.
[[nodiscard]] LocalDateTime localDateTime(std::chrono::system_clock::time_point instant);
}  // namespace platform
