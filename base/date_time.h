#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

/// A duration in ticks of 100 ns. Integral `std::chrono` durations convert to it implicitly.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

inline double TotalSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}
inline double TotalMilliseconds(TimeSpan span) {
    return std::chrono::duration<double, std::milli>(span).count();
}
/// Saturates; NaN gives zero.
TimeSpan FromSeconds(double seconds);
/// "-1.02:03:04.5000000": the days and the fraction only when there are any.
std::string ToString(TimeSpan span);

/// How a date's author meant it. It only travels with the date: the ticks of a local one are UTC too.
enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

/// A UTC instant, in ticks since 0001-01-01. Arithmetic saturates, since peers can send any tick count.
class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    struct Calendar {
        int Year = 1;
        int Month = 1;
        int Day = 1;
        int Hour = 0;
        int Minute = 0;
        int Second = 0;
    };

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Utc)
        : _ticks(ticks), _kind(kind) {}

    static DateTime FromCalendar(const Calendar& calendar);
    /// Reads "2024-03-09", optionally followed by "T08:15:00", a fraction, and "Z" or an offset.
    static std::optional<DateTime> ParseIso(std::string_view text);

    constexpr std::int64_t Ticks() const { return _ticks; }
    /// Kept by arithmetic, ignored by comparisons.
    constexpr DateTimeKind Kind() const { return _kind; }
    constexpr bool IsValid() const { return _ticks >= 0 && _ticks <= kMaxTicks; }

    // These take an invalid date for the nearest valid one.
    Calendar ToCalendar() const;
    /// Midnight of the same day.
    DateTime Date() const;
    /// "2024-03-09T08:15:00.0000000Z", without the "Z" when the kind is unspecified.
    std::string ToIso() const;
    /// "2024-03-09"
    std::string ToIsoDate() const;
    /// "03/09/2024 08:15:00"
    std::string ToString() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const;
    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
};

}  // namespace Base
