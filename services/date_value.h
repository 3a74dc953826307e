// Dates and times held as DateValue, and the arithmetic on them. Standard library only.
//
// Failure: an operation that can fail returns std::optional and gives std::nullopt instead of a
// value; it never throws, never shows anything and never changes its arguments. The others
// never fail, whatever text or value they are given.
//
// DateValue
//   An OLE Automation date held in a double: the whole part counts days from 30 December 1899
//   (negative before it), the fraction is the time of day. Below zero the fraction still
//   counts forwards from midnight: -1.25 is 29 December 1899, 06:00, and -0.5 is the same
//   moment as 0.5 (30 December 1899, 12:00). Gregorian calendar, also before 1582.
//   Range: -657434 (01/01/0100) to 2958465 (12/31/9999), both whole days included.
//
// Arithmetic works on a straight time line. A value is turned into "days since 30 December
// 1899" (where -1.25 is -0.75), the days are added there, and the result is turned back. So
//   AddDays(12/31/1899, -1.5) = 12/29/1899 12:00  (-1.5),   date 12/29/1899
//   AddDays(12/29/1899, +0.5) = 12/29/1899 12:00  (-1.5),   date 12/29/1899
//   AddDays(12/31/1997, -0.5) = 12/30/1997 12:00,           date 12/30/1997
//   AddDays(12/01/1997, +0.5) = 12/01/1997 12:00,           date 12/01/1997
// The date of a value, wherever one is written or cut to whole days, is taken by the same
// rule: the day on which that moment falls.
//
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "date_order.h"
#include "date_serial.h"

namespace tessavel {

struct Catalogue;

// The midnight that starts the day of `value` (see the straight time line above):
// 35765.75 gives 35765, -1.25 gives -1.
DateValue WholeDays(DateValue value);

// The date of year, month and day, with no time of day. Strict: year 100-9999, month 1-12, day
// 1 to the month's last day; anything else fails (no rolling over into another date).
// BuildDate(1997, 12, 1) = 35765; BuildDate(1997, 2, 29) fails.
std::optional<DateValue> BuildDate(std::int16_t year, std::int16_t month, std::int16_t day);

// `value` moved by `days` (negative, fractional) on the straight time line; fails when the
// resulting date lies outside 01/01/0100-12/31/9999 or the days are not finite.
std::optional<DateValue> AddDays(DateValue value, double days);

// The days from `from` to `to` on the straight time line: DaysBetween(35765, 35795) = 30.
double DaysBetween(DateValue from, DateValue to);

// The date of `value` in a form (date_order.h), always ten characters: "12/25/2026",
// "25/12/2026", "25.12.2026", "2026-12-25"; "" for an unset value or one outside the range.
std::string FormatDateValue(std::optional<DateValue> value, DateForm form);

// The ISO 8601 week of the date of `value`: weeks run Monday to Sunday, and week 1 of a year is
// the one with its Thursday, so that a week belongs whole to one year, its week-year, which at
// a year's edge is the year before or after: 01/01/2027 (a Friday) is week 53 of 2026, 12/29/2025
// (a Monday) week 1 of 2026. None for a value outside the range.
struct IsoWeek {
  int year;  // the week-year
  int week;  // 1-53
  friend bool operator==(const IsoWeek&, const IsoWeek&) = default;
};
std::optional<IsoWeek> WeekOf(DateValue value);

// The day of the year of the date of `value`, 1 to 366: 12/31/2026 is day 365, 12/31/2024 day 366;
// 0 for a value outside the range.
int DayOfYear(DateValue value);

// The date of `value` in words of a catalogue (catalogue.h) with its weekday, its ISO week and its
// day of the year, the years in four digits as the date boxes write them; the week's year is said
// only where it is not the date's. In English:
//   "Monday, December 1, 1997 (week 49, day 335)"
//   "Friday, January 1, 2027 (week 53 of 2026, day 1)"
//   "Friday, January 1, 0100 (week 53 of 0099, day 1)"
// The proleptic Gregorian calendar throughout; "" for a value outside the range.
std::string DateInWords(DateValue value, const Catalogue& words);
// The same without the brackets: "Friday, December 25, 2026".
std::string DateWithWeekday(DateValue value, const Catalogue& words);

}  // namespace tessavel
