/*
 * Formats the date and the time of day as digits, from the system clock or from a settable one.
 * The system clock is read anew for each text, so a date and a time fetched around midnight can
 * belong to different days.
 */
#include "engine/LocalTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

std::tm localNow(int& millis) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    millis = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

}  // namespace

std::string SystemClock::dateText() const {
    int ms = 0;
    const std::tm tm = localNow(ms);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return buf;
}

std::string SystemClock::timeText() const {
    int ms = 0;
    const std::tm tm = localNow(ms);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d%02d%02d_%03d", tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
    return buf;
}

std::string FixedClock::timeText() const {
    if (!elapsed_)
        return time_;
    // Noon plus the elapsed milliseconds: 3661.5 seconds give 46861500, printed as 130101_500.
    // Past midnight the time wraps, while the date stays as set.
    const auto ms = static_cast<long long>(elapsed_() * 1000.0) + 12LL * 3600 * 1000;
    const long long inDay = ms % (24LL * 3600 * 1000);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02lld%02lld%02lld_%03lld", inDay / 3600000, inDay / 60000 % 60,
                  inDay / 1000 % 60, inDay % 1000);
    return buf;
}

}  // namespace engine
