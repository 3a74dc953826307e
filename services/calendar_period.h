// The calendar between two dates, in years, months and days.
//
// Failure: an operation that can fail returns std::optional and gives std::nullopt instead of a
// value; it never throws, never shows anything and never changes its arguments. The others
// never fail, whatever text or value they are given.
//
// The calendar between two dates (PeriodBetween), as an ISO calendar difference counts it: from
// the earlier date, whole months are counted only where the same day of the month is reached
// (12 months make a year), then the days that remain. A month end has no later day to reach, so
//   01/31/2024 to 02/29/2024 = 29 days               (02/31 does not exist)
//   01/31/2024 to 03/01/2024 = 1 month and 1 day     (a month on from 01/31 is 02/29, then a day)
//   02/29/2024 to 02/28/2025 = 11 months and 30 days (02/29/2025 does not exist)
//   02/29/2024 to 03/01/2025 = 1 year and 1 day      (a year on from 02/29 is 02/28, then a day)
//
#pragma once

#include <optional>

#include "date_value.h"

namespace tessavel {

// Years, months and days from the date of `earlier` to the date of `later` (see the calendar
// between two dates above); the times of day are dropped. Fails when either date lies outside
// the range or the later is before the earlier. PeriodBetween(12/01/1997, 01/02/1999) = 1 year,
// 1 month, 1 day.
struct CalendarPeriod {
  int years = 0;
  int months = 0;  // 0-11
  int days = 0;    // 0-30
  friend bool operator==(const CalendarPeriod&, const CalendarPeriod&) = default;
};
std::optional<CalendarPeriod> PeriodBetween(DateValue earlier, DateValue later);

}  // namespace tessavel
