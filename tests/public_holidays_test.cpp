#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/box_words.h"
#include "core/date_description.h"
#include "fake_calculate_window.h"
#include "services/business_days.h"
#include "services/calendar_span.h"
#include "services/date_line.h"
#include "services/date_value.h"
#include "services/public_holidays.h"
#include "support/box_texts.h"

namespace tessavel {
namespace {

using testing_support::SettingsOn;

std::int32_t Day(int year, int month, int day) {
  return static_cast<std::int32_t>(BuildDate(static_cast<std::int16_t>(year),
                                             static_cast<std::int16_t>(month),
                                             static_cast<std::int16_t>(day))
                                       ->serial);
}

DateValue Date(int year, int month, int day) {
  return DateValue{static_cast<double>(Day(year, month, day))};
}

// The holiday kept on a day, as the year's rules (and the next year's) give it; none for a
// working day.
std::optional<Holiday> KeptOn(Region region, int year, int month, int day) {
  const std::int32_t wanted = Day(year, month, day);
  for (const int rules : {year, year + 1})
    for (const Holiday& holiday : HolidaysOfYear(region, rules))
      if (holiday.day == wanted) return holiday;
  return std::nullopt;
}

// The edges that holiday tables get wrong: weekend days kept on another day, across a year's
// end, holidays from their first year on, days proclaimed once and holidays moved for them.
TEST(HolidaysOfYear, KeepsEachHolidayOnTheDayTheLawGives) {
  constexpr Region kUs = Region::UnitedStates;
  constexpr Region kEngland = Region::EnglandAndWales;
  constexpr Region kGermany = Region::Germany;
  const struct {
    Region region;
    int year, month, day;
    const char* name;  // nullptr: no holiday is kept that day
    bool moved;
  } cases[] = {
      // New Year's Day 2022, a Saturday, on Friday, December 31, 2021, and not on the day itself.
      {kUs, 2021, 12, 31, "New Year's Day", true},
      {kUs, 2022, 1, 1, nullptr, false},
      {kUs, 2026, 7, 3, "Independence Day", true},
      {kUs, 2027, 12, 24, "Christmas Day", true},
      {kUs, 2022, 12, 26, "Christmas Day", true},
      {kUs, 2021, 6, 18, "Juneteenth", true},
      {kUs, 2020, 6, 19, nullptr, false},
      {kUs, 1985, 1, 21, nullptr, false},
      {kUs, 1986, 1, 20, "Martin Luther King Jr. Day", false},
      {kUs, 1975, 10, 27, "Veterans Day", false},
      {kUs, 1975, 11, 11, nullptr, false},
      {kUs, 2023, 11, 10, "Veterans Day", true},
      {kUs, 2026, 11, 26, "Thanksgiving Day", false},
      {kUs, 2026, 5, 25, "Memorial Day", false},
      {kUs, 1970, 12, 25, nullptr, false},  // before the first year: not known
      {kUs, 1971, 1, 1, "New Year's Day", false},
      {kEngland, 2021, 12, 27, "Christmas Day", true},
      {kEngland, 2021, 12, 28, "Boxing Day", true},
      {kEngland, 2022, 12, 26, "Boxing Day", false},
      {kEngland, 2022, 12, 27, "Christmas Day", true},
      {kEngland, 2026, 12, 28, "Boxing Day", true},
      {kEngland, 2022, 1, 3, "New Year's Day", true},
      // A Sunday's substitute is the Monday: New Year's Day 2023.
      {kEngland, 2023, 1, 2, "New Year's Day", true},
      {kEngland, 2023, 1, 3, nullptr, false},
      {kEngland, 1995, 5, 8, "Early May bank holiday", false},
      {kEngland, 1995, 5, 1, nullptr, false},
      {kEngland, 1999, 12, 31, "Millennium Day", false},
      {kEngland, 2002, 6, 3, "Golden Jubilee", false},
      {kEngland, 2002, 6, 4, "Spring bank holiday", false},
      {kEngland, 2002, 5, 27, nullptr, false},
      {kEngland, 2011, 4, 29, "Royal Wedding", false},
      {kEngland, 2012, 6, 4, "Spring bank holiday", false},
      {kEngland, 2012, 6, 5, "Diamond Jubilee", false},
      {kEngland, 2012, 5, 28, nullptr, false},
      {kEngland, 2020, 5, 8, "Early May bank holiday", false},
      {kEngland, 2020, 5, 4, nullptr, false},
      {kEngland, 2022, 6, 2, "Spring bank holiday", false},
      {kEngland, 2022, 6, 3, "Platinum Jubilee", false},
      {kEngland, 2022, 5, 30, nullptr, false},
      {kEngland, 2022, 9, 19, "State Funeral of Queen Elizabeth II", false},
      {kEngland, 2023, 5, 8, "Coronation of King Charles III", false},
      {kEngland, 2026, 4, 3, "Good Friday", false},
      {kEngland, 2026, 4, 6, "Easter Monday", false},
      {kEngland, 1977, 12, 26, nullptr, false},
      {kEngland, 1978, 1, 2, "New Year's Day", true},
      {kEngland, 1978, 5, 1, "Early May bank holiday", false},
      {kGermany, 2017, 10, 31, "Reformation Day", false},
      {kGermany, 2018, 10, 31, nullptr, false},
      {kGermany, 1994, 11, 16, "Day of Repentance and Prayer", false},
      {kGermany, 1995, 11, 22, nullptr, false},
      {kGermany, 2026, 5, 14, "Ascension Day", false},
      {kGermany, 2026, 5, 25, "Whit Monday", false},
      {kGermany, 1990, 10, 3, "German Unity Day", false},
      {kGermany, 1989, 10, 3, nullptr, false},
      {kGermany, 1989, 12, 25, nullptr, false},
      {kGermany, 1990, 1, 1, "New Year's Day", false},
      // A weekend holiday is not moved: Christmas Day 2027, a Saturday, is kept on no weekday.
      {kGermany, 2027, 12, 27, nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(FactsOf(c.region).said_as);
    SCOPED_TRACE(FormatDateValue(Date(c.year, c.month, c.day), {DateOrder::YearFirst, '-'}));
    const auto kept = KeptOn(c.region, c.year, c.month, c.day);
    if (!c.name) {
      EXPECT_EQ(kept, std::nullopt);
      continue;
    }
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->name, c.name);
    EXPECT_EQ(kept->moved, c.moved);
  }
}

// Easter Sunday by the Gregorian computus, at its earliest, its latest, on ordinary years and in
// far centuries, whose solar and lunar corrections a slip in the computus gets wrong first (the
// far years as python-dateutil's own computus gives them).
TEST(HolidaysOfYear, FindsEasterSunday) {
  const struct {
    int year, month, day;
  } easters[] = {{2000, 4, 23}, {2024, 3, 31}, {2025, 4, 20}, {2026, 4, 5},  {2038, 4, 25},
                 {2285, 3, 22}, {2011, 4, 24}, {9999, 3, 28}, {1990, 4, 15}, {2008, 3, 23},
                 {2100, 3, 28}, {2500, 4, 18}, {3000, 4, 13}, {4200, 4, 20}, {5555, 4, 17},
                 {6000, 4, 23}, {7777, 4, 6},  {8500, 3, 28}, {9000, 3, 23}, {9998, 4, 5}};
  for (const auto& easter : easters) {
    SCOPED_TRACE(easter.year);
    const std::int32_t sunday = Day(easter.year, easter.month, easter.day);
    bool found = false;
    for (const Holiday& holiday : HolidaysOfYear(Region::Germany, easter.year))
      if (holiday.name == "Easter Monday") found = holiday.day == sunday + 1;
    EXPECT_TRUE(found);
  }
}

TEST(RegionOfTerritory, NamesTheRegionOfALocalesTerritory) {
  EXPECT_EQ(RegionOfTerritory("US"), Region::UnitedStates);
  EXPECT_EQ(RegionOfTerritory("gb"), Region::EnglandAndWales);
  EXPECT_EQ(RegionOfTerritory("DE"), Region::Germany);
  EXPECT_EQ(RegionOfTerritory("JP"), std::nullopt);
  EXPECT_EQ(RegionOfTerritory(""), std::nullopt);
  EXPECT_EQ(RegionOfTerritory("USA"), std::nullopt);
}

// Business days laid and counted, against a count day by day, from every day of every year from
// each region's first to 2100, forwards and back.
TEST(AddBusinessDays, LaysEachCountAsADayByDayCountWouldFromEveryDay) {
  for (const RegionFacts& facts : kRegionTable) {
    SCOPED_TRACE(facts.said_as);
    const std::int32_t first = Day(facts.first_year, 1, 1);
    const std::int32_t last = Day(2100, 12, 31);
    // Whether each day from 100 days before the first to 100 after the last is a business day.
    const std::int32_t origin = first - 100;
    std::vector<bool> business(static_cast<std::size_t>(last + 100 - origin + 1));
    for (std::size_t i = 0; i < business.size(); ++i)
      business[i] = date_line::IsWeekday(origin + static_cast<std::int32_t>(i));
    for (int year = facts.first_year; year <= 2101; ++year)
      for (const Holiday& holiday : HolidaysOfYear(facts.region, year))
        if (holiday.day >= origin &&
            holiday.day - origin < static_cast<std::int32_t>(business.size()))
          business[static_cast<std::size_t>(holiday.day - origin)] = false;
    const auto is_business = [&](std::int32_t day) {
      return business[static_cast<std::size_t>(day - origin)];
    };
    for (std::int32_t day = first; day <= last; ++day) {
      for (const int count : {1, 2, 5, 10, 23}) {
        for (const int direction : {+1, -1}) {
          std::int32_t expected = day;
          for (int left = count; left > 0;)
            if (is_business(expected += direction)) --left;
          const auto laid =
              AddBusinessDays(DateValue{static_cast<double>(day)}, direction * count, facts.region);
          ASSERT_TRUE(laid);
          ASSERT_EQ(laid->serial, expected) << day << " " << direction * count;
          // Counted after the earlier day up to and including the later: back from a day that is
          // no business day, that day is not among them.
          const int counted = direction > 0 || is_business(day) ? count : count - 1;
          ASSERT_EQ(BusinessDaysBetween(DateValue{static_cast<double>(day)}, *laid, facts.region),
                    counted);
        }
      }
    }
  }
}

// A weekday that holds two holidays is one day skipped, laid and counted both ways, on every such
// day of every region to 9999; there are such days (Labour Day and Ascension Day, both May 1,
// 2008, in Germany).
TEST(AddBusinessDays, SkipsADayOfTwoHolidaysOnce) {
  int days_of_two = 0;
  for (const RegionFacts& facts : kRegionTable) {
    SCOPED_TRACE(facts.said_as);
    ForEachDayKept(facts.region, Day(facts.first_year, 1, 1), Day(9999, 12, 31),
                   [&](const HolidaysOnDay& on_day) {
                     if (on_day.count < 2) return true;
                     ++days_of_two;
                     const DateValue day{static_cast<double>(on_day.day)};
                     EXPECT_FALSE(IsBusinessDay(day, facts.region));
                     // The business days on either side of it.
                     DateValue before = day;
                     DateValue after = day;
                     while (!IsBusinessDay(before, facts.region)) before.serial -= 1;
                     while (!IsBusinessDay(after, facts.region)) after.serial += 1;
                     EXPECT_EQ(AddBusinessDays(before, 1, facts.region), after) << on_day.day;
                     EXPECT_EQ(AddBusinessDays(after, -1, facts.region), before) << on_day.day;
                     EXPECT_EQ(BusinessDaysBetween(before, after, facts.region), 1) << on_day.day;
                     EXPECT_EQ(HolidaysKeptBetween(facts.region, on_day.day, on_day.day), 1);
                     return true;
                   });
  }
  EXPECT_GT(days_of_two, 0);
  // Germany's: Labour Day and Ascension Day, May 1, 2008, named together.
  std::vector<std::string_view> names;
  ForEachDayKept(Region::Germany, Day(2008, 5, 1), Day(2008, 5, 1),
                 [&](const HolidaysOnDay& on_day) {
                   for (const Holiday& holiday : on_day) names.push_back(holiday.name);
                   return true;
                 });
  EXPECT_EQ(names, (std::vector<std::string_view>{"Labour Day", "Ascension Day"}));
}

TEST(AddBusinessDays, SkipsTheHolidaysOfTheRegion) {
  // Sunday 12/13/2026 + 10: Christmas Day skipped in the US and England, Christmas and the Second
  // Day of Christmas (a Saturday) in Germany.
  EXPECT_EQ(AddBusinessDays(Date(2026, 12, 13), 10, Region::UnitedStates), Date(2026, 12, 28));
  EXPECT_EQ(AddBusinessDays(Date(2026, 12, 13), 10, Region::EnglandAndWales), Date(2026, 12, 29));
  EXPECT_EQ(AddBusinessDays(Date(2026, 12, 13), 10, Region::Germany), Date(2026, 12, 28));
  EXPECT_EQ(AddBusinessDays(Date(2026, 12, 28), -10, Region::UnitedStates), Date(2026, 12, 11));
  EXPECT_EQ(BusinessDaysBetween(Date(2026, 12, 1), Date(2026, 12, 31), Region::UnitedStates), 21);
  // Before the first year, business days are the weekdays.
  EXPECT_EQ(AddBusinessDays(Date(1960, 12, 13), 10, Region::UnitedStates),
            AddWeekdays(Date(1960, 12, 13), 10));
  // A span of the whole range is laid, its cost in years.
  EXPECT_TRUE(AddBusinessDays(Date(100, 1, 1), 2000000, Region::Germany));
  EXPECT_EQ(AddBusinessDays(Date(9999, 12, 30), 1, Region::UnitedStates), std::nullopt);
  EXPECT_EQ(AddBusinessDays(Date(2026, 1, 1), 1.5, Region::UnitedStates), std::nullopt);
}

// What Calculate lays: business days in the user's region, or in the region a Span names, and a
// count of both dates.
TEST(MoveBySpan, LaysBusinessDaysInTheirRegionAndCountsBothDates) {
  const struct {
    std::optional<Region> user;
    const char* span;
    DateValue from;
    int direction;
    DateValue to;
  } cases[] = {
      {std::nullopt, "10 business days", Date(2026, 12, 13), +1, Date(2026, 12, 25)},
      {Region::UnitedStates, "10 business days", Date(2026, 12, 13), +1, Date(2026, 12, 28)},
      {Region::UnitedStates, "10 working days", Date(2026, 12, 13), +1, Date(2026, 12, 28)},
      {Region::UnitedStates, "10 weekdays", Date(2026, 12, 13), +1, Date(2026, 12, 25)},
      {std::nullopt, "10 business days in the US", Date(2026, 12, 13), +1, Date(2026, 12, 28)},
      {Region::UnitedStates, "10 business days in England", Date(2026, 12, 13), +1,
       Date(2026, 12, 29)},
      {Region::EnglandAndWales, "10 business days", Date(2026, 12, 13), +1, Date(2026, 12, 29)},
      {Region::Germany, "-10 business days", Date(2027, 1, 4), +1, Date(2026, 12, 17)},
      {std::nullopt, "12 days counting both dates", Date(2026, 12, 1), +1, Date(2026, 12, 12)},
      {std::nullopt, "12 days counting both dates", Date(2026, 12, 12), -1, Date(2026, 12, 1)},
      {std::nullopt, "-12 days inclusive", Date(2026, 12, 12), +1, Date(2026, 12, 1)},
      // From a business day it is the first of the count; from any other day the count starts
      // after it.
      {Region::UnitedStates, "10 business days counting both dates", Date(2026, 12, 14), +1,
       Date(2026, 12, 28)},
      {Region::UnitedStates, "10 business days counting both dates", Date(2026, 12, 12), +1,
       Date(2026, 12, 28)},
      {Region::UnitedStates, "10 business days counting both dates", Date(2026, 12, 28), -1,
       Date(2026, 12, 14)},
      {Region::UnitedStates, "1 business day counting both dates", Date(2026, 12, 25), +1,
       Date(2026, 12, 28)},
      {std::nullopt, "5 weekdays counting both dates", Date(2026, 12, 14), +1, Date(2026, 12, 18)},
      // Thursday, May 1, 2008 is Labour Day and Ascension Day in Germany: one day skipped.
      {std::nullopt, "1 business day in Germany", Date(2008, 4, 30), +1, Date(2008, 5, 2)},
      {std::nullopt, "1 business day in Germany", Date(2008, 5, 2), -1, Date(2008, 4, 30)},
      {Region::Germany, "2 business days counting both dates", Date(2008, 4, 30), +1,
       Date(2008, 5, 2)},
      // Past Boxing Day 2022 (its own Monday), Christmas's substitute (Tuesday) and New Year's
      // Day's (Monday, January 2, 2023).
      {std::nullopt, "1 business day in England", Date(2022, 12, 30), +1, Date(2023, 1, 3)},
      {std::nullopt, "1 business day in England", Date(2023, 1, 3), -1, Date(2022, 12, 30)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.span);
    const auto span = ReadSpanInTerms(c.span);
    ASSERT_TRUE(span);
    EXPECT_EQ(MoveBySpan(c.from, *span, c.direction, c.user), c.to);
  }
}

// A date said from today in business days skips the holidays of the user's region too.
TEST(ReadDateBox, LaysBusinessDaysFromTodayInTheUsersRegion) {
  const Settings us = SettingsOn(2026, 12, 13, {}, Region::UnitedStates);  // a Sunday
  EXPECT_EQ(ReadDateBox("10 business days from today", us), Date(2026, 12, 28));
  EXPECT_EQ(ReadDateBox("in 10 business days in England", us), Date(2026, 12, 29));
  EXPECT_EQ(ReadDateBox("10 weekdays from today", us), Date(2026, 12, 25));
  EXPECT_EQ(ReadDateBox("10 business days from today", SettingsOn(2026, 12, 13)),
            Date(2026, 12, 25));
}

// The words name the business days and the holidays skipped, in the user's region where two
// dates have one between them, and always for a Span said in business days.
TEST(SpanBoxDescription, NamesTheBusinessDaysAndTheHolidaysSkipped) {
  const struct {
    std::optional<Region> user;
    const char* from;
    const char* to;
    const char* span;
    const char* words;
  } cases[] = {
      {Region::UnitedStates, "12/01/2026", "12/31/2026", "",
       "30 days later; 31 counting both dates (4 weeks and 2 days; 22 weekdays, 23 counting both; "
       "21 business days in the US, 22 counting both, skipping Christmas Day (Friday, December "
       "25, 2026))"},
      // No holiday between: the weekdays are the business days, and are not said twice.
      {Region::UnitedStates, "12/01/2026", "12/11/2026", "",
       "10 days later; 11 counting both dates (1 week and 3 days; 8 weekdays, 9 counting both)"},
      {std::nullopt, "12/01/2026", "12/31/2026", "",
       "30 days later; 31 counting both dates (4 weeks and 2 days; 22 weekdays, 23 counting both)"},
      {Region::UnitedStates, "12/01/2026", "", "19 business days in the US",
       "28 days later; 29 counting both dates (4 weeks; 20 weekdays, 21 counting both; 19 business "
       "days in the US, 20 counting both, skipping Christmas Day (Friday, December 25, 2026))"},
      {Region::UnitedStates, "12/01/2026", "01/04/2027", "",
       "1 month and 3 days later; 35 days counting both dates (4 weeks and 6 days; 24 weekdays, 25 "
       "counting both; 22 business days in the US, 23 counting both, skipping Christmas Day "
       "(Friday, December 25, 2026) and New Year's Day (Friday, January 1, 2027))"},
      {Region::UnitedStates, "12/14/2026", "", "3 business days",
       "3 days later; 4 counting both dates (3 weekdays, 4 counting both; 3 business days in the "
       "US, 4 counting both)"},
      // A holiday on a weekend is named with the weekday it is kept on.
      {Region::UnitedStates, "07/01/2026", "07/07/2026", "",
       "6 days later; 7 counting both dates (4 weekdays, 5 counting both; 3 business days in the "
       "US, 4 counting both, skipping Independence Day (observed Friday, July 3, 2026))"},
      {Region::EnglandAndWales, "12/20/2026", "01/05/2027", "",
       "16 days later; 17 counting both dates (2 weeks and 2 days; 12 weekdays, 12 counting both; "
       "9 business days in England and Wales, 9 counting both, skipping Christmas Day (Friday, "
       "December 25, 2026), Boxing Day (observed Monday, December 28, 2026) and New Year's Day "
       "(Friday, January 1, 2027))"},
      // From a holiday: it is no business day to count with both dates, and none skipped after
      // the From Date.
      {Region::UnitedStates, "12/25/2026", "01/04/2027", "",
       "10 days later; 11 counting both dates (1 week and 3 days; 6 weekdays, 7 counting both; 5 "
       "business days in the US, 5 counting both, skipping New Year's Day (Friday, January 1, "
       "2027))"},
      {Region::UnitedStates, "12/25/2026", "12/31/2026", "",
       "6 days later; 7 counting both dates (4 weekdays, 5 counting both)"},
      // Not known before the first year: said from the earlier date's year.
      {Region::UnitedStates, "12/01/1970", "01/29/1971", "",
       "1 month and 28 days later; 60 days counting both dates (8 weeks and 3 days; 43 weekdays, "
       "44 counting both; 42 business days in the US, 43 counting both, skipping New Year's Day "
       "(Friday, January 1, 1971); holidays not known before 1971)"},
      // A day of two holidays is one business day skipped, its holidays named together.
      {Region::Germany, "04/30/2008", "05/02/2008", "",
       "2 days later; 3 counting both dates (2 weekdays, 3 counting both; 1 business day in "
       "Germany, 2 counting both, skipping Labour Day and Ascension Day (Thursday, May 1, 2008))"},
      // Past three, the rest as a number.
      {Region::Germany, "04/01/2026", "06/01/2026", "",
       "2 months later; 62 days counting both dates (8 weeks and 5 days; 43 weekdays, 44 counting "
       "both; 38 business days in Germany, 39 counting both, skipping Good Friday (Friday, April "
       "3, 2026), Easter Monday (Monday, April 6, 2026), Labour Day (Friday, May 1, 2026) and 2 "
       "more)"},
      // Before the region's first year, holidays are not known.
      {Region::UnitedStates, "12/01/1960", "", "10 business days",
       "14 days later; 15 counting both dates (2 weeks; 10 weekdays, 11 counting both; 10 "
       "business days in the US, 11 counting both; holidays not known before 1971)"},
      {Region::UnitedStates, "", "", "10 business days", "10 business days later in the US"},
      {std::nullopt, "", "", "10 business days", "10 weekdays later"},
      {std::nullopt, "", "", "10 business days in Germany counting both dates",
       "10 business days later in Germany, counting both dates"},
      {std::nullopt, "12/01/2026", "", "12 days counting both dates",
       "11 days later; 12 counting both dates (1 week and 4 days; 8 weekdays, 9 counting both)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " | " + c.to + " | " + c.span);
    EXPECT_EQ(SpanBoxDescription(c.from, c.to, c.span, SettingsOn(2026, 12, 14, {}, c.user)),
              c.words);
  }
}

// A Span that names an unknown region, or asks to count both dates of what is no count of days,
// is no span, and Calculate says so.
TEST(Calculate, RefusesARegionItDoesNotKnowAndACountOfBothDatesThatIsNoCount) {
  for (const char* span : {"10 business days in Scotland", "1 month counting both dates",
                           "0 days counting both dates", "10 weekdays in the US"}) {
    SCOPED_TRACE(span);
    testing_support::FakeCalculateWindow window({"12/01/2026", "", span});
    Calculate(window);
    EXPECT_EQ(window.boxes[Box::ToDate], "");
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_EQ(window.shown[0].prompt, "The span that you entered is invalid");
  }
}

}  // namespace
}  // namespace tessavel
