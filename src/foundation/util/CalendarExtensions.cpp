/*
 * Does calendar sums on whole days and cuts readings down to a multiple of a tick count.
 */
#include "foundation/util/CalendarExtensions.h"

namespace vusk::VuskExtensions {
namespace {

constexpr int DaysPerWeek = 7;

// A week is numbered by the day of the year on which its Sunday falls. If January 1 is a
// Wednesday, its Sunday is day 5, giving week 1; Monday the 6th has Sunday on day 12, giving week
// 2.
int WeekOfYear(DateTime date) {
    const int daysSinceMonday = (date.DayOfWeek() + DaysPerWeek - 1) % DaysPerWeek;
    const int sundayOfWeek = date.DayOfYear() - daysSinceMonday + DaysPerWeek - 1;
    return (sundayOfWeek - 1) / DaysPerWeek + 1;
}

DateTime Truncate(DateTime date, std::int64_t resolutionTicks) {
    return date - TimeSpan{date.Ticks() % resolutionTicks};
}

}  // namespace

bool IsSameWeek(DateTime date1, DateTime date2) {
    return WeekOfYear(date1) == WeekOfYear(date2);
}

// Adding a week before the remainder keeps the step from going negative: from Friday (5) to Monday
// (1) it is 3 days.
DateTime GetNextWeekday(DateTime start, int day) {
    return start.AddDays((day - start.DayOfWeek() + DaysPerWeek) % DaysPerWeek);
}

DateTime TruncateToSecond(DateTime date) {
    return Truncate(date, TimeSpan::TicksPerSecond);
}

DateTime TruncateToTenthSecond(DateTime date) {
    return Truncate(date, TimeSpan::TicksPerSecond / 10);
}

DateTime TruncateToMillisecond(DateTime date) {
    return Truncate(date, TimeSpan::TicksPerSecond / 1000);
}

}  // namespace vusk::VuskExtensions
