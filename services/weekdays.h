// Weekdays, the days Monday to Friday, laid and counted in constant time: what spans in weekdays
// (calendar_span.h) and business days (business_days.h) both rest on. Standard library only.
//
// Failure: an operation that can fail returns std::optional and gives std::nullopt instead of a
// value; it never throws, never shows anything and never changes its arguments.
#pragma once

#include <cstdint>
#include <optional>

#include "date_value.h"

namespace tessavel {

// The Nth day Monday to Friday after the day of `value` (before it, for a negative N); the day
// itself for 0. Fails outside the range or for a count not whole.
std::optional<DateValue> AddWeekdays(DateValue value, double weekdays);

// The days Monday to Friday after the earlier of the two days, up to and including the later:
// Friday to Saturday is 0, Friday to the next Monday 1, Sunday 12/13/2026 to Friday 12/25/2026
// 10. Counted in constant time; the order of the arguments does not matter.
std::int64_t WeekdaysBetween(DateValue first, DateValue second);

}  // namespace tessavel
