// The straight time line under DateValue, shared by the services that compute with dates.
#pragma once

#include <array>
#include <chrono>
#include <cmath>
#include <optional>
#include <string_view>

#include "calendar_text.h"

namespace tessavel::date_line {

// Days since 30 December 1899, 00:00, counted straight on: -1.25 (29 December, 06:00) is -0.75.
inline double ToLinear(DateValue value) {
  const double day = std::trunc(value.serial);
  return day + std::fabs(value.serial - day);
}

// Back from the straight line to the OLE form, where the fraction counts forwards below zero.
// The moment stays on the day that `floor(linear)` names, so the day that a range check judges
// and the day that is written are one: a fraction within a rounding step of the next midnight
// would otherwise make `day - fraction` land on the whole day before.
inline DateValue FromLinear(double linear) {
  const double day = std::floor(linear);
  if (day >= 0.0) return DateValue{linear};
  const double serial = day - (linear - day);
  // The latest moment of the day that a double can hold there.
  if (serial <= day - 1.0) return DateValue{std::nextafter(day - 1.0, 0.0)};
  return DateValue{serial};
}

// The day, counted from 30 December 1899, on which the moment `value` falls.
inline double DayNumber(DateValue value) {
  return std::floor(ToLinear(value));
}

inline bool InRange(double day_number) {
  return day_number >= kFirstDateSerial && day_number <= kLastDateSerial;
}

inline constexpr std::chrono::sys_days kEpoch{std::chrono::year{1899} / std::chrono::December / 30};

// The civil date of a day number inside the range.
inline std::chrono::year_month_day CivilDate(double day_number) {
  return std::chrono::year_month_day{kEpoch + std::chrono::days{static_cast<int>(day_number)}};
}

// The civil date on which the moment `value` falls; none for a value that is not a number or
// lies outside the range.
inline std::optional<std::chrono::year_month_day> CivilDateOf(DateValue value) {
  if (!std::isfinite(value.serial)) return std::nullopt;
  const double day_number = DayNumber(value);
  if (!InRange(day_number)) return std::nullopt;
  return CivilDate(day_number);
}

// The English month names, January first: read (in any case, or their first three letters) and
// written.
inline constexpr std::array<std::string_view, 12> kMonthNames{
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// The English weekday names, Sunday first (as std::chrono::weekday's C encoding counts them):
// read (in any case, or their first three letters) and written.
inline constexpr std::array<std::string_view, 7> kWeekdayNames{
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

}  // namespace tessavel::date_line
