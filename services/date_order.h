// The order in which the user writes a date's month, day and year in numbers, and the mark
// between them: the one thing about dates that the user's own settings change here. The words
// stay English; the year is written in four digits whatever the settings say.
//
//   MonthFirst  12/25/2026   en-US, and no locale or the C/POSIX locale: the program's default
//   DayFirst    25/12/2026   en-GB, fr, es, it, pt-BR, nl ...;  25.12.2026  de, ru, pl ...
//   YearFirst   2026-12-25   sv, lt, hu ...;                   2026/12/25  ja, zh ...
//
// The order is read from the user's settings once, as a window starts (each front end passes
// its system's short date pattern to DateFormFromPattern), and holds for every date that is read
// or written after that. Tests pin it with SetUserDateForm.
#pragma once

#include <string_view>

namespace tessavel {

enum class DateOrder { MonthFirst, DayFirst, YearFirst };

struct DateForm {
  DateOrder order = DateOrder::MonthFirst;
  char separator = '/';  // one of / - . and the blank
  friend bool operator==(const DateForm&, const DateForm&) = default;
};

// The form that the program reads and writes dates in now: month first with "/" unless a front
// end has set the user's own.
DateForm UserDateForm();
void SetUserDateForm(DateForm form);

// The order and the mark of a short date pattern as systems write them, in the letters of
// Unicode's patterns (d, M, y; Qt's and Windows' alike): the order in which d, M and y first
// appear and the first of / - . or the blank after the first of them. A pattern without all
// three, or with another mark (the C locale's "d MMM yyyy", which names the month), is month
// first with "/".
//   "M/d/yy" -> MonthFirst '/'   "dd/MM/yyyy" -> DayFirst '/'   "dd.MM.yy" -> DayFirst '.'
//   "yyyy/MM/dd" -> YearFirst '/'   "yyyy-MM-dd" -> YearFirst '-'   "d. M. yyyy" -> DayFirst '.'
DateForm DateFormFromPattern(std::string_view pattern);

}  // namespace tessavel
