#include <gtest/gtest.h>

#include <cmath>

#include "core/box_conversions.h"
#include "core/date_description.h"
#include "services/calendar_text.h"

namespace tessavel {
namespace {

TEST(DescribeDateBox, GivesTheDateThatCalculateReadsInWords) {
  const struct {
    const char* box_text;
    std::optional<std::string> words;
  } cases[] = {
      {"12/01/1997", "Monday, December 1, 1997"},
      {"3/15/800", "Wednesday, March 15, 0800"},
      {"01/01/0100", "Friday, January 1, 0100"},
      {"12/31/9999", "Friday, December 31, 9999"},
      {"12/30/1899", "Saturday, December 30, 1899"},
      {"10/15/1582", "Friday, October 15, 1582"},
      {"10/04/1582", "Monday, October 4, 1582"},  // proleptic: no ten days dropped
      {"02/29/2000", "Tuesday, February 29, 2000"},
      {"Dec 1 97", "Monday, December 1, 1997"},
      {"12011997", "Monday, December 1, 1997"},
      {"12x01x1997", "Monday, December 1, 1997"},  // read by position, as Calculate does
      {"02/30/1997", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"12/01/0099", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box_text);
    EXPECT_EQ(DescribeDateBox(c.box_text), c.words);
  }
}

TEST(DateInWords, WritesNothingOutsideTheRange) {
  EXPECT_EQ(DateInWords(DateValue{kFirstDateSerial - 1}), "");
  EXPECT_EQ(DateInWords(DateValue{kLastDateSerial + 1}), "");
  EXPECT_EQ(DateInWords(DateValue{std::nan("")}), "");
  EXPECT_EQ(DateInWords(DateValue{-1.25}), "Friday, December 29, 1899");
}

TEST(PeriodBetween, CountsMonthsOnlyWhereTheSameDayOfTheMonthIsReached) {
  const auto date = [](int year, int month, int day) {
    return *BuildDate(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
                      static_cast<std::int16_t>(day));
  };
  const struct {
    DateValue earlier, later;
    CalendarPeriod period;
  } cases[] = {
      {date(2024, 1, 31), date(2024, 2, 29), {0, 0, 29}},
      {date(2024, 1, 31), date(2024, 3, 1), {0, 1, 1}},
      {date(2024, 2, 29), date(2025, 2, 28), {0, 11, 30}},
      {date(2024, 2, 29), date(2025, 3, 1), {1, 0, 1}},
      {date(1997, 12, 1), date(1999, 1, 2), {1, 1, 1}},
      {date(1997, 12, 1), date(1997, 12, 1), {0, 0, 0}},
      {date(2023, 3, 31), date(2023, 4, 30), {0, 0, 30}},
      {date(100, 1, 1), date(9999, 12, 31), {9899, 11, 30}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(FormatDateValue(c.earlier) + " to " + FormatDateValue(c.later));
    EXPECT_EQ(PeriodBetween(c.earlier, c.later), c.period);
  }
  EXPECT_EQ(PeriodBetween(date(1997, 12, 2), date(1997, 12, 1)), std::nullopt);
  EXPECT_EQ(PeriodBetween(DateValue{kFirstDateSerial - 1}, date(1997, 12, 1)), std::nullopt);
}

TEST(DescribeSpanBox, SaysTheSpanInCalendarTerms) {
  const struct {
    const char* from;
    const char* to;
    const char* span;
    std::optional<std::string> words;
  } cases[] = {
      {"12/01/1997", "", "397", "1 year, 1 month and 1 day later (56 weeks and 5 days)"},
      {"03/01/2024", "", "-30", "1 month and 1 day earlier (4 weeks and 2 days)"},
      {"01/31/2024", "", "29", "29 days later (4 weeks and 1 day)"},
      {"12/01/1997", "", "1.75", "1 day and 18 hours later"},
      {"12/01/1997", "", "14", "14 days later (2 weeks)"},
      {"12/01/1997", "", "0.99999999", "1 day later"},
      {"", "01/01/1998", "31", "1 month later (4 weeks and 3 days)"},
      {"abc", "", "30", "30 days later (4 weeks and 2 days)"},
      {"12/01/1997", "01/02/1999", "", "1 year, 1 month and 1 day later (56 weeks and 5 days)"},
      {"12/31/9999", "", "1", "Beyond 01/01/0100 to 12/31/9999"},
      // Month ends and leap days, from the From Date, back from the To Date, and between two dates.
      {"01/31/2024", "03/01/2024", "", "1 month and 1 day later (4 weeks and 2 days)"},
      {"02/29/2024", "", "365", "11 months and 30 days later (52 weeks and 1 day)"},
      {"02/29/2024", "", "366", "1 year and 1 day later (52 weeks and 2 days)"},
      {"", "03/01/2025", "366", "1 year and 1 day later (52 weeks and 2 days)"},
      {"03/01/2025", "", "-366", "1 year and 1 day earlier (52 weeks and 2 days)"},
      {"", "02/29/2024", "-366", "1 year and 1 day earlier (52 weeks and 2 days)"},
      {"03/01/2024", "01/31/2024", "", "1 month and 1 day earlier (4 weeks and 2 days)"},
      // Fractions, the minute rounding and its carry into the days.
      {"12/01/1997", "", "0.5", "12 hours later"},
      {"12/01/1997", "", "-1.5", "1 day and 12 hours earlier"},
      {"12/01/1997", "", "30.5", "30 days and 12 hours later (4 weeks, 2 days and 12 hours)"},
      {"12/01/1997", "", "1.0425", "1 day, 1 hour and 1 minute later"},
      {"12/01/1997", "", "0.0003", "Less than a minute later"},
      {"12/01/1997", "", "-0.0003", "Less than a minute earlier"},
      {"12/01/1997", "", "0.00035", "1 minute later"},
      {"12/01/1997", "", "6.9999999", "7 days later (1 week)"},
      {"12/01/1997", "", "-0.99999999", "1 day earlier"},
      {"12/01/1997", "", "0", "The same day"},
      {"12/01/1997", "", "-0", "The same day"},
      {"12/01/1997", "12/01/1997", "", "The same day"},
      {"", "", " 1,000 ", "1000 days later (142 weeks and 6 days)"},
      // Both ends of the range.
      {"01/01/0100", "12/31/9999", "", "9899 years, 11 months and 30 days later (516557 weeks)"},
      {"01/01/0100", "", "-1", "Beyond 01/01/0100 to 12/31/9999"},
      {"01/01/0100", "", "-0.5", "Beyond 01/01/0100 to 12/31/9999"},  // Calculate would beep
      {"12/31/9999", "", "0.5", "12 hours later"},
      {"12/31/9999", "", "0.9999999", "Beyond 01/01/0100 to 12/31/9999"},  // a whole day, rounded
      {"", "01/01/0100", "1", "Beyond 01/01/0100 to 12/31/9999"},
      {"", "", "3615899", "3615899 days later (516557 weeks)"},
      {"", "", "-3615900", "Beyond 01/01/0100 to 12/31/9999"},
      {"", "", "1e300", "Beyond 01/01/0100 to 12/31/9999"},
      // Nothing to describe.
      {"12/01/1997", "", "abc", std::nullopt},
      {"12/01/1997", "", "1e400", std::nullopt},
      {"12/01/1997", "", "", std::nullopt},
      {"", "12/01/1997", "", std::nullopt},
      {"02/30/1997", "12/01/1997", "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " | " + c.to + " | " + c.span);
    EXPECT_EQ(DescribeSpanBox(c.from, c.to, c.span), c.words);
  }
}

}  // namespace
}  // namespace tessavel
