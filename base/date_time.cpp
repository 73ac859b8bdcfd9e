/*
 * Converts between tick counts, calendar fields and text. Parsing runs a `DateScanner` over the
 * text, checks the fields and hands them to `FromCalendar`; printing goes the other way, through
 * `ToCalendar`. Reading a date out clamps it to the valid range first, whereas arithmetic
 * saturates only at the ends of the 64-bit count, so a sum may be an invalid date that still
 * prints.
 */
#include "base/date_time.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/numeric.h"

namespace Base {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

TimeSpan SinceFirstDay(DateTime time) {
    // Negative ticks read as the first instant and excessive ones as the last, which keeps the
    // year within 1 to 9999.
    return TimeSpan(std::clamp<std::int64_t>(time.Ticks(), 0, DateTime::kMaxTicks));
}

chrono::year_month_day DayOf(const DateTime::Calendar& calendar) {
    return chrono::year(calendar.Year) / calendar.Month / calendar.Day;
}

/// Takes the pieces of a date off the front of a text, and remembers whether any was malformed.
class DateScanner {
public:
    explicit DateScanner(std::string_view text) : _rest(text) {}

    bool Succeeded() const { return _valid && _rest.empty(); }

    bool Skip(char symbol) {
        if (!_rest.starts_with(symbol)) return false;
        _rest.remove_prefix(1);
        return true;
    }

    int Number(int digits, int max, char separator = 0) {
        // A mismatch only clears `_valid` and scanning goes on, so callers need to ask `Succeeded`
        // just once, at the end.
        if (separator != 0) _valid &= Skip(separator);
        int value = 0;
        for (int i = 0; i < digits; ++i) {
            _valid &= AtDigit();
            value = value * 10 + TakeDigit();
        }
        // There is no lower limit here: `ParseIso` itself turns down a zero year, month or day.
        _valid &= value <= max;
        return value;
    }

    TimeSpan Fraction() {
        TimeSpan fraction{};
        if (!Skip('.')) return fraction;
        // The first digit counts 1,000,000 ticks and the seventh a single one, so ".5" gives
        // 5,000,000. From the eighth digit on the unit is zero: digits are consumed but add
        // nothing.
        for (TimeSpan unit = chrono::milliseconds(100); AtDigit(); unit /= 10) fraction += unit * TakeDigit();
        return fraction;
    }

    /// None when the text names no zone.
    std::optional<TimeSpan> Offset() {
        if (Skip('Z')) return TimeSpan::zero();
        const bool ahead = Skip('+');
        if (!ahead && !Skip('-')) return std::nullopt;
        const chrono::hours hours(Number(2, 23));
        const TimeSpan offset = hours + chrono::minutes(Number(2, 59, ':'));
        return ahead ? offset : -offset;
    }

private:
    bool AtDigit() const { return !_rest.empty() && _rest.front() >= '0' && _rest.front() <= '9'; }

    int TakeDigit() {
        // Nothing is consumed on a mismatch, so scanning past the end of the text is harmless.
        if (!AtDigit()) return 0;
        const int digit = _rest.front() - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    std::string_view _rest;
    bool _valid = true;
};

}  // namespace

TimeSpan FromSeconds(double seconds) {
    // 1.5 seconds become 15,000,000 ticks; `Truncate` deals with NaN and with products that don't
    // fit.
    return TimeSpan(Truncate<std::int64_t>(seconds * TimeSpan::period::den));
}

std::string ToString(TimeSpan span) {
    // In unsigned ticks, so that the shortest span has a magnitude too.
    const bool negative = span.count() < 0;
    std::uint64_t ticks = negative ? 0 - static_cast<std::uint64_t>(span.count()) : span.count();
    constexpr std::uint64_t kPerSecond = TimeSpan::period::den;
    const std::uint64_t fraction = ticks % kPerSecond;
    ticks /= kPerSecond;
    // For example, 93,784 seconds: 93784 / 3600 is 26, which is 1 day and 2 hours, and 3 minutes
    // and 4 seconds remain.
    const std::uint64_t seconds = ticks % 60, minutes = ticks / 60 % 60, hours = ticks / 3600 % 24,
                        days = ticks / 86400;

    std::string text = negative ? "-" : "";
    if (days > 0) text += fmt::format("{}.", days);
    text += fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
    // The remainder is in ticks, so it needs its leading zeros: 5,000 ticks print as ".0005000".
    if (fraction > 0) text += fmt::format(".{:07}", fraction);
    return text;
}

DateTime DateTime::FromCalendar(const Calendar& calendar) {
    // The fields are not checked here; `ParseIso` does so before it calls.
    const TimeSpan days = chrono::sys_days(DayOf(calendar)) - kFirstDay;
    return DateTime(0, DateTimeKind::Utc) + days + chrono::hours(calendar.Hour) + chrono::minutes(calendar.Minute) +
           chrono::seconds(calendar.Second);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    DateScanner scanner(text);
    // Braces evaluate their items from left to right, which the scanner relies on; the arguments
    // of an ordinary call could be taken in another order.
    Calendar calendar{scanner.Number(4, 9999), scanner.Number(2, 12, '-'), scanner.Number(2, 31, '-')};
    TimeSpan fraction{};
    std::optional<TimeSpan> offset;
    if (scanner.Skip('T')) {
        calendar.Hour = scanner.Number(2, 23);
        calendar.Minute = scanner.Number(2, 59, ':');
        calendar.Second = scanner.Number(2, 59, ':');
        fraction = scanner.Fraction();
        offset = scanner.Offset();
    }
    // Text left over fails too. "2024-02-30" passes the scanner's limit of 31 and is caught by
    // `ok()`.
    if (!scanner.Succeeded() || calendar.Year < 1 || !DayOf(calendar).ok()) return std::nullopt;
    // An offset says how far the local clock is ahead of UTC, so it is subtracted: 08:15 at
    // "+02:00" is 06:15 UTC.
    const DateTime instant = FromCalendar(calendar) + fraction - offset.value_or(TimeSpan::zero());
    // Without a zone the digits are taken as they stand, and only the kind tells that none was
    // given.
    return DateTime(instant.Ticks(), offset ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

DateTime::Calendar DateTime::ToCalendar() const {
    const TimeSpan span = SinceFirstDay(*this);
    const auto days = chrono::floor<chrono::days>(span);
    const chrono::year_month_day day(kFirstDay + days);
    // Seconds since midnight, 0 to 86399: 29,700 splits into 8 hours and 15 minutes.
    const auto seconds = static_cast<int>(chrono::floor<chrono::seconds>(span - days).count());
    return {static_cast<int>(day.year()),
            static_cast<int>(static_cast<unsigned>(day.month())),
            static_cast<int>(static_cast<unsigned>(day.day())),
            seconds / 3600,
            seconds / 60 % 60,
            seconds % 60};
}

DateTime DateTime::Date() const {
    return DateTime(0, _kind) + chrono::floor<chrono::days>(SinceFirstDay(*this));
}

std::string DateTime::ToIso() const {
    const Calendar c = ToCalendar();
    // What is left after whole seconds, still in ticks, hence the seven digits below.
    const TimeSpan fraction = SinceFirstDay(*this) % chrono::seconds(1);
    return fmt::format("{}T{:02}:{:02}:{:02}.{:07}{}", ToIsoDate(), c.Hour, c.Minute, c.Second, fraction.count(),
                       _kind == DateTimeKind::Unspecified ? "" : "Z");
}

std::string DateTime::ToIsoDate() const {
    const Calendar c = ToCalendar();
    return fmt::format("{:04}-{:02}-{:02}", c.Year, c.Month, c.Day);
}

std::string DateTime::ToString() const {
    const Calendar c = ToCalendar();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", c.Month, c.Day, c.Year, c.Hour, c.Minute, c.Second);
}

DateTime DateTime::operator+(TimeSpan span) const {
    // The result may exceed `kMaxTicks`; `IsValid` tells.
    return DateTime(SaturatingAdd(_ticks, span.count()), _kind);
}

DateTime DateTime::operator-(TimeSpan span) const {
    return DateTime(SaturatingSubtract(_ticks, span.count()), _kind);
}

TimeSpan DateTime::operator-(DateTime other) const {
    return TimeSpan(SaturatingSubtract(_ticks, other._ticks));
}

}  // namespace Base
