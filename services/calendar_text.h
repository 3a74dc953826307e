// Calendar and text services: the date, number and text operations that the box conversions,
// the Calculate command and the windows rest on. Standard library only.
//
// Failure: an operation that can fail returns std::optional and gives std::nullopt instead of a
// value; it never throws, never shows anything and never changes its arguments. The others
// never fail, whatever text or value they are given.
//
// ---------------------------------------------------------------------------------------------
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
// ---------------------------------------------------------------------------------------------
// The calendar between two dates (PeriodBetween), as an ISO calendar difference counts it: from
// the earlier date, whole months are counted only where the same day of the month is reached
// (12 months make a year), then the days that remain. A month end has no later day to reach, so
//   01/31/2024 to 02/29/2024 = 29 days               (02/31 does not exist)
//   01/31/2024 to 03/01/2024 = 1 month and 1 day     (a month on from 01/31 is 02/29, then a day)
//   02/29/2024 to 02/28/2025 = 11 months and 30 days (02/29/2025 does not exist)
//   02/29/2024 to 03/01/2025 = 1 year and 1 day      (a year on from 02/29 is 02/28, then a day)
//
// ---------------------------------------------------------------------------------------------
// Reading a text as a date (FormatText), the same whatever the system's locale:
//   Blanks (spaces, tabs) around the text are ignored. The parts are numbers or an English month
//   name ("December") or its three-letter abbreviation ("Dec"), in any case, separated by
//   "/", "-", ".", "," or blanks. A text reads as a date when its parts are, in US order:
//     month day year      12/1/1997  12-01-97  12.1.1997  12 1 97      -> 12/01/1997
//     year month day      1997-12-01  1997/12/1   (the first number has 3 or 4 digits)
//     name day year       Dec 1 1997  December 1, 1997  dec. 1 97
//     day name year       1 Dec 1997  1-Dec-97
//     month day           12/1  Dec 1  1 Dec      (no year: the current year)
//   Months and days have one or two digits, years one to four.
//   Digits alone, without separators:
//     mmddyyyy            12011997 -> 12/01/1997  (8 digits whose first two are 01-12)
//     yyyymmdd            19971201 -> 12/01/1997  (8 digits otherwise)
//     mmddyy              120197   -> 12/01/1997  (6 digits; 491231 has no month 49: no date)
//   One- and two-digit years: 00-49 are 2000-2049, 50-99 are 1950-1999 (1/2/3 is 01/02/2003).
//   Three- and four-digit years are taken as written (0800 is the year 800, 099 is 99).
//   The result must be a real calendar date from 01/01/0100 to 12/31/9999: 2/30/1997, 13/1/1997
//   and 1/1/0099 are not dates. A date text comes back as "mm/dd/yyyy"; any other text comes
//   back unchanged.
//
// Writing a date ("mm/dd/yyyy"): month 01-12, day 01-31, and the year in four digits, zero-padded
// below 1000 (03/15/0800), so every date of the range is written in 10 characters and that text
// reads back as the same date. No time of day is written. A date that was never set is written
// as the empty text; so is a value outside the range (which no operation here makes).
//
// Reading a text as a number (TextToDouble):
//   blanks around it, an optional sign, digits with an optional decimal point and fraction
//   (".5" and "5." too), an optional exponent ("1e3", "2.5E-2"), and commas between groups of
//   three digits before the point ("1,000", "-12,345.5"). Nothing else is a number: not "0x10",
//   "nan", "inf", "1,00", "1 000", the empty text or blanks alone, nor a value beyond a finite
//   double ("1e400") or too small to hold apart from zero ("1e-400").
// Reading a text as an integer (TextToInteger): the same form, rounded half to even (2.5 gives
//   2, 3.5 gives 4, -0.5 gives 0), then it must lie within -32768 to 32767.
// Writing a number (NumberToText): the shortest text that reads back as the same double.
//   Whole numbers below 10^15 in size are written in plain digits (30, -7, 1000000); other
//   numbers from 0.00001 to 10^15 in plain decimal (0.5, -1.25); the rest with an exponent
//   (1e+20, 2.5e-07). Zero is "0", never "-0".
//
// Texts are UTF-8. Left, Mid, Right and ReplaceInText count characters (code points) and never
// split one; a byte that is not part of a well-formed UTF-8 sequence (Unicode's table: no
// overlong forms, no surrogates, nothing past U+10FFFF) counts as a character of its own, so
// "\xED\xA0\x80" is three characters.
// ---------------------------------------------------------------------------------------------
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessavel {

struct DateValue {
  double serial = 0.0;  // OLE Automation date
  friend bool operator==(DateValue, DateValue) = default;
};

inline constexpr double kFirstDateSerial = -657434.0;  // 01/01/0100
inline constexpr double kLastDateSerial = 2958465.0;   // 12/31/9999

// ----- dates ---------------------------------------------------------------------------------

// The local date and time now, read from the system clock (or the one set for tests).
DateValue PresentMoment();
// The local date and time, in the system's time zone, of an instant: with the zone at UTC,
// 1997-12-01 18:00:00.5 gives 35765.75 + 0.5 / 86400.
DateValue LocalMoment(std::chrono::system_clock::time_point instant);
// Tests read the present from a clock of their own; nullptr goes back to the system clock.
using ClockReading = std::chrono::system_clock::time_point (*)();
void SetClockForTesting(ClockReading reading);
// A moment's local date and time of day, as a platform reads them.
struct LocalFields {
  int year, month, day, hour, minute, second;
};
using LocalFieldsReading = bool (*)(std::chrono::sys_seconds moment, LocalFields& fields);
// A platform whose C library cannot read the clock or the time zone (a browser's, where whole
// seconds run out in 2038 and no zone is read) gives its own readers, once at start; nullptr
// goes back to the C library's.
void SetLocalTimeSource(ClockReading now, LocalFieldsReading local);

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

// "mm/dd/yyyy" for the date of `value`; "" for an unset value or one outside the range.
std::string FormatDateValue(std::optional<DateValue> value);

// The date of `value` in English words with its weekday, the year in four digits as the date
// boxes write it: "Monday, December 1, 1997", "Wednesday, March 15, 0800". The proleptic
// Gregorian calendar throughout; "" for a value outside the range.
std::string DateInWords(DateValue value);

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

// A text read as a date comes back as "mm/dd/yyyy"; any other text comes back unchanged.
std::string FormatText(std::string_view text);
// The same with the year that a text without a year falls in given, for tests.
std::string FormatText(std::string_view text, int current_year);

// ----- numbers -------------------------------------------------------------------------------

std::optional<double> TextToDouble(std::string_view text);
std::optional<std::int16_t> TextToInteger(std::string_view text);
std::string NumberToText(double value);

// ----- text ----------------------------------------------------------------------------------

// The first `count` characters; a shorter text gives all it has. Left("12/01/1997", 2) = "12".
std::string Left(std::string_view text, std::size_t count);
// `count` characters from `start` (from 1); what the text has of them. Mid("12/01/1997", 4, 2)
// = "01"; Mid("123", 4, 2) = "".
std::string Mid(std::string_view text, std::size_t start, std::size_t count);
// The last `count` characters. Right("12/01/1997", 4) = "1997".
std::string Right(std::string_view text, std::size_t count);
// The character that `code` stands for in Windows-1252, as UTF-8: 169 gives "©", 128 "€".
// The five codes that Windows-1252 leaves free give the C1 control of the same number.
std::string CharFromCode(std::uint8_t code);
// Overwrites characters of `text` from `start` (from 1) with those of `replacement`: as many as
// the least of `count`, the replacement's length and the characters left from `start`. The
// text keeps its length in characters. A start outside the text replaces nothing.
// ReplaceInText("a program from", 10, 1, "©") = "a program©from".
std::string ReplaceInText(std::string_view text, std::size_t start, std::size_t count,
                          std::string_view replacement);

}  // namespace tessavel
