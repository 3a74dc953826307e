// Spans as people say them: the reading of every form and spelling, what is refused, and how a
// span is laid on the calendar (months to the month's end, weekdays past weekends, both ends).
#include <gtest/gtest.h>

#include <random>

#include "services/calendar_span.h"
#include "services/date_value.h"
#include "support/box_texts.h"

namespace tessavel {
namespace {

// Dereferences the result without a check, so call it only with a day that exists in the
// calendar's range. The casts are lossless for such dates, as 9999 fits in 16 bits.
DateValue Date(int year, int month, int day) {
  return *BuildDate(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
                    static_cast<std::int16_t>(day));
}

// The sign is kept apart from the amounts: "-6 months" is Span(0, 6, 0, 0, -1), not a month count
// of -6.
CalendarSpan Span(double years, double months, double weeks, double days, int sign = 1) {
  CalendarSpan span;
  span.sign = sign;
  span.years = years;
  span.months = months;
  span.weeks = weeks;
  span.days = days;
  return span;
}

// The flag marks the kind of span, because a count of 0 weekdays could not do so by itself.
CalendarSpan Weekdays(double count, int sign = 1) {
  CalendarSpan span;
  span.sign = sign;
  span.weekdays = count;
  span.in_weekdays = true;
  return span;
}

// Business days, in the region named or (none) the user's own.
CalendarSpan BusinessDays(double count, std::optional<Region> region = std::nullopt,
                          bool counting_both = false) {
  CalendarSpan span = Weekdays(count);
  span.in_business_days = true;
  span.region = region;
  span.counting_both = counting_both;
  return span;
}

CalendarSpan CountingBoth(CalendarSpan span) {
  span.counting_both = true;
  return span;
}

TEST(ReadCalendarSpan, ReadsEverySpellingSeparatorAndSign) {
  const struct {
    const char* text;
    CalendarSpan span;
  } cases[] = {
      // Every unit's every spelling, any case.
      {"1 y", Span(1, 0, 0, 0)},
      {"2 yr", Span(2, 0, 0, 0)},
      {"3 yrs", Span(3, 0, 0, 0)},
      {"4 YEAR", Span(4, 0, 0, 0)},
      {"5 Years", Span(5, 0, 0, 0)},
      {"1 m", Span(0, 1, 0, 0)},
      {"2 mo", Span(0, 2, 0, 0)},
      {"3 mos", Span(0, 3, 0, 0)},
      {"4 mon", Span(0, 4, 0, 0)},
      {"5 mons", Span(0, 5, 0, 0)},
      {"6 month", Span(0, 6, 0, 0)},
      {"7 Months", Span(0, 7, 0, 0)},
      {"1 w", Span(0, 0, 1, 0)},
      {"2 wk", Span(0, 0, 2, 0)},
      {"3 wks", Span(0, 0, 3, 0)},
      {"4 week", Span(0, 0, 4, 0)},
      {"5 weeks", Span(0, 0, 5, 0)},
      {"1 d", Span(0, 0, 0, 1)},
      {"2 day", Span(0, 0, 0, 2)},
      {"3 days", Span(0, 0, 0, 3)},
      {"1 weekday", Weekdays(1)},
      {"2 weekdays", Weekdays(2)},
      {"3 workday", BusinessDays(3)},
      {"4 workdays", BusinessDays(4)},
      {"5 business day", BusinessDays(5)},
      {"6 Business Days", BusinessDays(6)},
      {"7 working day", BusinessDays(7)},
      {"8 working  days", BusinessDays(8)},
      // The region of business days, named after them or before them, as people write it.
      {"10 business days in the US", BusinessDays(10, Region::UnitedStates)},
      {"10 business days in the U.S.", BusinessDays(10, Region::UnitedStates)},
      {"10 business days in the United  States", BusinessDays(10, Region::UnitedStates)},
      {"10 US business days", BusinessDays(10, Region::UnitedStates)},
      {"10 federal working days", BusinessDays(10, Region::UnitedStates)},
      {"10 business days in England", BusinessDays(10, Region::EnglandAndWales)},
      {"10 working days in england and wales", BusinessDays(10, Region::EnglandAndWales)},
      {"10 working days in Wales", BusinessDays(10, Region::EnglandAndWales)},
      {"10 UK working days", BusinessDays(10, Region::EnglandAndWales)},
      {"10 business days in Germany", BusinessDays(10, Region::Germany)},
      {"10 German workdays", BusinessDays(10, Region::Germany)},
      {"-3 business days in the usa",
       [] {
         CalendarSpan span = BusinessDays(3, Region::UnitedStates);
         span.sign = -1;
         return span;
       }()},
      // Counting both dates: the date laid from is the first of the count.
      {"12 days counting both dates", CountingBoth(Span(0, 0, 0, 12))},
      {"12 days inclusive", CountingBoth(Span(0, 0, 0, 12))},
      {"-12 days counting both days", CountingBoth(Span(0, 0, 0, 12, -1))},
      {"5 weekdays counting both dates", CountingBoth(Weekdays(5))},
      {"10 business days in the US counting both dates",
       BusinessDays(10, Region::UnitedStates, true)},
      // Separators: blanks, a comma, "and", a comma and "and", nothing; any order.
      {"1 year, 2 months and 3 days", Span(1, 2, 0, 3)},
      {"1 year, and 2 months", Span(1, 2, 0, 0)},
      {"1y2mo3d", Span(1, 2, 0, 3)},
      {"3d 1y", Span(1, 0, 0, 3)},
      {"1year2months", Span(1, 2, 0, 0)},
      {"  2 weeks  ", Span(0, 0, 2, 0)},
      {"1.5 weeks", Span(0, 0, 1.5, 0)},
      {"0.25 days", Span(0, 0, 0, 0.25)},
      // A count in words: "a" or "an" for one, one to twelve.
      {"a week", Span(0, 0, 1, 0)},
      {"two weeks", Span(0, 0, 2, 0)},
      {"A Month", Span(0, 1, 0, 0)},
      {"one year", Span(1, 0, 0, 0)},
      {"twelve  days", Span(0, 0, 0, 12)},
      {"1 year and a day", Span(1, 0, 0, 1)},
      {"a year, two months and three days", Span(1, 2, 0, 3)},
      {"- two weeks", Span(0, 0, 2, 0, -1)},
      {"ten business days in the US", BusinessDays(10, Region::UnitedStates)},
      // A sign for the whole span, blanks after it.
      {"-6 months", Span(0, 6, 0, 0, -1)},
      {"- 1 year 1 day", Span(1, 0, 0, 1, -1)},
      {"+2 weekdays", Weekdays(2)},
      // ISO 8601.
      {"P1Y2M3D", Span(1, 2, 0, 3)},
      {"P2W", Span(0, 0, 2, 0)},
      {"-P6M", Span(0, 6, 0, 0, -1)},
      {"p1y2m3w4d", Span(1, 2, 3, 4)},
      {"P1.5W", Span(0, 0, 1.5, 0)},
      {"P0D", Span(0, 0, 0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadCalendarSpan(c.text), c.span);
  }
}

TEST(ReadCalendarSpan, RefusesWhatIsNoSpan) {
  for (const char* text :
       {"", " ", "30", "-7", "1.5 months", "1.5 years", "3 minutes", "2 hours", "1 year -2 months",
        "10 weekdays 1 day", "1 month 2 weekdays", "1 year 2 years", "1 d 1 day", "1,000 days",
        "1 year,, 2 months", "1 year and and 2 months", "and 1 year", "1 year and", "1 year,",
        "year", "1", "1.", "1. days", ".5 days", "1 yearly",
        // A count in words stands apart from its unit, and counts one to twelve.
        "a", "aweek", "a  ", "thirteen weeks", "an hour", "two", "a 3 days", "one and a day",
        "1 business",
        // A region only for business days, and only one that is known.
        "10 weekdays in the US", "10 US weekdays", "10 US days", "10 business days in Scotland",
        "10 business days in", "10 business days in the US in Germany",
        "10 business days in the USx",
        // Counting both dates: days, weekdays or business days alone, whole,
        // from 1, and nothing after it.
        "0 days counting both dates", "1.5 days counting both dates", "2 weeks counting both dates",
        "1 month counting both dates", "1 week 2 days counting both dates",
        "12 days counting both dates and 1 day", "12 days counting both",
        "P12D counting both dates", "1 busi day", "1 daysx",
        "3 aweekdays",  // longer than a unit, whose last letters are one
        "2 xworkdays", "--1 day", "+-1 day", "1 day -", "PT12H", "P", "-P", "P1M1Y", "P1.5Y",
        "P1.5M", "P1Y 2M", "P1YT", "P1H", "1 \xC3\xA9", "0x10 days"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ReadCalendarSpan(text), std::nullopt);
  }
}

TEST(AddMonths, KeepsTheDayOrTheMonthsLastDayAndRefusesTheRangesEnds) {
  // There is no February 31, so the day becomes the month's last, 29 in a leap year and 28 in the
  // next case.
  EXPECT_EQ(AddMonths(Date(2024, 1, 31), 1), Date(2024, 2, 29));
  EXPECT_EQ(AddMonths(Date(2023, 1, 31), 1), Date(2023, 2, 28));
  EXPECT_EQ(AddMonths(Date(2024, 2, 29), 12), Date(2025, 2, 28));
  EXPECT_EQ(AddMonths(Date(2024, 3, 31), -1), Date(2024, 2, 29));
  EXPECT_EQ(AddMonths(Date(2026, 12, 13), -6), Date(2026, 6, 13));
  // The longest move there is: 9899 years of 12 months plus 11 months from January 100 to December
  // 9999.
  EXPECT_EQ(AddMonths(Date(100, 1, 31), 118799), Date(9999, 12, 31));
  // The part of the day survives the move: noon on January 31 becomes noon on February 29.
  EXPECT_EQ(AddMonths(DateValue{Date(2024, 1, 31).serial + 0.5}, 1),
            DateValue{Date(2024, 2, 29).serial + 0.5});
  EXPECT_EQ(AddMonths(Date(9999, 12, 1), 1), std::nullopt);
  EXPECT_EQ(AddMonths(Date(100, 1, 31), -1), std::nullopt);
  EXPECT_EQ(AddMonths(Date(2024, 1, 31), 1.5), std::nullopt);
  // Far beyond any integer type, so the size has to be checked before the count is converted; such
  // a conversion is undefined in C++.
  EXPECT_EQ(AddMonths(Date(2024, 1, 31), 1e300), std::nullopt);
}

// The starting day is not counted. From Sunday the 13th, Monday the 14th is the first weekday,
// Friday the 18th the fifth and Friday the 25th the tenth. A count of 0 stays put, even on a
// Saturday.
TEST(AddWeekdays, CountsMondayToFridayPastWeekendsBothWays) {
  const struct {
    DateValue from;
    double weekdays;
    std::optional<DateValue> to;
  } cases[] = {
      {Date(2026, 12, 13), 10, Date(2026, 12, 25)},   // from a Sunday
      {Date(2026, 12, 25), -10, Date(2026, 12, 11)},  // back from a Friday
      {Date(2026, 12, 12), 0, Date(2026, 12, 12)},    // a Saturday, 0: the day itself
      {Date(2026, 12, 11), 1, Date(2026, 12, 14)},    // Friday to Monday
      {Date(2026, 12, 12), 1, Date(2026, 12, 14)},    // Saturday to Monday
      {Date(2026, 12, 13), 1, Date(2026, 12, 14)},    // Sunday to Monday
      {Date(2026, 12, 14), -1, Date(2026, 12, 11)},   // Monday back to Friday
      {Date(2026, 12, 13), -1, Date(2026, 12, 11)},   // Sunday back to Friday
      {Date(2026, 12, 12), -1, Date(2026, 12, 11)},   // Saturday back to Friday
      {Date(2026, 12, 14), 5, Date(2026, 12, 21)},    // a week
      {Date(2026, 12, 14), 4, Date(2026, 12, 18)},
      {Date(9999, 12, 30), 1, Date(9999, 12, 31)},  // Thursday to Friday, the last day
      {Date(9999, 12, 31), 1, std::nullopt},
      {Date(100, 1, 1), -1, std::nullopt},
      {Date(2026, 12, 14), 1.5, std::nullopt},
      {Date(2026, 12, 14), 1e300, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(FormatDateValue(c.from) + " " + std::to_string(c.weekdays));
    EXPECT_EQ(AddWeekdays(c.from, c.weekdays), c.to);
  }
}

// Against counting day by day, on random pairs of days across the range, and against AddWeekdays.
TEST(WeekdaysBetween, IsTheMondayToFridayDaysAfterTheEarlierUpToTheLater) {
  // The fixed seed repeats the same pairs on each run with one standard library; the distributions
  // may give other values with another.
  std::mt19937 random(20261213);
  // Stops 60 days short of the last day because up to 60 are added to get the end, which must stay
  // in the range.
  std::uniform_real_distribution<double> anywhere(kFirstDateSerial, kLastDateSerial - 60);
  std::uniform_int_distribution<int> apart(0, 60);
  for (int i = 0; i < 2000; ++i) {
    // Whole days only. Rounding down, not towards zero, also works for the negative serials of
    // days before the epoch.
    const DateValue start{std::floor(anywhere(random))};
    const DateValue end{start.serial + apart(random)};
    std::int64_t counted = 0;
    // Starts on the day after the start and includes the end, so Friday to the next Monday counts
    // 1.
    for (double day = start.serial + 1; day <= end.serial; ++day) {
      // Takes the day's name from the written date, so the count does not lean on the weekday
      // arithmetic under test.
      const std::string words = DateInWords(DateValue{day});
      if (words.rfind("Saturday", 0) != 0 && words.rfind("Sunday", 0) != 0) ++counted;
    }
    ASSERT_EQ(WeekdaysBetween(start, end), counted) << FormatDateValue(start);
    // Swapping the ends gives the same count, not a negative one.
    ASSERT_EQ(WeekdaysBetween(end, start), counted) << FormatDateValue(start);
    if (counted > 0) {
      const auto reached = AddWeekdays(start, static_cast<double>(counted));
      // The move may stop before the end but not after it. From Friday the 11th to Sunday the 20th
      // there are 5 weekdays, and 5 weekdays on is Friday the 18th.
      ASSERT_TRUE(reached && reached->serial <= end.serial) << FormatDateValue(start);
    }
  }
  // The range is 3615899 days from first to last, exactly 516557 weeks, and 5 times that is
  // 2582785.
  EXPECT_EQ(WeekdaysBetween(DateValue{kFirstDateSerial}, DateValue{kLastDateSerial}), 2582785);
}

TEST(MoveBySpan, LaysMonthsFirstThenDaysForwardsAndBack) {
  EXPECT_EQ(MoveBySpan(Date(2024, 1, 31), Span(1, 1, 0, 1), +1), Date(2025, 3, 1));
  // The order shows here: a month back from March 31 is February 29, and a day less is the 28th.
  // Taking the day off first would give February 29.
  EXPECT_EQ(MoveBySpan(Date(2024, 3, 31), Span(0, 1, 0, 1), -1), Date(2024, 2, 28));
  EXPECT_EQ(MoveBySpan(Date(2026, 12, 13), Span(0, 6, 0, 0, -1), +1), Date(2026, 6, 13));
  // The span's sign and the direction multiply, so a negative span laid backwards moves forwards.
  EXPECT_EQ(MoveBySpan(Date(2026, 12, 13), Span(0, 6, 0, 0, -1), -1), Date(2027, 6, 13));
  EXPECT_EQ(MoveBySpan(Date(2026, 12, 13), Span(0, 0, 1.5, 0), +1),
            DateValue{Date(2026, 12, 23).serial + 0.5});
  EXPECT_EQ(MoveBySpan(Date(2026, 12, 25), Weekdays(10), -1), Date(2026, 12, 11));
  // One month gives December 30 and the extra day the last day of the range. One day more, in the
  // next case, has no date.
  EXPECT_EQ(MoveBySpan(Date(9999, 11, 30), Span(0, 1, 0, 1), +1), Date(9999, 12, 31));
  EXPECT_EQ(MoveBySpan(Date(9999, 11, 30), Span(0, 1, 0, 2), +1), std::nullopt);
}

}  // namespace
}  // namespace tessavel
