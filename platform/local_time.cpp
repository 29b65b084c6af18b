#include "platform/local_time.h"

#include <time.h>

namespace platform {

LocalDateTime localDateTime(std::chrono::system_clock::time_point instant) {
    const time_t seconds = std::chrono::system_clock::to_time_t(instant);
    struct tm parts {};
    LocalDateTime out;
    // localtime_r, unlike localtime, shares no buffer between the worker threads that call it.
    if (::localtime_r(&seconds, &parts) == nullptr) return out;
    out.year = parts.tm_year + 1900;
    out.month = parts.tm_mon + 1;
    out.day = parts.tm_mday;
    out.hour = parts.tm_hour;
    out.minute = parts.tm_min;
    out.second = parts.tm_sec;
    return out;
}

}  // namespace platform
