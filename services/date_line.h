// The straight time line under DateValue, shared by the services that compute with dates.
#pragma once

#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "date_serial.h"

namespace tessavel::date_line {

// Below this, a positive serial's whole days are its truncation to an integer (and far beyond any
// date of the range): the common case is computed without the C library's rounding calls.
inline constexpr double kPlainSerials = 1e15;

// Days since 30 December 1899, 00:00, counted straight on: -1.25 (29 December, 06:00) is -0.75.
inline double ToLinear(DateValue value) {
  // From 30 December 1899 on, the OLE form is the straight line itself.
  if (value.serial > 0 && value.serial < kPlainSerials) return value.serial;
  const double day = std::trunc(value.serial);
  return day + std::fabs(value.serial - day);
}

// Back from the straight line to the OLE form, where the fraction counts forwards below zero.
// The moment stays on the day that `floor(linear)` names, so the day that a range check judges
// and the day that is written are one: a fraction within a rounding step of the next midnight
// would otherwise make `day - fraction` land on the whole day before.
inline DateValue FromLinear(double linear) {
  if (linear >= 0.0) return DateValue{linear};
  const double day = std::floor(linear);
  const double serial = day - (linear - day);
  // The latest moment of the day that a double can hold there.
  if (serial <= day - 1.0) return DateValue{std::nextafter(day - 1.0, 0.0)};
  return DateValue{serial};
}

// The day, counted from 30 December 1899, on which the moment `value` falls.
inline double DayNumber(DateValue value) {
  const double linear = ToLinear(value);
  if (linear > 0 && linear < kPlainSerials)
    return static_cast<double>(static_cast<std::int64_t>(linear));
  return std::floor(linear);
}

// Whether `count` is a whole number no further from zero than `most`: a count of months or
// weekdays that can be laid.
inline bool WholeCount(double count, double most) {
  return std::isfinite(count) && std::floor(count) == count && std::fabs(count) <= most;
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

// The English weekday names, in the order of std::chrono::weekday's C encoding (Sunday first):
// read (in any case, or their first three letters) and written.
inline constexpr std::array<std::string_view, 7> kWeekdayNames{
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// Abbreviations longer than three letters that people write, with the place of the name they
// stand for: "Sept" in kMonthNames, "Tues", "Thur" and "Thurs" in kWeekdayNames.
struct Abbreviation {
  std::string_view word;  // small letters
  std::size_t place;
};
inline constexpr std::array<Abbreviation, 1> kMonthAbbreviations{{{"sept", 8}}};
inline constexpr std::array<Abbreviation, 3> kWeekdayAbbreviations{
    {{"tues", 2}, {"thur", 4}, {"thurs", 4}}};

// A word's first three letters, small, as one number: "Dec", "DECEMBER" and "december" are one
// number. Setting bit 5 makes an ASCII capital small, and makes no other character a small letter,
// so a word that is not letters never equals a name's number.
constexpr std::uint32_t FirstThreeLetters(std::string_view word) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(word[0] | 0x20)) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(word[1] | 0x20)) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(word[2] | 0x20));
}

template <std::size_t N>
constexpr bool FirstThreeDiffer(const std::array<std::string_view, N>& names) {
  for (std::size_t a = 0; a < N; ++a)
    for (std::size_t b = a + 1; b < N; ++b)
      if (FirstThreeLetters(names[a]) == FirstThreeLetters(names[b])) return false;
  return true;
}

// The place in `names` of the name that `word` is, in any case, in full, by its first three
// letters, or by one of its `abbreviations`: "dec", "DECEMBER" are 11 in kMonthNames, "Sept" 8;
// none for any other word. The names' first
// three letters are compared as numbers (names differ in them), the rest of a longer word after.
template <const auto& names, const auto& abbreviations>
std::optional<std::size_t> NamedIn(std::string_view word) {
  static_assert(FirstThreeDiffer(names), "a word's first three letters name one name at most");
  static constexpr auto kFirstThree = [] {
    std::array<std::uint32_t, names.size()> firsts{};
    for (std::size_t place = 0; place < names.size(); ++place)
      firsts[place] = FirstThreeLetters(names[place]);
    return firsts;
  }();
  if (word.size() < 3) return std::nullopt;
  const auto same = [&](std::string_view lower) {
    if (word.size() != lower.size()) return false;
    for (std::size_t i = 3; i < word.size(); ++i)
      if ((word[i] | 0x20) != lower[i]) return false;
    return true;
  };
  const std::uint32_t first_three = FirstThreeLetters(word);
  for (std::size_t place = 0; place < names.size(); ++place) {
    if (kFirstThree[place] != first_three) continue;
    if (word.size() == 3) return place;
    // The name in full, or a longer abbreviation of it ("Sept").
    if (word.size() == names[place].size() && same(names[place])) return place;
    for (const auto& abbreviation : abbreviations)
      if (abbreviation.place == place && same(abbreviation.word)) return place;
    return std::nullopt;
  }
  return std::nullopt;
}

// The day of the week of a day number: 30 December 1899, day 0, was a Saturday. Days of the
// week are std::chrono::weekday everywhere, and their arithmetic is its own: (to - from) is the
// days from one to the next on or after it, 0 to 6.
inline std::chrono::weekday WeekdayOf(double day_number) {
  return std::chrono::Saturday + std::chrono::days{static_cast<long long>(day_number) % 7};
}

// Whether a day number is a weekday, Monday to Friday.
inline bool IsWeekday(double day_number) {
  const std::chrono::weekday day = WeekdayOf(day_number);
  return day != std::chrono::Saturday && day != std::chrono::Sunday;
}

// The year of a day number inside the range (and of the day after its last).
inline int YearOf(double day_number) {
  return static_cast<int>(CivilDate(day_number).year());
}

// The ending of the ordinal of `number` in English, in small letters: "st" for 1, 21 and 31,
// "nd" for 2 and 22, "rd" for 3 and 23, "th" for the rest (11th, 12th, 13th among them).
constexpr std::string_view OrdinalEnding(int number) {
  if (number % 100 / 10 != 1) {
    if (number % 10 == 1) return "st";
    if (number % 10 == 2) return "nd";
    if (number % 10 == 3) return "rd";
  }
  return "th";
}

}  // namespace tessavel::date_line
