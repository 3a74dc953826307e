// Weekdays laid and counted in constant time, below both spans and business days.
#include "weekdays.h"

#include <algorithm>
#include <cmath>

#include "date_line.h"

namespace tessavel {
namespace {

// The furthest that two days of the range lie apart in weekdays: a count beyond it leaves the
// range whatever the date, and is not laid (kMostMonthsApart likewise in months).
constexpr double kMostWeekdays = (kLastDateSerial - kFirstDateSerial) / 7 * 5 + 5;

// Days since Monday 1 January 0001 (a Monday), so that the day of the week is the remainder by 7
// and never negative inside the range.
std::int64_t DaysSinceMonday(double day_number) {
  constexpr std::int64_t kMondayBeforeEpoch = 693593;  // 0001-01-01 to 1899-12-30
  return static_cast<std::int64_t>(day_number) + kMondayBeforeEpoch;
}

// The weekdays among the first `days` days from a Monday.
std::int64_t WeekdaysFromMonday(std::int64_t days) {
  return days / 7 * 5 + std::min<std::int64_t>(days % 7, 5);
}

}  // namespace

std::optional<DateValue> AddWeekdays(DateValue value, double weekdays) {
  if (!date_line::WholeCount(weekdays, kMostWeekdays) || !std::isfinite(value.serial))
    return std::nullopt;
  const double day = date_line::DayNumber(value);
  if (!date_line::InRange(day)) return std::nullopt;
  if (weekdays == 0) return DateValue{day};
  const std::int64_t since_monday = DaysSinceMonday(day);
  // Days into the week, Monday to Sunday: 0 to 4 the weekdays, 5 and 6 the weekend.
  std::int64_t weekday = (date_line::WeekdayOf(day) - std::chrono::Monday).count();
  const std::int64_t monday = since_monday - weekday;
  const auto count = static_cast<std::int64_t>(std::fabs(weekdays));
  std::int64_t result = 0;
  if (weekdays > 0) {
    // From a weekend day, counting starts as from the Friday before it.
    if (weekday > 4) weekday = 4;
    const std::int64_t reached = weekday + count;
    result = monday + reached / 5 * 7 + reached % 5;
  } else {
    // Back from a weekend day, counting starts as from the Monday after it.
    std::int64_t friday = monday + 4;
    if (weekday > 4) {
      friday += 7;
      weekday = 0;
    }
    const std::int64_t reached = (4 - weekday) + count;
    result = friday - reached / 5 * 7 - reached % 5;
  }
  const double result_day = day + static_cast<double>(result - since_monday);
  if (!date_line::InRange(result_day)) return std::nullopt;
  return DateValue{result_day};
}

std::int64_t WeekdaysBetween(DateValue first, DateValue second) {
  const double a = date_line::DayNumber(first);
  const double b = date_line::DayNumber(second);
  if (!date_line::InRange(a) || !date_line::InRange(b)) return 0;
  const std::int64_t earlier = DaysSinceMonday(std::min(a, b));
  const std::int64_t later = DaysSinceMonday(std::max(a, b));
  // The weekdays among days earlier+1 .. later.
  return WeekdaysFromMonday(later + 1) - WeekdaysFromMonday(earlier + 1);
}

}  // namespace tessavel
