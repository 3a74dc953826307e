// Dates said from today, the way people say them in a date box. Standard library only.
//
// Any case; blanks around the text are ignored, and words stand apart by one blank or more.
//   today  now  tomorrow  yesterday  the day after tomorrow  the day before yesterday
//   friday  fri  this friday      that weekday on or after today (today, when today is one);
//                                 also tues, thur, thurs
//   next friday                   the first one after today, never today
//   last friday                   the last one before today
//   next week  next month  next year    today and a week, a month, a year, as the Span box lays
//   last week  last month  last year    them (a month kept to the month's last day)
//   in SPAN  SPAN from today  SPAN from now  SPAN ago  today + SPAN  today - SPAN  (blanks around
//                                       + and - optional)
//     SPAN is a span in calendar terms with a unit, as the Span box reads it (calendar_span.h),
//     without a sign: "3 weeks", "1y 2mo", "10 business days", "P6M". A plain number has no unit:
//     "in 30" is no date. Its count may be a word: "a" or "an" for one, and one to twelve
//     ("a week ago", "in two weeks", "three days ago"). It is laid from today's midnight as the
//     Span box lays it, so a fraction of a day counts from midnight: "in 1.5 days" is tomorrow,
//     "1.5 days ago" the day before yesterday.
// With today Sunday 12/13/2026:
//   "tomorrow" 12/14/2026   "friday", "next friday" 12/18/2026   "last sunday" 12/06/2026
//   "next month" 01/13/2027   "in 3 weeks" 01/03/2027   "3 months ago" 09/13/2026
//   "10 weekdays from today" 12/25/2026   "today+90d" 03/13/2027   "today - P1M" 11/13/2026
//   "10 business days from today" 12/28/2026 in the US (Christmas Day skipped), 12/25/2026 where
//   no region's holidays are known
// and with today Saturday 01/31/2026, "next month" is 02/28/2026.
//
// A text that begins as one of these forms ("today", "this", "next", "last", "in", a weekday's
// name) or ends as one ("ago", "from today") is said from today; where the rest does not follow
// the form ("next", "in 30", "3 ago", "in -3 weeks") or the date leaves 01/01/0100-12/31/9999
// ("in 8000 years"), it says no date. A weekday's name followed by a date ("friday 12/25/2026")
// is a date with its weekday, which date_reading.h reads.
#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "date_value.h"
#include "form_reading.h"
#include "settings.h"

namespace tessavel {

// Today is the settings' today; business days that name no region skip the holidays of the
// settings' region.
FormReading ReadFromToday(std::string_view text, const Settings& settings);

// The day of the week that a word names, in any case, in full or by its first three letters:
// "fri", "Friday"; none for any other word.
std::optional<std::chrono::weekday> WeekdayNamed(std::string_view word);

}  // namespace tessavel
