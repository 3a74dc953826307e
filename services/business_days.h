// Business days: the days Monday to Friday that are no public holiday of a region
// (public_holidays.h), a day of two holidays one day. Standard library only.
//
// Failure: an operation that can fail returns std::optional and gives std::nullopt instead of a
// value; it never throws, never shows anything and never changes its arguments.
//
// With the United States' holidays, from Sunday 12/13/2026:
//   AddBusinessDays(12/13/2026, 10) = Monday 12/28/2026   (Christmas Day, Friday 12/25, skipped)
//   AddBusinessDays(12/28/2026, -10) = Friday 12/11/2026
//   BusinessDaysBetween(12/01/2026, 12/31/2026) = 21       (22 weekdays after 12/01, less one)
// Before a region's first year its holidays are not known, and business days are the weekdays.
#pragma once

#include <cstdint>
#include <optional>

#include "date_value.h"
#include "region.h"

namespace tessavel {

// The Nth business day after the day of `value` (before it, for a negative N); the day itself
// for 0. Fails outside the range or for a count not whole. Its cost grows with the years that the
// count covers, not with the days.
std::optional<DateValue> AddBusinessDays(DateValue value, double count, Region region);

// The business days after the earlier of the two days, up to and including the later, as
// WeekdaysBetween counts weekdays; the order of the arguments does not matter.
std::int64_t BusinessDaysBetween(DateValue first, DateValue second, Region region);

// Whether the day of `value` is a business day: a weekday, and no holiday of `region` where one
// is given.
bool IsBusinessDay(DateValue value, std::optional<Region> region);

}  // namespace tessavel
