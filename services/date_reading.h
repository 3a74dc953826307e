// Dates read from what people type, in the user's order of month, day and year (the settings'
// form, date_order.h).
//
// Failure: an operation that can fail returns std::optional and gives std::nullopt instead of a
// value; it never throws, never shows anything and never changes its arguments. The others
// never fail, whatever text or value they are given.
//
// Reading a text as a date (FormatText), the same whatever the system's locale but for the order
// of a date's numbers, which is the user's (month first below; date_order.h):
//   Blanks (spaces, tabs) around the text are ignored, and so is one comma or full stop at its
//   end ("Dec 25."). The parts are numbers or an English month name ("December") or its
//   three-letter abbreviation ("Dec", and "Sept"), in any case, separated by "/", "-", ".", ","
//   or blanks. A day beside a month's name may have its ordinal's ending ("Dec 25th", "1st Jan";
//   the right one: "25st" is no day). A text reads as a date when its parts are, in US order:
//     month day year      12/1/1997  12-01-97  12.1.1997  12 1 97      -> 12/01/1997
//     year month day      1997-12-01  1997/12/1   (the first number has 4 digits)
//     name day year       Dec 1 1997  December 1, 1997  dec. 1 97
//     day name year       1 Dec 1997  1-Dec-97
//     month day           12/1  Dec 1  1 Dec      (no year: the current year)
//   Months and days have one or two digits; years two or four.
//   Digits alone, without separators:
//     mmddyyyy            12011997 -> 12/01/1997  (8 digits)
//     mmddyy              120197   -> 12/01/1997  (6 digits; 491231 has no month 49: no date)
//   Day first: day month year ("25/12/2026", "25.12.26"), day month ("25/12"), ddmmyyyy and
//   ddmmyy. Year first: year month day with a two-digit year too ("26/12/25"), month day
//   ("12/25"), yyyymmdd and yymmdd. In every order, a first number of four digits is a year
//   (ISO 8601, "2026-12-25"), and the forms with a month's name read as above.
//   Two-digit years: 00-49 are 2000-2049, 50-99 are 1950-1999 (1/2/03 is 01/02/2003). Four-digit
//   years are taken as written (0800 is the year 800). A year of one or three digits is a typo,
//   not a year: "12/25/202" and "1/2/3" are no dates.
//   A text of digits and separators alone that is none of these ("1225", "12/25/20266") names no
//   date: it comes back as the empty text, never cut by position into a date far off.
//   A date with its weekday first, in full or its first three letters, a comma after it or not,
//   and after the date its ISO week, with its day of the year or not, or neither, as the program
//   writes dates in words:
//     Friday, December 25, 2026 (week 52, day 359)   Friday, December 25, 2026 (week 52)
//     Fri Dec 25 2026   friday 12/25/2026   Friday, January 1, 2027 (week 53 of 2026, day 1)
//   is that date where the weekday, the week and the day are its own: "monday 12/18/2026",
//   "Friday, December 18, 2026 (week 50)" and "... (week 51, day 300)" are no dates, never dates
//   with the weekday, week or day dropped.
//   Dates said from today (relative_date.h): today, next friday, in 3 weeks, 3 months ago,
//   today + 90 days; today is the settings' today (the local date of the moment that the box is
//   read).
//   The result must be a real calendar date from 01/01/0100 to 12/31/9999: 2/30/1997, 13/1/1997,
//   1/1/0099 and "in 8000 years" are not dates. A date text comes back written in the user's
//   form ("mm/dd/yyyy" month first: FormatDateValue). A text
//   in the form of a date with its weekday or of a date said from today that names no date comes
//   back as the empty text, which reads as no date whatever its characters; any other text
//   comes back unchanged.
//
// Writing a date (month first "mm/dd/yyyy", day first "dd/mm/yyyy", year first "yyyy-mm-dd", each
// with the user's mark): month 01-12, day 01-31, and the year in four digits, zero-padded below
// 1000 (03/15/0800), so every date of the range is written in 10 characters and that text reads
// back as the same date in the same form. No time of day is written. A date that was never set is
// written as the empty text; so is a value outside the range (which no operation here makes).
//
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "date_value.h"
#include "form_reading.h"
#include "settings.h"

namespace tessavel {

// What a text reads as, by the rules above: a Date; NoDate, a text of a form of a date that names
// none ("02/30/1997", "next", "1225"); or OtherForm, any other text ("abc"). Today, where the
// text needs it (the year of a text without one, the day that dates are said from), is the
// settings'.
FormReading ReadText(std::string_view text, const Settings& settings);
// The same as a date box's text: a Date written in the settings' form ("mm/dd/yyyy" month
// first), NoDate as "", any other text unchanged.
std::string FormatText(std::string_view text, const Settings& settings);
// The date that a text names, as FormatText reads it; none for any other text. A link's dates,
// which mean one date in every country, are read in a form of their own: settings with it.
std::optional<DateValue> ReadDate(std::string_view text, const Settings& settings);

// Why a text in the form of a date in numbers (or numbers and a month's name) names no date, in
// the calendar's own terms; the empty text where it is of no such form, or names a date. A text
// without a year is in today's year.
//   "02/30/2026", "Feb 30 2026" -> "February 2026 has 28 days"
//   "13/01/2026" -> "a month is 1 to 12"         "12/25/202", "12/25/20266" -> "a year has 2 or 4
//   "01/01/0099" -> "a year is 0100 to 9999"     digits"
//   "1225"       -> "a date in digits alone is mmddyyyy or mmddyy"
std::string WhyNoDateForm(std::string_view text, const Settings& settings);

}  // namespace tessavel
