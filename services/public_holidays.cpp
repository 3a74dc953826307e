// The rules of each region's public holidays, and the holidays that they give a year.
#include "public_holidays.h"

#include <array>
#include <chrono>
#include <iterator>
#include <utility>
#include <vector>

#include "date_line.h"

namespace tessavel {
namespace {

using namespace std::chrono;

enum class On : unsigned char {
  Date,           // `month`/`day`
  NthWeekday,     // the `day`-th `weekday` of `month`
  LastWeekday,    // the last `weekday` of `month`
  WeekdayBefore,  // the last `weekday` before `month`/`day`
  Easter,         // `day` days from Easter Sunday
};

struct HolidayRule {
  Region region;
  std::string_view name;
  On on;
  unsigned char month;    // 1-12; unused for Easter
  signed char day;        // see On
  unsigned char weekday;  // C encoding, Sunday 0; for the weekday rules
  std::int16_t first_year;
  std::int16_t last_year;
};

constexpr unsigned char kMonday = 1;
constexpr unsigned char kWednesday = 3;
constexpr unsigned char kThursday = 4;
constexpr std::int16_t kOn = 10000;  // a rule that holds from its first year on, to the end

constexpr Region kUs = Region::UnitedStates;
constexpr Region kEngland = Region::EnglandAndWales;
constexpr Region kGermany = Region::Germany;

// One row a holiday. A one-off day is a Date row of one year; a holiday moved in some years is a
// row for the years between the moves and a Date row for each year moved.
// clang-format off
constexpr HolidayRule kRules[] = {
  // The United States: the federal holidays (5 U.S.C. 6103), from the Uniform Monday Holiday Act
  // (1971) on.
  {kUs, "New Year's Day",                 On::Date,         1,  1,  0,          1971, kOn},
  {kUs, "Martin Luther King Jr. Day",     On::NthWeekday,   1,  3,  kMonday,    1986, kOn},
  {kUs, "Washington's Birthday",          On::NthWeekday,   2,  3,  kMonday,    1971, kOn},
  {kUs, "Memorial Day",                   On::LastWeekday,  5,  0,  kMonday,    1971, kOn},
  {kUs, "Juneteenth",                     On::Date,         6, 19,  0,          2021, kOn},
  {kUs, "Independence Day",               On::Date,         7,  4,  0,          1971, kOn},
  {kUs, "Labor Day",                      On::NthWeekday,   9,  1,  kMonday,    1971, kOn},
  {kUs, "Columbus Day",                   On::NthWeekday,  10,  2,  kMonday,    1971, kOn},
  {kUs, "Veterans Day",                   On::NthWeekday,  10,  4,  kMonday,    1971, 1977},
  {kUs, "Veterans Day",                   On::Date,        11, 11,  0,          1978, kOn},
  {kUs, "Thanksgiving Day",               On::NthWeekday,  11,  4,  kThursday,  1971, kOn},
  {kUs, "Christmas Day",                  On::Date,        12, 25,  0,          1971, kOn},
  // England and Wales: the bank holidays (Banking and Financial Dealings Act 1971), from the
  // Early May bank holiday's first year on, and the days proclaimed once.
  {kEngland, "New Year's Day",            On::Date,         1,  1,  0,          1978, kOn},
  {kEngland, "Good Friday",               On::Easter,       0, -2,  0,          1978, kOn},
  {kEngland, "Easter Monday",             On::Easter,       0,  1,  0,          1978, kOn},
  {kEngland, "Early May bank holiday",    On::NthWeekday,   5,  1,  kMonday,    1978, 1994},
  {kEngland, "Early May bank holiday",    On::Date,         5,  8,  0,          1995, 1995},
  {kEngland, "Early May bank holiday",    On::NthWeekday,   5,  1,  kMonday,    1996, 2019},
  {kEngland, "Early May bank holiday",    On::Date,         5,  8,  0,          2020, 2020},
  {kEngland, "Early May bank holiday",    On::NthWeekday,   5,  1,  kMonday,    2021, kOn},
  {kEngland, "Spring bank holiday",       On::LastWeekday,  5,  0,  kMonday,    1978, 2001},
  {kEngland, "Spring bank holiday",       On::Date,         6,  4,  0,          2002, 2002},
  {kEngland, "Spring bank holiday",       On::LastWeekday,  5,  0,  kMonday,    2003, 2011},
  {kEngland, "Spring bank holiday",       On::Date,         6,  4,  0,          2012, 2012},
  {kEngland, "Spring bank holiday",       On::LastWeekday,  5,  0,  kMonday,    2013, 2021},
  {kEngland, "Spring bank holiday",       On::Date,         6,  2,  0,          2022, 2022},
  {kEngland, "Spring bank holiday",       On::LastWeekday,  5,  0,  kMonday,    2023, kOn},
  {kEngland, "Summer bank holiday",       On::LastWeekday,  8,  0,  kMonday,    1978, kOn},
  {kEngland, "Christmas Day",             On::Date,        12, 25,  0,          1978, kOn},
  {kEngland, "Boxing Day",                On::Date,        12, 26,  0,          1978, kOn},
  {kEngland, "Royal Wedding",             On::Date,         7, 29,  0,          1981, 1981},
  {kEngland, "Millennium Day",            On::Date,        12, 31,  0,          1999, 1999},
  {kEngland, "Golden Jubilee",            On::Date,         6,  3,  0,          2002, 2002},
  {kEngland, "Royal Wedding",             On::Date,         4, 29,  0,          2011, 2011},
  {kEngland, "Diamond Jubilee",           On::Date,         6,  5,  0,          2012, 2012},
  {kEngland, "Platinum Jubilee",          On::Date,         6,  3,  0,          2022, 2022},
  {kEngland, "State Funeral of Queen Elizabeth II", On::Date, 9, 19, 0,         2022, 2022},
  {kEngland, "Coronation of King Charles III",      On::Date, 5,  8, 0,         2023, 2023},
  // Germany: the holidays of every state, from the union of 1990 on.
  {kGermany, "New Year's Day",            On::Date,         1,  1,  0,          1990, kOn},
  {kGermany, "Good Friday",               On::Easter,       0, -2,  0,          1990, kOn},
  {kGermany, "Easter Monday",             On::Easter,       0,  1,  0,          1990, kOn},
  {kGermany, "Labour Day",                On::Date,         5,  1,  0,          1990, kOn},
  {kGermany, "Ascension Day",             On::Easter,       0, 39,  0,          1990, kOn},
  {kGermany, "Whit Monday",               On::Easter,       0, 50,  0,          1990, kOn},
  {kGermany, "German Unity Day",          On::Date,        10,  3,  0,          1990, kOn},
  {kGermany, "Reformation Day",           On::Date,        10, 31,  0,          2017, 2017},
  {kGermany, "Day of Repentance and Prayer", On::WeekdayBefore, 11, 23, kWednesday, 1990, 1994},
  {kGermany, "Christmas Day",             On::Date,        12, 25,  0,          1990, kOn},
  {kGermany, "Second Day of Christmas",   On::Date,        12, 26,  0,          1990, kOn},
};
// clang-format on

// The rows of each region, which stand together in the table in the order of kRegionTable.
struct Rows {
  std::size_t first = 0;
  std::size_t end = 0;
};
constexpr std::array<Rows, kRegionTable.size()> kRowsOfRegion = [] {
  std::array<Rows, kRegionTable.size()> rows{};
  std::size_t at = 0;
  for (std::size_t region = 0; region < rows.size(); ++region) {
    rows[region].first = at;
    while (at < std::size(kRules) && static_cast<std::size_t>(kRules[at].region) == region) ++at;
    rows[region].end = at;
  }
  return rows;
}();
static_assert(kRowsOfRegion.back().end == std::size(kRules),
              "the rules of a region stand together, in the order of the regions");

// The day of the week of a day number as a number, Sunday 0, to count with the rules' weekdays.
int WeekdayOf(std::int32_t day) {
  return static_cast<int>(date_line::WeekdayOf(day).c_encoding());
}

// A year's months as day numbers: the first of each month, and January 1 of the year after.
struct MonthStarts {
  std::array<std::int32_t, 13> first{};
};

MonthStarts MonthStartsOf(int y) {
  static constexpr std::array<int, 13> kDaysBefore{0,   31,  59,  90,  120, 151, 181,
                                                   212, 243, 273, 304, 334, 365};
  const auto january_first =
      static_cast<std::int32_t>((sys_days{year{y} / January / 1} - date_line::kEpoch).count());
  const int leap = year{y}.is_leap() ? 1 : 0;
  MonthStarts starts;
  for (std::size_t m = 0; m < starts.first.size(); ++m)
    starts.first[m] = january_first + kDaysBefore[m] + (m >= 2 ? leap : 0);
  return starts;
}

// Easter Sunday of a Gregorian year, as a day number: the anonymous computus (Meeus's form).
std::int32_t EasterSunday(int y, const MonthStarts& months) {
  const int a = y % 19;
  const int b = y / 100;
  const int c = y % 100;
  const int d = b / 4;
  const int e = b % 4;
  const int f = (b + 8) / 25;
  const int g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30;
  const int i = c / 4;
  const int k = c % 4;
  const int l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451;
  const int n = h + l - 7 * m + 114;
  // n / 31 is the month (3 or 4), n % 31 the day less one.
  return months.first[static_cast<std::size_t>(n / 31 - 1)] + n % 31;
}

std::int32_t DayOfRule(const HolidayRule& rule, const MonthStarts& months, std::int32_t easter) {
  const auto month = static_cast<std::size_t>(rule.month);
  switch (rule.on) {
    case On::Date:
      return months.first[month - 1] + rule.day - 1;
    case On::NthWeekday: {
      const std::int32_t first = months.first[month - 1];
      return first + (rule.weekday - WeekdayOf(first) + 7) % 7 + 7 * (rule.day - 1);
    }
    case On::LastWeekday: {
      const std::int32_t last_day = months.first[month] - 1;
      return last_day - (WeekdayOf(last_day) - rule.weekday + 7) % 7;
    }
    case On::WeekdayBefore: {
      const std::int32_t before = months.first[month - 1] + rule.day - 1;
      const int back = (WeekdayOf(before) - rule.weekday + 7) % 7;
      return before - (back == 0 ? 7 : back);
    }
    case On::Easter:
      return easter + rule.day;
  }
  return easter;
}

}  // namespace

std::optional<Region> RegionOfTerritory(std::string_view territory) {
  for (const RegionFacts& facts : kRegionTable) {
    if (territory.size() != facts.territory.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < territory.size(); ++i)
      same = same && (territory[i] & ~0x20) == facts.territory[i];
    if (same) return facts.region;
  }
  return std::nullopt;
}

namespace {

YearsHolidays ComputeHolidaysOfYear(Region region, int y) {
  YearsHolidays year_holidays;
  const RegionFacts& facts = FactsOf(region);
  // The rules of the year after the last hold too: its New Year's Day may be kept on 12/31/9999.
  if (y < facts.first_year || y > 10000) return year_holidays;
  const MonthStarts months = MonthStartsOf(y);
  const std::int32_t easter = EasterSunday(y, months);
  auto& holidays = year_holidays.holidays;
  std::size_t& count = year_holidays.count;
  const Rows rows = kRowsOfRegion[static_cast<std::size_t>(region)];
  for (std::size_t row = rows.first; row < rows.end; ++row) {
    const HolidayRule& rule = kRules[row];
    if (y < rule.first_year || y > rule.last_year) continue;
    if (count == holidays.size()) break;
    const std::int32_t day = DayOfRule(rule, months, easter);
    // In the order of their days: a few rows a year, put in place as they come.
    std::size_t at = count++;
    for (; at > 0 && holidays[at - 1].day > day; --at) holidays[at] = holidays[at - 1];
    holidays[at] = Holiday{rule.name, day, false};
  }
  // Weekend days kept on a weekday, in the order of the days, so that a substitute day never
  // takes a day that an earlier holiday already keeps.
  const auto taken = [&](std::int32_t day) {
    for (std::size_t i = 0; i < count; ++i)
      if (holidays[i].day == day) return true;
    return false;
  };
  for (std::size_t i = 0; i < count; ++i) {
    Holiday& holiday = holidays[i];
    if (date_line::IsWeekday(holiday.day)) continue;
    const bool saturday = date_line::WeekdayOf(holiday.day) == Saturday;
    switch (facts.weekend) {
      case WeekendHoliday::KeptOnNearestWeekday:
        holiday.day += saturday ? -1 : 1;
        holiday.moved = true;
        break;
      case WeekendHoliday::KeptOnNextFreeWeekday: {
        std::int32_t day = holiday.day + (saturday ? 2 : 1);
        while (taken(day) || !date_line::IsWeekday(day)) ++day;
        holiday.day = day;
        holiday.moved = true;
        break;
      }
      case WeekendHoliday::NotMoved:
        break;
    }
  }
  // Moves keep the order but for a substitute day passing a holiday after it; put it right.
  for (std::size_t i = 1; i < count; ++i)
    for (std::size_t at = i; at > 0 && holidays[at - 1].day > holidays[at].day; --at)
      std::swap(holidays[at - 1], holidays[at]);
  return year_holidays;
}

// The years last asked for, each region's in a slot of the year's last bits: a keystroke's words
// and Calculate's road ask for the same few years again and again. A year's holidays depend on
// nothing else, and are handed out as copies, so the slots are never seen from outside. One
// thread reads and writes dates, and the slots are its own.
struct KeptYear {
  int year = 0;  // none kept: no year's rules are asked for as year 0
  YearsHolidays holidays;
};
constexpr std::size_t kYearsKept = 16;

}  // namespace

YearsHolidays HolidaysOfYear(Region region, int y) {
  // Made when first asked for, so that the program's file holds no room for it.
  static std::vector<KeptYear> kept_years(kRegionTable.size() * kYearsKept);
  KeptYear& kept = kept_years[static_cast<std::size_t>(region) * kYearsKept +
                              static_cast<std::size_t>(y) % kYearsKept];
  if (kept.year != y) {
    kept.holidays = ComputeHolidaysOfYear(region, y);
    kept.year = y;
  }
  return kept.holidays;
}

std::int64_t HolidaysKeptBetween(Region region, std::int32_t first, std::int32_t last) {
  std::int64_t count = 0;
  ForEachDayKept(region, first, last, [&](const HolidaysOnDay&) {
    ++count;
    return true;
  });
  return count;
}

}  // namespace tessavel
