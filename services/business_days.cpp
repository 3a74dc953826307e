// Business days laid and counted: weekdays first, then the holidays among them made up for.
#include "business_days.h"

#include <cmath>

#include "calendar_span.h"
#include "date_line.h"

namespace tessavel {
namespace {

std::int32_t Day(DateValue value) {
  return static_cast<std::int32_t>(date_line::DayNumber(value));
}

}  // namespace

std::optional<DateValue> AddBusinessDays(DateValue value, double count, Region region) {
  // Whole weekdays are laid first; every holiday among the days passed is one business day that
  // is still to go, laid from there on, until a stretch passes none.
  auto reached = AddWeekdays(value, count);
  if (!reached || count == 0) return reached;
  const bool forwards = count > 0;
  DateValue from = WholeDays(value);
  while (true) {
    const std::int32_t a = Day(from);
    const std::int32_t b = Day(*reached);
    const std::int64_t missed =
        forwards ? HolidaysKeptBetween(region, a + 1, b) : HolidaysKeptBetween(region, b, a - 1);
    if (missed == 0) return reached;
    from = *reached;
    reached =
        AddWeekdays(from, forwards ? static_cast<double>(missed) : -static_cast<double>(missed));
    if (!reached) return std::nullopt;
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
  if (!holiday_detail::IsWeekday(number)) return false;
  return !region || HolidaysKeptBetween(*region, number, number) == 0;
}

}  // namespace tessavel
