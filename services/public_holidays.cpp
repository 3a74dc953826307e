// The rules of each region's public holidays, and the holidays that they give a year.
#include "public_holidays.h"

#include <chrono>
#include <utility>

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

constexpr sys_days kEpoch{year{1899} / December / 30};

std::int32_t DayOf(sys_days day) {
  return static_cast<std::int32_t>((day - kEpoch).count());
}

// Easter Sunday of a Gregorian year: the anonymous computus (Meeus's form of it).
sys_days EasterSunday(int y) {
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
  return sys_days{year{y} / static_cast<unsigned>(n / 31) / static_cast<unsigned>(n % 31 + 1)};
}

sys_days DayOfRule(const HolidayRule& rule, int y, sys_days easter) {
  const month m{rule.month};
  const weekday wd{rule.weekday};
  switch (rule.on) {
    case On::Date:
      return sys_days{year{y} / m / static_cast<unsigned>(rule.day)};
    case On::NthWeekday:
      return sys_days{year{y} / m / wd[static_cast<unsigned>(rule.day)]};
    case On::LastWeekday:
      return sys_days{year{y} / m / wd[last]};
    case On::WeekdayBefore: {
      const sys_days before{year{y} / m / static_cast<unsigned>(rule.day)};
      return before - ((weekday{before} - wd) == days{0} ? days{7} : weekday{before} - wd);
    }
    case On::Easter:
      return easter + days{rule.day};
  }
  return easter;
}

bool IsWeekend(weekday day) {
  return day == Saturday || day == Sunday;
}

}  // namespace

namespace holiday_detail {
int YearOfDay(std::int32_t day) {
  return static_cast<int>(year_month_day{kEpoch + days{day}}.year());
}
bool IsWeekday(std::int32_t day) {
  return !IsWeekend(weekday{kEpoch + days{day}});
}
}  // namespace holiday_detail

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
// Set once as a window starts, on the one thread that reads and writes dates.
std::optional<Region> user_region;
}  // namespace

std::optional<Region> UserRegion() {
  return user_region;
}

void SetUserRegion(std::optional<Region> region) {
  user_region = region;
}

YearsHolidays HolidaysOfYear(Region region, int y) {
  YearsHolidays year_holidays;
  const RegionFacts& facts = FactsOf(region);
  // The rules of the year after the last hold too: its New Year's Day may be kept on 12/31/9999.
  if (y < facts.first_year || y > 10000) return year_holidays;
  const sys_days easter = EasterSunday(y);
  auto& holidays = year_holidays.holidays;
  std::size_t& count = year_holidays.count;
  for (const HolidayRule& rule : kRules) {
    if (rule.region != region || y < rule.first_year || y > rule.last_year) continue;
    if (count == holidays.size()) break;
    const sys_days day = DayOfRule(rule, y, easter);
    // In the order of their days: a few rows a year, put in place as they come.
    std::size_t at = count++;
    for (; at > 0 && holidays[at - 1].day > DayOf(day); --at) holidays[at] = holidays[at - 1];
    holidays[at] = Holiday{rule.name, DayOf(day), false};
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
    const weekday on{kEpoch + days{holiday.day}};
    if (!IsWeekend(on)) continue;
    switch (facts.weekend) {
      case WeekendHoliday::KeptOnNearestWeekday:
        holiday.day += on == Saturday ? -1 : 1;
        holiday.moved = true;
        break;
      case WeekendHoliday::KeptOnNextFreeWeekday: {
        std::int32_t day = holiday.day + (on == Saturday ? 2 : 1);
        while (taken(day) || IsWeekend(weekday{kEpoch + days{day}})) ++day;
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

std::int64_t HolidaysKeptBetween(Region region, std::int32_t first, std::int32_t last) {
  std::int64_t count = 0;
  ForEachHolidayKept(region, first, last, [&](const Holiday&) {
    ++count;
    return true;
  });
  return count;
}

}  // namespace tessavel
