// Spans laid on the calendar: months, then days; weekdays and business days.
#include <cmath>

#include "business_days.h"
#include "calendar_span.h"
#include "date_line.h"

namespace tessavel {

using namespace std::chrono;

std::optional<DateValue> AddMonths(DateValue value, double months) {
  if (!date_line::WholeCount(months, kMostMonthsApart)) return std::nullopt;
  const auto date = date_line::CivilDateOf(value);
  if (!date) return std::nullopt;
  year_month_day moved = *date + std::chrono::months{static_cast<int>(months)};
  if (!moved.ok()) moved = moved.year() / moved.month() / last;
  const double day_number = static_cast<double>((sys_days{moved} - date_line::kEpoch).count());
  if (!date_line::InRange(day_number)) return std::nullopt;
  const double time_of_day = date_line::ToLinear(value) - date_line::DayNumber(value);
  return date_line::FromLinear(day_number + time_of_day);
}

std::optional<Region> HolidaysSkipped(const CalendarSpan& span,
                                      std::optional<Region> users_region) {
  if (!span.in_business_days) return std::nullopt;
  return span.region ? span.region : users_region;
}

std::optional<DateValue> MoveBySpan(DateValue value, const CalendarSpan& span, int direction,
                                    std::optional<Region> users_region) {
  const double toward = span.sign * direction;
  // Days alone: on the straight time line, as a Span of days is, fraction and all.
  if (span.InDaysAlone()) return AddDays(value, direction * span.SignedDays());
  if (span.in_weekdays) {
    const auto region = HolidaysSkipped(span, users_region);
    double count = span.weekdays;
    // Counting both dates, a date that is itself a business day (or weekday) is the first.
    if (span.counting_both && count > 0 && IsBusinessDay(value, region)) --count;
    count *= toward;
    return region ? AddBusinessDays(value, count, *region) : AddWeekdays(value, count);
  }
  const auto after_months = AddMonths(value, toward * (span.years * 12 + span.months));
  if (!after_months) return std::nullopt;
  return AddDays(*after_months, toward * (span.weeks * 7 + span.days));
}

}  // namespace tessavel
