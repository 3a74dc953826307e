// The Span box in calendar terms.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "box_conversions.h"
#include "date_description.h"
#include "user_texts.h"

namespace tessavel {
namespace {

constexpr std::int64_t kMinutesPerDay = 24 * 60;
// The most days that two dates of the range lie apart; no calculation moves a date further.
constexpr double kLongestSpan = kLastDateSerial - kFirstDateSerial;

// "1 day", "2 days", "28612 weeks".
std::string Count(std::int64_t count, std::string_view unit) {
  std::string text = std::to_string(count);
  text += ' ';
  text += unit;
  if (count != 1) text += 's';
  return text;
}

// The parts that are not zero, joined "A", "A and B", "A, B and C".
std::string JoinParts(const std::vector<std::pair<std::int64_t, std::string_view>>& parts) {
  std::vector<std::string> said;
  for (const auto& [count, unit] : parts)
    if (count != 0) said.push_back(Count(count, unit));
  std::string text;
  for (std::size_t i = 0; i < said.size(); ++i) {
    if (i > 0) text += i + 1 == said.size() ? " and " : ", ";
    text += said[i];
  }
  return text;
}

// `span` days laid on the calendar from `anchor` in `direction` (+1 from the From Date, -1 back
// from the To Date), or on none.
std::string DescribeSpan(double span, std::optional<DateValue> anchor, double direction) {
  if (span == 0) return std::string(texts::kSameDay);
  if (std::fabs(span) >= kLongestSpan + 1) return std::string(texts::kBeyondRange);
  // Calculate would beep: the result lies beyond the range.
  if (anchor && !AddDays(*anchor, direction * span)) return std::string(texts::kBeyondRange);
  const std::string_view side = span > 0 ? texts::kLater : texts::kEarlier;
  // Half a minute rounds away from zero.
  const auto signed_minutes = static_cast<std::int64_t>(std::round(span * kMinutesPerDay));
  if (signed_minutes == 0) return std::string(texts::kLessThanAMinute) + std::string(side);
  const std::int64_t minutes = signed_minutes < 0 ? -signed_minutes : signed_minutes;
  const std::int64_t days = minutes / kMinutesPerDay;
  const std::int64_t hours = minutes % kMinutesPerDay / 60;
  const std::int64_t minute = minutes % 60;

  CalendarPeriod period{0, 0, static_cast<int>(days)};
  if (anchor) {
    // The other day, whole days away from the day counted from, toward the other date.
    const DateValue start = WholeDays(*anchor);
    const double step = direction * (signed_minutes < 0 ? -1.0 : 1.0) * static_cast<double>(days);
    const auto other = AddDays(start, step);
    if (!other) return std::string(texts::kBeyondRange);
    const auto between = step < 0 ? PeriodBetween(*other, start) : PeriodBetween(start, *other);
    if (!between) return std::string(texts::kBeyondRange);
    period = *between;
  }
  std::string text = JoinParts({{period.years, "year"},
                                {period.months, "month"},
                                {period.days, "day"},
                                {hours, "hour"},
                                {minute, "minute"}});
  text += side;
  if (days >= 7) {
    text += " (";
    text += JoinParts({{days / 7, "week"}, {days % 7, "day"}, {hours, "hour"}, {minute, "minute"}});
    text += ')';
  }
  return text;
}

}  // namespace

std::optional<std::string> DescribeSpanBox(std::string_view from_text, std::string_view to_text,
                                           std::string_view span_text) {
  const auto from = ReadDateBox(from_text);
  const auto to = ReadDateBox(to_text);
  // An empty Span box: the days that Calculate would write there.
  if (span_text.empty()) {
    if (!from || !to) return std::nullopt;
    return DescribeSpan(DaysBetween(*from, *to), from, +1.0);
  }
  const auto span = ReadSpanBox(span_text);
  if (!span || !std::isfinite(*span)) return std::nullopt;
  if (from) return DescribeSpan(*span, from, +1.0);
  if (to) return DescribeSpan(*span, to, -1.0);
  return DescribeSpan(*span, std::nullopt, +1.0);
}

}  // namespace tessavel
