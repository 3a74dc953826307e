// Spans as people say them: years, months, weeks, days and weekdays, read from text and laid on
// the calendar. Standard library only.
//
// Failure: an operation that can fail returns std::optional and gives std::nullopt instead of a
// value; it never throws, never shows anything and never changes its arguments.
//
// Reading a text as a span (ReadCalendarSpan), the same whatever the system's locale:
//   Blanks around the text are ignored, letters in any case. An optional sign "+" or "-" first
//   (blanks may follow it) applies to the whole span; no sign stands inside it.
//   ISO 8601: "P" then any of nY, nM, nW, nD in that order, at least one: P1Y2M3D, P2W, -P6M.
//     Years and months whole; weeks and days may have a decimal fraction (P1.5W). No time part:
//     PT12H is not a span.
//   Terms: a count, then a unit, blanks between optional:
//     years     y yr yrs year years
//     months    m mo mos mon mons month months
//     weeks     w wk wks week weeks
//     days      d day days
//     weekdays  weekday(s): Monday to Friday
//     business days  business day(s) working day(s) workday(s): Monday to Friday less the public
//               holidays of a region (business_days.h), named after the unit or before it:
//               "10 business days in the US", "in England", "in Germany", "10 US business days"
//               (kRegionTable's names); where none is named, the user's own
//   Terms are separated by blanks, a comma, "and", a comma and "and", or nothing: "1 year, 2
//   months and 3 days", "1y2mo3d". Each unit at most once, in any order. Counts are digits, or
//   words apart from their unit by a blank ("a" or "an" for one, one to twelve: "a week", "two
//   months", "1 year and a day"); a decimal fraction only for weeks and days ("1.5 weeks"; "1.5
//   months" is not a span: a month's length depends on the month); no grouping commas (a comma
//   separates terms). Weekdays stand alone: no other unit beside them. Counting both dates: after
//   days, weekdays or business days alone, whole and from 1, "counting both dates" (or "counting
//   both days", "inclusive") counts the date that the span is laid from as its first: "12 days
//   counting both dates" lays 11 days. Not spans: "3 minutes", "1 year -2 months", "10 weekdays 1
//   day", "1,000 days", "P", "PT12H". A plain number is not read here: the Span box reads it as
//   days first.
//
// Laying a span (MoveBySpan) from a date, forwards (+1) or back (-1):
//   years and months as one count of months, laid from the date and kept to the month's last day
//   where the day is past it; then weeks and days, on the straight time line as AddDays has them.
//   Back is the same in the other direction: months back first, then days. A negative span goes
//   the other way. This is the rule of java.time's Period and of Temporal with overflow
//   "constrain":
//     01/31/2024 + 1 month       = 02/29/2024      02/29/2024 + 1 year         = 02/28/2025
//     03/31/2024 - 1 month 1 day = 02/28/2024      01/31/2024 + 1y 1m 1d       = 03/01/2025
//   N weekdays forwards is the Nth day Monday to Friday after the date (a spreadsheet's WORKDAY
//   with no holidays), back the Nth before it; 0 weekdays is the date itself:
//     Sunday 12/13/2026 + 10 weekdays = Friday 12/25/2026;  12/25/2026 - 10 weekdays = 12/11/2026
//   N business days likewise, skipping the holidays of HolidaysSkipped as well:
//     Sunday 12/13/2026 + 10 business days in the US = Monday 12/28/2026 (Christmas skipped)
//   Fails where a step leaves 01/01/0100-12/31/9999.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "date_value.h"
#include "region.h"
#include "weekdays.h"

namespace tessavel {

struct CalendarSpan {
  int sign = 1;  // +1 or -1, for the whole span
  // The counts as said, without their sign. Years, months and weekdays are whole.
  double years = 0;
  double months = 0;
  double weeks = 0;
  double days = 0;
  double weekdays = 0;
  bool in_weekdays = false;  // said in weekdays or business days (then nothing else is)
  // Said in business days or working days: the days Monday to Friday that are no holiday of
  // `region`, or where it names none, of the user's own region (business_days.h).
  bool in_business_days = false;
  std::optional<Region> region;
  // Said "counting both dates": the date laid from is the first of the count, so that "12 days
  // counting both dates" lays 11 days, and "10 business days counting both dates" from a business
  // day lays 9 (from any other day, 10). Days or weekdays alone, whole, from 1.
  bool counting_both = false;

  // Only weeks and days: a number of days, as a Span of days is.
  bool InDaysAlone() const { return years == 0 && months == 0 && !in_weekdays; }
  // Weeks and days together in days, with the sign, as they are laid: "-2 weeks 1 day" is -15,
  // "12 days counting both dates" 11.
  double SignedDays() const { return sign * (weeks * 7 + days - (counting_both ? 1 : 0)); }
  friend bool operator==(const CalendarSpan&, const CalendarSpan&) = default;
};

// The region whose holidays a span skips: where it is said in business days, the region that it
// names or else the user's own (`users_region`, settings.h); none for any other span, or where
// the user's settings name no region that the program knows (business days are then the
// weekdays).
std::optional<Region> HolidaysSkipped(const CalendarSpan& span, std::optional<Region> users_region);

std::optional<CalendarSpan> ReadCalendarSpan(std::string_view text);

// The most months that two dates of the range lie apart: a longer span leaves the range from any
// date.
inline constexpr double kMostMonthsApart = (9999 - 100 + 1) * 12;

// `value` moved by whole `months` (negative back), the day kept or, where the month is shorter,
// its last day; the time of day kept. Fails outside the range or for a count not whole.
// AddMonths(01/31/2024, 1) = 02/29/2024.
std::optional<DateValue> AddMonths(DateValue value, double months);

// `span` laid from `value` forwards (direction +1) or back (-1), as above; business days that
// name no region skip the holidays of `users_region`.
std::optional<DateValue> MoveBySpan(DateValue value, const CalendarSpan& span, int direction,
                                    std::optional<Region> users_region);

}  // namespace tessavel
