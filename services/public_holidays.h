// Public holidays of a region, from a table of rules: what "business days" skip. Standard
// library only.
//
// A region is one row of kRegionTable and its holidays are rows of the rules table
// (public_holidays.cpp), each a holiday that falls
//   on a date                      New Year's Day, January 1
//   on the n-th weekday of a month Labor Day, the first Monday of September
//   on the last weekday of a month Memorial Day, the last Monday of May
//   on a weekday before a date     the Day of Repentance and Prayer, the Wednesday before Nov 23
//   days from Easter Sunday        Good Friday (-2), Whit Monday (+50); Gregorian computus
// in the years that the law gives it (Juneteenth from 2021), plus the days that the law made once
// (a jubilee, a state funeral) and the years a holiday was moved (England's Spring bank holiday
// of 2022 on Thursday, June 2), which are rows of their own. Adding a region is adding rows.
//
// A holiday that falls on a Saturday or a Sunday is kept as its region keeps it:
//   the United States       on the Friday before (New Year's Day of 2022, a Saturday, on Friday,
//                           December 31, 2021) or the Monday after
//   England and Wales       on the next weekday that is not already a holiday, its substitute
//                           day (Christmas on a Saturday: Monday the 27th, and Boxing Day Tuesday)
//   Germany                 not moved: a weekend day is no business day anyway
//
// Before a region's first year (kRegionTable) its holidays are not known: there, no holiday is
// kept, and business days are the weekdays. The rules hold on to 9999.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "date_line.h"
#include "date_serial.h"
#include "region.h"

namespace tessavel {

// How a region keeps a holiday that falls on a weekend.
enum class WeekendHoliday { KeptOnNearestWeekday, KeptOnNextFreeWeekday, NotMoved };

struct RegionFacts {
  Region region;
  std::string_view said_as;    // "business days in the US"
  std::string_view territory;  // a locale's territory that means it: "US", "GB", "DE"
  int first_year;              // the first year whose holidays are known
  WeekendHoliday weekend;
  // How people name it in a Span, any case: "in the US", "in England", "in Germany"; and before
  // "business days": "10 US business days". Blanks in a name are one blank or more.
  std::array<std::string_view, 11> names;
  std::array<std::string_view, 5> before;
};

// clang-format off
inline constexpr std::array kRegionTable{
  RegionFacts{Region::UnitedStates, "the US", "US", 1971, WeekendHoliday::KeptOnNearestWeekday,
              {"the united states", "united states", "the usa", "the us", "the u.s.a.", "the u.s.",
               "usa", "us", "u.s.a.", "u.s.", "america"},
              {"us", "u.s.", "usa", "american", "federal"}},
  RegionFacts{Region::EnglandAndWales, "England and Wales", "GB", 1978,
              WeekendHoliday::KeptOnNextFreeWeekday,
              {"england and wales", "england", "wales", "the uk", "uk", "u.k.", "great britain",
               "britain", "gb"},
              {"uk", "u.k.", "english", "british", "gb"}},
  RegionFacts{Region::Germany, "Germany", "DE", 1990, WeekendHoliday::NotMoved,
              {"germany", "de"},
              {"german", "de"}},
};
// clang-format on

static_assert([] {
  for (std::size_t i = 0; i < kRegionTable.size(); ++i)
    if (static_cast<std::size_t>(kRegionTable[i].region) != i) return false;
  return true;
}());

constexpr const RegionFacts& FactsOf(Region region) {
  return kRegionTable[static_cast<std::size_t>(region)];
}

// The region whose holidays a locale's territory ("US", "GB", "DE", as ISO 3166 writes it, any
// case) means; none for any other, or none given (the C and POSIX locales).
std::optional<Region> RegionOfTerritory(std::string_view territory);

// A holiday as it is kept: on `day` (a day number, days from 30 December 1899), its own day or,
// where `moved`, the weekday that it is kept on instead.
struct Holiday {
  std::string_view name;
  std::int32_t day = 0;
  bool moved = false;
  friend bool operator==(const Holiday&, const Holiday&) = default;
};

// The holidays that the rules of `year` give `region`, as kept, in the order of their days; a
// holiday may be kept in the year before (the US's New Year's Day on December 31). At most
// kMostHolidaysAYear; none before the region's first year or after 10000 (whose New Year's Day
// may be kept on 12/31/9999).
inline constexpr std::size_t kMostHolidaysAYear = 16;
struct YearsHolidays {
  std::array<Holiday, kMostHolidaysAYear> holidays{};
  std::size_t count = 0;
  const Holiday* begin() const { return holidays.data(); }
  const Holiday* end() const { return holidays.data() + count; }
};
YearsHolidays HolidaysOfYear(Region region, int year);

// The holidays kept on one weekday: one, or several where two rules give the same day (Labour Day
// and Ascension Day, both Thursday, May 1, 2008, in Germany). A business day is skipped once for
// the day, however many holidays it holds.
inline constexpr std::size_t kMostHolidaysADay = 4;
struct HolidaysOnDay {
  std::int32_t day = 0;
  std::array<Holiday, kMostHolidaysADay> holidays{};
  std::size_t count = 0;
  const Holiday* begin() const { return holidays.data(); }
  const Holiday* end() const { return holidays.data() + count; }
  // Kept on a weekday instead of its own weekend day: every holiday of the day is.
  bool Moved() const {
    for (const Holiday& holiday : *this)
      if (!holiday.moved) return false;
    return true;
  }
};

// Calls `kept(day)` (a HolidaysOnDay) for each weekday (Monday to Friday) from day `first` to day
// `last`, both included, that holds a holiday of `region`, in the order of the days, once a day;
// stops early where `kept` returns false. Its cost grows with the years between the two days, not
// the days.
template <typename Kept>
void ForEachDayKept(Region region, std::int32_t first, std::int32_t last, const Kept& kept);

// The weekdays from day `first` to day `last`, both included, that hold a holiday of `region`:
// a day of two holidays is one day.
std::int64_t HolidaysKeptBetween(Region region, std::int32_t first, std::int32_t last);

template <typename Kept>
void ForEachDayKept(Region region, std::int32_t first, std::int32_t last, const Kept& kept) {
  if (last < first) return;
  const int first_year = date_line::YearOf(first);
  // A holiday of a year's rules is kept in that year or, moved back from January 1, on December
  // 31 of the year before: the year after the last day's is asked for only where it could be.
  int last_year = date_line::YearOf(last);
  if (date_line::YearOf(last + 1) != last_year) ++last_year;
  // Each year's holidays come in the order of their days, and a year's rules keep none after the
  // first day that the next year's keep: the holidays of one day come one after another, even
  // where two years' rules give them.
  HolidaysOnDay on_day;
  for (int year = first_year; year <= last_year; ++year) {
    for (const Holiday& holiday : HolidaysOfYear(region, year)) {
      if (holiday.day < first || holiday.day > last) continue;
      if (!date_line::IsWeekday(holiday.day)) continue;
      if (on_day.count > 0 && holiday.day != on_day.day) {
        if (!kept(std::as_const(on_day))) return;
        on_day.count = 0;
      }
      on_day.day = holiday.day;
      if (on_day.count < on_day.holidays.size()) on_day.holidays[on_day.count++] = holiday;
    }
  }
  if (on_day.count > 0) kept(std::as_const(on_day));
}

}  // namespace tessavel
