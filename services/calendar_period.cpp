// The calendar between two dates: years, months and days.
#include "calendar_period.h"
#include "date_line.h"

namespace tessavel {

using namespace std::chrono;

std::optional<CalendarPeriod> PeriodBetween(DateValue earlier, DateValue later) {
  const auto start = date_line::CivilDateOf(earlier);
  const auto end = date_line::CivilDateOf(later);
  if (!start || !end || sys_days{*end} < sys_days{*start}) return std::nullopt;
  // Months from the start's month to the end's, less one when the end's day of the month has not
  // reached the start's: that last month is not whole.
  int months = (static_cast<int>(end->year()) - static_cast<int>(start->year())) * 12 +
               (static_cast<int>(static_cast<unsigned>(end->month())) -
                static_cast<int>(static_cast<unsigned>(start->month())));
  if (end->day() < start->day()) --months;
  // The whole months laid from the start; a day past the month's end stops at its last day.
  year_month_day reached = *start + std::chrono::months{months};
  if (!reached.ok()) reached = reached.year() / reached.month() / last;
  CalendarPeriod period;
  period.years = months / 12;
  period.months = months % 12;
  period.days = static_cast<int>((sys_days{*end} - sys_days{reached}).count());
  return period;
}

}  // namespace tessavel
