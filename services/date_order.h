// The order in which the user writes a date's month, day and year in numbers, and the mark
// between them: the one thing about dates that the user's own settings change here. The words
// stay English; the year is written in four digits whatever the settings say.
//
//   MonthFirst  12/25/2026   en-US, and no locale or the C/POSIX locale: the program's default
//   DayFirst    25/12/2026   en-GB, fr, es, it, pt-BR, nl ...;  25.12.2026  de, ru, pl ...
//   YearFirst   2026-12-25   sv, lt, hu ...;                   2026/12/25  ja, zh ...
//
// The form is one of the user's settings (settings.h), read from the system's short date pattern
// once, as a window starts (each front end passes it to DateFormFromPattern).
#pragma once

#include <cstddef>
#include <string_view>

namespace tessavel {

enum class DateOrder { MonthFirst, DayFirst, YearFirst };

struct DateForm {
  DateOrder order = DateOrder::MonthFirst;
  char separator = '/';  // one of / - . and the blank
  friend bool operator==(const DateForm&, const DateForm&) = default;
};

// Where the month, the day and the year stand in a date in numbers of one order: the one codec
// that writing a date, reading it back, cutting a box's text by position and reading digits
// alone all use. A field is `count` characters from character `at`, or, where `from_end`, the
// last `count` characters: the year of "12/25/2026" (month first) is its last four, so that a
// text of another length is still cut as the box cuts it.
struct DateField {
  std::size_t at = 0;
  std::size_t count = 0;
  bool from_end = false;
};
struct DatePlaces {
  DateField month, day, year;
};
// The places with a year of `year_digits` and `gap` characters between the fields:
//   the written form, DatePlacesOf(order, 4, 1):  MonthFirst "mm/dd/yyyy", DayFirst "dd/mm/yyyy",
//                                                 YearFirst "yyyy/mm/dd"
//   digits alone, DatePlacesOf(order, 2 or 4, 0): "mmddyy", "ddmmyyyy", "yyyymmdd"
// The field at the end is counted from the end: the year (the day, year first).
constexpr DatePlaces DatePlacesOf(DateOrder order, std::size_t year_digits, std::size_t gap) {
  const std::size_t second = 2 + gap;
  switch (order) {
    case DateOrder::MonthFirst:
      return {{0, 2, false}, {second, 2, false}, {0, year_digits, true}};
    case DateOrder::DayFirst:
      return {{second, 2, false}, {0, 2, false}, {0, year_digits, true}};
    case DateOrder::YearFirst:
      return {{year_digits + gap, 2, false}, {0, 2, true}, {0, year_digits, false}};
  }
  return {};
}
// The written form's length, and where its marks stand: after the first field and the second.
inline constexpr std::size_t kWrittenDateLength = 10;
constexpr std::size_t FirstMark(DateOrder order) {
  return order == DateOrder::YearFirst ? 4 : 2;
}
constexpr std::size_t SecondMark(DateOrder order) {
  return order == DateOrder::YearFirst ? 7 : 5;
}
// Where a field starts in a text of `length` characters.
constexpr std::size_t StartOf(DateField field, std::size_t length) {
  if (!field.from_end) return field.at;
  return length >= field.count ? length - field.count : 0;
}

// The order and the mark of a short date pattern as systems write them, in the letters of
// Unicode's patterns (d, M, y; Qt's and Windows' alike): the order in which d, M and y first
// appear and the first of / - . or the blank after the first of them. A pattern without all
// three, or with another mark (the C locale's "d MMM yyyy", which names the month), is month
// first with "/".
//   "M/d/yy" -> MonthFirst '/'   "dd/MM/yyyy" -> DayFirst '/'   "dd.MM.yy" -> DayFirst '.'
//   "yyyy/MM/dd" -> YearFirst '/'   "yyyy-MM-dd" -> YearFirst '-'   "d. M. yyyy" -> DayFirst '.'
DateForm DateFormFromPattern(std::string_view pattern);

}  // namespace tessavel
