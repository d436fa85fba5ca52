/*
 * Does calendar arithmetic on a count of 100 ns ticks, and reads and writes it as ISO 8601 text.
 * FromTicks and operator+ keep a reading between 0 and MaxTicks, and DayOf hands the day to the
 * date library for the calendar fields. Parse pulls its fields through an IsoReader, which notes
 * errors on the way and gives its verdict at the end. A local value holds its own clock reading
 * plus offsetMinutes, which ToUtc subtracts.
 */
#include "platform/base/DateTime.h"

#include <date/date.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Math.h"

namespace vusk {
namespace {

constexpr std::int64_t DaysBeforeUnixEpoch = 719'162;
constexpr std::int64_t UnixEpochTicks = DaysBeforeUnixEpoch * TimeSpan::TicksPerDay;
constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;  // The end of 9999.

date::sys_days DayOf(std::int64_t ticks) {
    // Day 719,162 since 0001-01-01 becomes day 0 of sys_days, which is 1970-01-01.
    return date::sys_days(date::days(ticks / TimeSpan::TicksPerDay - DaysBeforeUnixEpoch));
}

/// Takes the fields of an ISO 8601 text off its front.
class IsoReader {
public:
    explicit IsoReader(std::string_view text) : rest(text) {}

    bool IsCompleteAndValid() const { return isValid && rest.empty(); }

    bool Skip(char expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(1);
        return true;
    }

    // A missing digit counts as 0 and clears isValid, which is never set again, so callers can
    // read on and check once at the end.
    int Number(int digits, int most) {
        int value = 0;
        for (int i = 0; i < digits; ++i) value = value * 10 + Digit();
        isValid = isValid && value <= most;
        return value;
    }

    int NumberAfter(char separator, int most) {
        isValid = Skip(separator) && isValid;
        return Number(2, most);
    }

    /// Digits finer than a tick are dropped.
    std::int64_t FractionTicks() {
        std::int64_t ticks = 0;
        std::int64_t unit = TimeSpan::TicksPerSecond;
        // At least one digit must follow the point. "25" gives 2 * 1,000,000 + 5 * 100,000 =
        // 2,500,000 ticks; from the eighth digit on, unit is 0.
        do {
            unit /= 10;
            ticks += Digit() * unit;
        } while (AtDigit());
        return ticks;
    }

private:
    bool AtDigit() const { return !rest.empty() && rest[0] >= '0' && rest[0] <= '9'; }

    int Digit() {
        if (!AtDigit()) {
            isValid = false;
            return 0;
        }
        const int digit = rest[0] - '0';
        rest.remove_prefix(1);
        return digit;
    }

    std::string_view rest;
    bool isValid = true;
};

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const auto ticks = Math::Truncate<std::int64_t>(std::nearbyint(seconds * TicksPerSecond));
    // Truncate can return the lowest int64, which has no positive counterpart for operator- to
    // negate to; the clamp rules it out.
    return {std::clamp(ticks, -MaxTicks, MaxTicks)};
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    DateTime result;
    result.ticks = std::clamp<std::int64_t>(ticks, 0, MaxTicks);
    result.kind = kind;
    return result;
}

DateTime DateTime::Utc(int year, int month, int day, int hour, int minute, int second) {
    const auto days = date::sys_days(date::year(year) / month / day).time_since_epoch().count();
    // The time fields are simply summed, so hour 25 lands at 01:00 of the next day.
    return FromTicks(UnixEpochTicks + days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                     minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond);
}

DateTime DateTime::Max() {
    return FromTicks(MaxTicks, DateTimeKind::Unspecified);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    IsoReader reader(text);
    const int year = reader.Number(4, 9999);
    const int month = reader.NumberAfter('-', 12);
    const int day = reader.NumberAfter('-', 31);
    // Turns away dates such as 30 February before Utc computes with them. Year 0 lies before the
    // first tick.
    if (year == 0 || !(date::year(year) / month / day).ok()) return std::nullopt;

    DateTime result = Utc(year, month, day).WithKind(DateTimeKind::Unspecified);
    if (reader.Skip('T') || reader.Skip(' ')) {
        result.ticks += reader.Number(2, 23) * TimeSpan::TicksPerHour;
        result.ticks += reader.NumberAfter(':', 59) * TimeSpan::TicksPerMinute;
        if (reader.Skip(':')) result.ticks += reader.Number(2, 59) * TimeSpan::TicksPerSecond;
        if (reader.Skip('.')) result.ticks += reader.FractionTicks();
    }

    if (reader.Skip('Z')) {
        result.kind = DateTimeKind::Utc;
    } else if (const bool isWest = reader.Skip('-'); isWest || reader.Skip('+')) {
        const int hours = reader.Number(2, 14);
        const int minutes = hours * 60 + reader.NumberAfter(':', 59);
        result.kind = DateTimeKind::Local;
        // The ticks keep the clock time as written: 12:30 with "+02:00" stores 12:30 and 120, from
        // which ToUtc makes 10:30.
        result.offsetMinutes = static_cast<std::int16_t>(isWest ? -minutes : minutes);
    }
    return reader.IsCompleteAndValid() ? std::optional(result) : std::nullopt;
}

std::int64_t DateTime::UnixSeconds() const {
    // Both sides are cut to seconds before subtracting, so moments before 1970 round down: half a
    // second before the epoch gives -1, not 0.
    return ToUtc().ticks / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

int DateTime::Year() const {
    return static_cast<int>(date::year_month_day(DayOf(ticks)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(date::year_month_day(DayOf(ticks)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(date::year_month_day(DayOf(ticks)).day()));
}

int DateTime::DayOfYear() const {
    return (*this - Utc(Year(), 1, 1)).Days() + 1;
}

int DateTime::DayOfWeek() const {
    return static_cast<int>(date::weekday(DayOf(ticks)).c_encoding());
}

DateTime DateTime::ToUtc() const {
    // The offset is 0 unless the value is local, so other readings stay as they are and only
    // become Utc.
    return FromTicks(ticks - offsetMinutes * TimeSpan::TicksPerMinute);
}

DateTime DateTime::ToLocal(TimeSpan utcOffset) const {
    DateTime result = (ToUtc() + utcOffset).WithKind(DateTimeKind::Local);
    // Set last, because WithKind builds a new value whose offset is 0.
    result.offsetMinutes = static_cast<std::int16_t>(utcOffset.ticks / TimeSpan::TicksPerMinute);
    return result;
}

std::string DateTime::ToString() const {
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(),
                                   Hour(), Minute(), Second());
    if (const auto fraction = ticks % TimeSpan::TicksPerSecond) {
        text += fmt::format(".{:07}", fraction);
        // The fraction is not 0 here, so the erase stops at a digit behind the point: ".2500000"
        // becomes ".25".
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (kind == DateTimeKind::Utc) text += 'Z';
    if (kind == DateTimeKind::Local) {
        const int minutes = std::abs(offsetMinutes);
        // The sign comes from the whole offset, since -30 minutes has 0 hours and must still read
        // "-00:30".
        text +=
            fmt::format("{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+', minutes / 60, minutes % 60);
    }
    return text;
}

std::string DateTime::Format(const char* pattern) const {
    // Cut to whole seconds, because the date library prints decimals in %S for a finer duration.
    const std::chrono::seconds timeOfDay(TimeOfDay().ticks / TimeSpan::TicksPerSecond);
    return date::format(std::locale::classic(), pattern, DayOf(ticks) + timeOfDay);
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime result = *this;
    // Clamping the span instead of the sum keeps the addition itself from overflowing. Kind and
    // offset carry over from the copy.
    result.ticks = ticks + std::clamp(span.ticks, -ticks, MaxTicks - ticks);
    return result;
}

}  // namespace vusk
