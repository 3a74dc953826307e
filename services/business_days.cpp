// Business days laid and counted: weekdays first, then the holidays among them made up for.
#include "business_days.h"

#include <cmath>

#include "date_line.h"
#include "public_holidays.h"
#include "weekdays.h"

namespace tessavel {
namespace {

std::int32_t Day(DateValue value) {
  return static_cast<std::int32_t>(date_line::DayNumber(value));
}

}  // namespace

std::optional<DateValue> AddBusinessDays(DateValue value, double count, Region region) {
  // The weekdays are laid first; then the holidays are walked in order from the date, a year's
  // rules at a time, and each one kept on a weekday before the day reached puts that day one
  // weekday further on, once a day however many holidays it holds. The walk ends at the first
  // holiday past the day reached.
  auto reached = AddWeekdays(value, count);
  if (!reached || count == 0) return reached;
  const std::int32_t from = Day(value);
  const int step = count > 0 ? 1 : -1;
  double skipped = 0;
  // Two holidays of one day come one after the other: the day is skipped for the first alone.
  std::int32_t skipped_last = from;
  // A year's rules keep its holidays in that year, or on December 31 of the year before (a New
  // Year's Day moved back): back from a date, the rules of the year after may keep one before it.
  int year = date_line::YearOf(from) + (step < 0 ? 1 : 0);
  while (true) {
    const YearsHolidays holidays = HolidaysOfYear(region, year);
    for (std::size_t i = 0; i < holidays.count; ++i) {
      const Holiday& holiday = holidays.holidays[step > 0 ? i : holidays.count - 1 - i];
      if (step > 0 ? holiday.day <= from : holiday.day >= from) continue;
      if (!date_line::IsWeekday(holiday.day) || holiday.day == skipped_last) continue;
      if (step > 0 ? holiday.day > Day(*reached) : holiday.day < Day(*reached)) return reached;
      skipped += step;
      skipped_last = holiday.day;
      reached = AddWeekdays(value, count + skipped);
      if (!reached) return std::nullopt;
    }
    // The next year's rules keep nothing before its December 31 before; the year before's
    // nothing after its own last day.
    const int reached_year = date_line::YearOf(Day(*reached));
    if (step > 0 ? reached_year < year : reached_year >= year) return reached;
    if (step > 0 && reached_year == year && date_line::YearOf(Day(*reached) + 1) == year)
      return reached;
    year += step;
  }
}

std::int64_t BusinessDaysBetween(DateValue first, DateValue second, Region region) {
  const std::int64_t weekdays = WeekdaysBetween(first, second);
  const double a = date_line::DayNumber(first);
  const double b = date_line::DayNumber(second);
  if (!date_line::InRange(a) || !date_line::InRange(b)) return weekdays;
  const auto earlier = static_cast<std::int32_t>(std::min(a, b));
  const auto later = static_cast<std::int32_t>(std::max(a, b));
  return weekdays - HolidaysKeptBetween(region, earlier + 1, later);
}

bool IsBusinessDay(DateValue value, std::optional<Region> region) {
  const double day = date_line::DayNumber(value);
  if (!date_line::InRange(day)) return false;
  const auto number = static_cast<std::int32_t>(day);
  if (!date_line::IsWeekday(number)) return false;
  return !region || HolidaysKeptBetween(*region, number, number) == 0;
}

}  // namespace tessavel
