#pragma once

#include <fmt/format.h>

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vusk {

/// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    std::int64_t ticks = 0;

    /// Clamped to the length of the calendar; NaN is zero.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromMinutes(hours * 60); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }

    /// The components of "d h m s"; all are negative in a negative span.
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

    auto operator<=>(const TimeSpan&) const = default;
    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
};

enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };

/// A wall-clock reading in ticks since 0001-01-01, which is also its default. Comparing and
/// subtracting look at the reading alone, whatever its kind; arithmetic stops at the years 1 and
/// 9999.
class DateTime {
public:
    DateTime() = default;

    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Utc);
    static DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static DateTime UnixEpoch() { return Utc(1970, 1, 1); }
    static DateTime Max();
    /// Reads ISO 8601: a date, optionally a time with a fraction, optionally "Z" or an offset.
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }
    std::int64_t UnixSeconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    /// 0 is Sunday.
    int DayOfWeek() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::TicksPerDay}; }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// The same reading, called something else.
    DateTime WithKind(DateTimeKind newKind) const { return FromTicks(ticks, newKind); }
    /// The same moment. A value without a zone is taken for UTC.
    DateTime ToUtc() const;
    DateTime ToLocal(TimeSpan utcOffset) const;

    /// The stored form, such as "2024-05-01T12:30:00.25Z".
    std::string ToString() const;
    /// With `strftime` conversions such as "%d.%m.%Y", in English.
    std::string Format(const char* pattern) const;

    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.ticks}; }
    TimeSpan operator-(const DateTime& other) const { return {ticks - other.ticks}; }

private:
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    std::int16_t offsetMinutes = 0;  // Of a local value; otherwise 0.
};

}  // namespace vusk

template <>
struct fmt::formatter<vusk::DateTime> : formatter<std::string_view> {
    auto format(const vusk::DateTime& value, format_context& context) const {
        return formatter<std::string_view>::format(value.ToString(), context);
    }
};
