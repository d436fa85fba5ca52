#pragma once

#include "platform/base/DateTime.h"

/// Calendar rules. They look at the readings as given, whatever their kind.
namespace vusk::VuskExtensions {

/// Whole days between the two dates; negative when `newTime` is on an earlier one.
inline int CalendarDaysPassed(DateTime baseTime, DateTime newTime) {
    return (newTime.Date() - baseTime.Date()).Days();
}

inline bool IsNewDay(DateTime baseTime, DateTime newTime) {
    return CalendarDaysPassed(baseTime, newTime) > 0;
}

inline bool IsFollowingDay(DateTime baseTime, DateTime newTime) {
    return CalendarDaysPassed(baseTime, newTime) == 1;
}

/// Compares the week numbers alone, not the years. Weeks begin on Monday, week 1 on January 1.
bool IsSameWeek(DateTime date1, DateTime date2);

inline bool IsSet(DateTime date) {
    return date.Ticks() != 0;
}

/// `start` itself when it falls on that day; 0 is Sunday.
DateTime GetNextWeekday(DateTime start, int day);

DateTime TruncateToSecond(DateTime date);
DateTime TruncateToTenthSecond(DateTime date);
DateTime TruncateToMillisecond(DateTime date);

}  // namespace vusk::VuskExtensions
