/*
 * Checks the English sentences made from the date and span boxes, mostly by tables of box texts
 * and the exact words expected. It goes from one date in words, through the years, months and days
 * between two dates, to a span told from three boxes: its length, the count with both dates, and
 * the weeks and weekdays in brackets. The box tables go from text to words, so a failing row can
 * come from the reading, the calendar arithmetic or the wording. The last test runs Calculate on a
 * fake window and describes the boxes it leaves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/box_conversions.h"
#include "core/calculate.h"
#include "core/date_description.h"
#include "fake_calculate_window.h"
#include "services/calendar_period.h"
#include "services/date_value.h"
#include "support/box_texts.h"

namespace tessavel {
namespace {

TEST(DescribeDateBox, GivesTheDateThatCalculateReadsInWords) {
  const struct {
    const char* box_text;
    // No value means that the box holds no date to describe. Years need care: "3/15/0800" is read
    // while "3/15/800" is not, and "Dec 1 97" is taken as 1997. Year 0099 is refused because it
    // lies before the first date, 01/01/0100.
    std::optional<std::string> words;
  } cases[] = {
      {"12/01/1997", "Monday, December 1, 1997 (week 49, day 335)"},
      {"3/15/0800", "Wednesday, March 15, 0800 (week 11, day 75)"},
      {"3/15/800", std::nullopt},
      {"01/01/0100", "Friday, January 1, 0100 (week 53 of 0099, day 1)"},
      {"12/31/9999", "Friday, December 31, 9999 (week 52, day 365)"},
      {"12/30/1899", "Saturday, December 30, 1899 (week 52, day 364)"},
      {"10/15/1582", "Friday, October 15, 1582 (week 41, day 288)"},
      {"10/04/1582",
       "Monday, October 4, 1582 (week 40, day 277)"},  // proleptic: no ten days dropped
      {"02/29/2000", "Tuesday, February 29, 2000 (week 9, day 60)"},
      {"Dec 1 97", "Monday, December 1, 1997 (week 49, day 335)"},
      {"12011997", "Monday, December 1, 1997 (week 49, day 335)"},
      {"12x01x1997",
       "Monday, December 1, 1997 (week 49, day 335)"},  // read by position, as Calculate does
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

// The ISO week's year is said where it is not the date's, in four digits as the dates' years.
TEST(DateInWords, SaysTheWeeksYearAtTheYearsEdges) {
  // Dereferences what BuildDate returns, so only real dates within the range may be passed.
  const auto words = [](int year, int month, int day) {
    return DateInWords(*BuildDate(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
                                  static_cast<std::int16_t>(day)));
  };
  EXPECT_EQ(words(2026, 12, 18), "Friday, December 18, 2026 (week 51, day 352)");
  // An ISO week belongs to the year of its Thursday. This Friday's week has its Thursday on
  // December 31, 2026, so it is week 53 of 2026, while the day number is counted in 2027.
  EXPECT_EQ(words(2027, 1, 1), "Friday, January 1, 2027 (week 53 of 2026, day 1)");
  EXPECT_EQ(words(2025, 12, 29), "Monday, December 29, 2025 (week 1 of 2026, day 363)");
  EXPECT_EQ(words(2026, 12, 31), "Thursday, December 31, 2026 (week 53, day 365)");
  EXPECT_EQ(words(2021, 1, 3), "Sunday, January 3, 2021 (week 53 of 2020, day 3)");
  EXPECT_EQ(words(2021, 1, 4), "Monday, January 4, 2021 (week 1, day 4)");
}

// Out of range gives an empty string here, where DescribeDateBox gives no value.
TEST(DateInWords, WritesNothingOutsideTheRange) {
  EXPECT_EQ(DateInWords(DateValue{kFirstDateSerial - 1}), "");
  EXPECT_EQ(DateInWords(DateValue{kLastDateSerial + 1}), "");
  EXPECT_EQ(DateInWords(DateValue{std::nan("")}), "");
  // Day 0 is December 30, 1899, and the fraction is dropped toward zero: -1.25 is day -1, December
  // 29. Rounding down would give -2 and December 28.
  EXPECT_EQ(DateInWords(DateValue{-1.25}), "Friday, December 29, 1899 (week 52, day 363)");
}

// Whole months are the calendar months apart, less one where the later day of the month is smaller
// than the earlier one. January 31 to February 29, 2024 is therefore 29 days and no month. To
// March 1 it is one month, which ends on February 29 for want of a 31st, and one day.
TEST(PeriodBetween, CountsMonthsOnlyWhereTheSameDayOfTheMonthIsReached) {
  const auto date = [](int year, int month, int day) {
    return *BuildDate(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
                      static_cast<std::int16_t>(day));
  };
  const struct {
    DateValue earlier, later;
    // Years, months and days, in that order. In the third row, 11 months from February 29, 2024
    // reach January 29, 2025, and 30 days more reach February 28.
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
  // The earlier date must come first: a reversed pair gives no value, not a negative period.
  EXPECT_EQ(PeriodBetween(date(1997, 12, 2), date(1997, 12, 1)), std::nullopt);
  EXPECT_EQ(PeriodBetween(DateValue{kFirstDateSerial - 1}, date(1997, 12, 1)), std::nullopt);
}

// The length comes first, then the days with both dates counted, then in brackets the weeks, from
// seven days up, and the weekdays. Traced for 397 days from Monday, December 1, 1997: 398 with
// both dates; 56 x 7 = 392 leaves 5 days, Tuesday to Saturday; 56 x 5 + 4 = 284 weekdays, and the
// starting Monday makes 285.
TEST(DescribeSpanBox, SaysTheSpanInCalendarTermsWithItsWeekdays) {
  const struct {
    // With no date to lay it from, a span is told by its length and weeks alone, without weekdays
    // or a count of both dates. "abc" here gives the same words as an empty box.
    const char* from;
    // Where the From Date is empty, the span is laid back from this date, yet told in the
    // direction of its sign: 31 days to 01/01/1998 is "1 month later", since it starts on December
    // 1.
    const char* to;
    // An empty span means the days between the two dates. A typed one is rounded to the minute:
    // 0.0003 days is 0.43 minutes, less than a minute, while 0.00035 is 0.504 and becomes 1
    // minute. The rounding can carry into a day, so 0.9999999 days from 12/31/9999 is beyond the
    // range though 0.5 days is not.
    const char* span;
    std::optional<std::string> words;
  } cases[] = {
      {"12/01/1997", "", "397",
       "1 year, 1 month and 1 day later; 398 days counting both dates (56 weeks and 5 days; 284 "
       "weekdays, 285 counting both)"},
      {"03/01/2024", "", "-30",
       "1 month and 1 day earlier; 31 days counting both dates (4 weeks and 2 days; 22 weekdays, "
       "23 counting both)"},
      {"01/31/2024", "", "29",
       "29 days later; 30 counting both dates (4 weeks and 1 day; 21 weekdays, 22 counting both)"},
      {"12/01/1997", "", "1.75",
       "1 day and 18 hours later; 2 days counting both dates (1 weekday, 2 counting both)"},
      {"12/01/1997", "", "14",
       "14 days later; 15 counting both dates (2 weeks; 10 weekdays, 11 counting both)"},
      {"12/01/1997", "", "0.99999999",
       "1 day later; 2 counting both dates (1 weekday, 2 counting both)"},
      {"", "01/01/1998", "31",
       "1 month later; 32 days counting both dates (4 weeks and 3 days; 23 weekdays, 24 counting "
       "both)"},
      {"abc", "", "30", "30 days later (4 weeks and 2 days)"},
      {"12/01/1997", "01/02/1999", "",
       "1 year, 1 month and 1 day later; 398 days counting both dates (56 weeks and 5 days; 284 "
       "weekdays, 285 counting both)"},
      {"12/31/9999", "", "1", "Beyond 01/01/0100 to 12/31/9999"},
      {"", "", "30", "30 days later (4 weeks and 2 days)"},
      {"", "", "0", "The same day"},
      {"", "", "0.0001", "Less than a minute later"},
      // Both dates, a span that reaches the From Date laid back from the To Date: told as laid.
      {"02/29/2024", "03/31/2024", "1 month",
       "31 days later; 32 counting both dates (4 weeks and 3 days; 21 weekdays, 22 counting both)"},
      // The weekdays: after the earlier day, up to and including the later.
      {"12/11/2026", "", "1",
       "1 day later; 2 counting both dates (no weekdays, 1 counting both)"},  // Friday to Saturday
      {"12/11/2026", "", "3",
       "3 days later; 4 counting both dates (1 weekday, 2 counting both)"},  // Friday to Monday
      {"", "12/14/2026", "3",
       "3 days later; 4 counting both dates (1 weekday, 2 counting both)"},  // the same, back from
                                                                             // Monday
      {"12/14/2026", "", "-3",
       "3 days earlier; 4 counting both dates (1 weekday, 2 counting both)"},  // Monday back to
                                                                               // Friday
      {"12/12/2026", "", "2",
       "2 days later; 3 counting both dates (1 weekday, 1 counting both)"},  // Saturday to Monday
      // Month ends and leap days, from the From Date, back from the To Date, and between two dates.
      {"01/31/2024", "03/01/2024", "",
       "1 month and 1 day later; 31 days counting both dates (4 weeks and 2 days; 22 weekdays, 23 "
       "counting both)"},
      {"02/29/2024", "", "365",
       "11 months and 30 days later; 366 days counting both dates (52 weeks and 1 day; 261 "
       "weekdays, 262 counting both)"},
      {"02/29/2024", "", "366",
       "1 year and 1 day later; 367 days counting both dates (52 weeks and 2 days; 261 weekdays, "
       "262 counting both)"},
      {"", "03/01/2025", "366",
       "1 year and 1 day later; 367 days counting both dates (52 weeks and 2 days; 261 weekdays, "
       "262 counting both)"},
      {"03/01/2025", "", "-366",
       "1 year and 1 day earlier; 367 days counting both dates (52 weeks and 2 days; 261 weekdays, "
       "262 counting both)"},
      {"", "02/29/2024", "-366",
       "1 year and 1 day earlier; 367 days counting both dates (52 weeks and 2 days; 261 weekdays, "
       "262 counting both)"},
      {"03/01/2024", "01/31/2024", "",
       "1 month and 1 day earlier; 31 days counting both dates (4 weeks and 2 days; 22 weekdays, "
       "23 counting both)"},
      // Fractions, the minute rounding and its carry into the days.
      {"12/01/1997", "", "0.5", "12 hours later"},
      {"12/01/1997", "", "-1.5",
       "1 day and 12 hours earlier; 2 days counting both dates (1 weekday, 1 counting both)"},
      {"12/01/1997", "", "30.5",
       "30 days and 12 hours later; 31 days counting both dates (4 weeks, 2 days and 12 hours; 22 "
       "weekdays, 23 counting both)"},
      {"12/01/1997", "", "1.0425",
       "1 day, 1 hour and 1 minute later; 2 days counting both dates (1 weekday, 2 counting both)"},
      {"12/01/1997", "", "0.0003", "Less than a minute later"},
      {"12/01/1997", "", "-0.0003", "Less than a minute earlier"},
      {"12/01/1997", "", "0.00035", "1 minute later"},
      {"12/01/1997", "", "6.9999999",
       "7 days later; 8 counting both dates (1 week; 5 weekdays, 6 counting both)"},
      {"12/01/1997", "", "-0.99999999",
       "1 day earlier; 2 counting both dates (1 weekday, 1 counting both)"},
      {"12/01/1997", "", "0", "The same day"},
      {"12/01/1997", "", "-0", "The same day"},
      {"12/01/1997", "12/01/1997", "", "The same day"},
      {"", "", " 1,000 ", "1000 days later (142 weeks and 6 days)"},
      // Both ends of the range.
      {"01/01/0100", "12/31/9999", "",
       "9899 years, 11 months and 30 days later; 3615900 days counting both dates (516557 weeks; "
       "2582785 weekdays, 2582786 counting both)"},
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

// Spans typed in calendar terms: weeks and days are a number of days; years, months and
// weekdays are told as the days they lay from the date, or as said where there is no date.
TEST(DescribeSpanBox, SaysASpanTypedInTermsAsTheDaysItLays) {
  const struct {
    // Months are laid before days: "1y 1m 1d" from 01/31/2024 goes 13 months to February 28, 2025,
    // the month's end, then one day to March 1, which makes 395 days.
    const char* from;
    // A month laid back can differ in length from one laid forward: ending on 03/31/2024 it starts
    // on February 29 and has 31 days, while a month from 01/31/2024 has 29.
    const char* to;
    // Weeks are told like a plain number of days, so "6 weeks" from 01/31/2024 is "1 month and 13
    // days", whereas "1 month" is told in days. Business days are told here as weekdays: "-1
    // workday" without a date is "1 weekday earlier".
    const char* span;
    // Without a date, years and months stay as said and weeks join the days: 1w 3d is 7 + 3 = 10
    // days. Half a month, minutes and hours are no spans and give no value.
    std::optional<std::string> words;
  } cases[] = {
      {"01/31/2024", "", "1 month",
       "29 days later; 30 counting both dates (4 weeks and 1 day; 21 weekdays, 22 counting both)"},
      {"01/31/2024", "", "3 months",
       "90 days later; 91 counting both dates (12 weeks and 6 days; 64 weekdays, 65 counting "
       "both)"},
      {"02/29/2024", "", "1 year",
       "365 days later; 366 counting both dates (52 weeks and 1 day; 261 weekdays, 262 counting "
       "both)"},
      {"", "03/31/2024", "1 month",
       "31 days later; 32 counting both dates (4 weeks and 3 days; 21 weekdays, 22 counting both)"},
      {"", "03/31/2024", "1 month 1 day",
       "32 days later; 33 counting both dates (4 weeks and 4 days; 22 weekdays, 23 counting both)"},
      {"01/31/2024", "", "1y 1m 1d",
       "395 days later; 396 counting both dates (56 weeks and 3 days; 282 weekdays, 283 counting "
       "both)"},
      {"02/29/2024", "", "P1Y1M",
       "394 days later; 395 counting both dates (56 weeks and 2 days; 281 weekdays, 282 counting "
       "both)"},
      {"12/13/2026", "", "-6 months",
       "183 days earlier; 184 counting both dates (26 weeks and 1 day; 130 weekdays, 130 counting "
       "both)"},
      {"12/13/2026", "", "2 weeks",
       "14 days later; 15 counting both dates (2 weeks; 10 weekdays, 10 counting both)"},
      {"12/13/2026", "", "10 weekdays",
       "12 days later; 13 counting both dates (1 week and 5 days; 10 weekdays, 10 counting both)"},
      {"", "12/25/2026", "10 business days",
       "14 days later; 15 counting both dates (2 weeks; 10 weekdays, 11 counting both)"},
      {"12/12/2026", "", "0 weekdays", "The same day"},
      {"12/13/2026", "", "1.5 weeks",
       "10 days and 12 hours later; 11 days counting both dates (1 week, 3 days and 12 hours; 8 "
       "weekdays, 8 counting both)"},
      {"12/13/2026", "", "1 year, 2 months and 3 days",
       "430 days later; 431 counting both dates (61 weeks and 3 days; 308 weekdays, 308 counting "
       "both)"},
      {"12/13/2026", "", "P1Y2M3W4D",
       "452 days later; 453 counting both dates (64 weeks and 4 days; 324 weekdays, 324 counting "
       "both)"},
      {"01/31/2024", "", "6 weeks",
       "1 month and 13 days later; 43 days counting both dates (6 weeks; 30 weekdays, 31 counting "
       "both)"},
      {"12/01/9999", "", "1 month", "Beyond 01/01/0100 to 12/31/9999"},
      {"", "01/31/0100", "1 month", "Beyond 01/01/0100 to 12/31/9999"},
      {"12/31/9999", "", "-1 weekday",
       "1 day earlier; 2 counting both dates (1 weekday, 2 counting both)"},
      {"12/31/9999", "", "1 weekday", "Beyond 01/01/0100 to 12/31/9999"},
      // No date: the terms as said, weeks in days.
      {"", "", "1y 2mo 1w 3d", "1 year, 2 months and 10 days later"},
      {"", "", "10 weekdays", "10 weekdays later"},
      {"", "", "-1 workday", "1 weekday earlier"},
      {"", "", "1 month 1.5 days", "1 month, 1 day and 12 hours later"},
      {"", "", "P0Y0M", "The same day"},
      {"", "", "10000 years", "Beyond 01/01/0100 to 12/31/9999"},
      {"", "", "99999999999999999999 weekdays", "Beyond 01/01/0100 to 12/31/9999"},
      // Not spans.
      {"12/13/2026", "", "1.5 months", std::nullopt},
      {"12/13/2026", "", "3 minutes", std::nullopt},
      {"12/13/2026", "", "PT12H", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " | " + c.to + " | " + c.span);
    EXPECT_EQ(DescribeSpanBox(c.from, c.to, c.span), c.words);
  }
}

// After either date road the Span in calendar terms is told as Calculate laid it: its own length
// with its hours, from the From Date after the To Date road, back from the To Date after the From
// Date road (as with the To Date alone), never the whole days between the two dates shown.
TEST(DescribeSpanBox, TellsASpanAsEachRoadLaidIt) {
  const struct {
    const char* date;  // the From Date of the To Date road, and the To Date of the From Date road
    // In the first span, 12.5 weeks and 25 days make 87.5 + 25 = 112.5 days after the 8 years. The
    // date boxes show no hours, so the half day can be known only from the span.
    const char* span;
  } cases[] = {
      {"06/15/3501", "8yr12.5week25 D"},          {"10/06/3509", "8yr12.5week25 D"},
      {"02/29/2024", "1 month 0.5 days"},         {"03/31/2024", "-1 month -0.25 days"},
      {"01/31/2024", "1 year 1 month 0.75 days"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.date) + " | " + c.span);
    testing_support::FakeCalculateWindow to_road(c.date, "", c.span);
    Calculate(to_road);
    // The box is read after Calculate has run, so the left side has both dates and the right side
    // the From Date alone. Equal words show that the written date does not change how the span is
    // told; the words themselves are fixed below.
    EXPECT_EQ(DescribeSpanBox(c.date, to_road.boxes[Box::ToDate], c.span),
              DescribeSpanBox(c.date, "", c.span))
        << "To " << to_road.boxes[Box::ToDate];
    testing_support::FakeCalculateWindow from_road("", c.date, c.span);
    Calculate(from_road);
    EXPECT_EQ(DescribeSpanBox(from_road.boxes[Box::FromDate], c.date, c.span),
              DescribeSpanBox("", c.date, c.span))
        << "From " << from_road.boxes[Box::FromDate];
  }
  // The same boxes on the two roads: the To Date road wrote 10/05/3509, the From Date road
  // 06/15/3501 back from 10/06/3509. Each counts the weekdays of its own days.
  EXPECT_EQ(DescribeSpanBox("06/15/3501", "10/05/3509", "8yr12.5week25 D"),
            "3034 days and 12 hours later; 3035 days counting both dates (433 weeks, 3 days and 12 "
            "hours; 2167 weekdays, 2167 counting both)");
  // From Saturday, June 15, 3501, 433 weeks leave Sunday, Monday and Tuesday up to October 5: 433
  // x 5 + 2 = 2167 weekdays. Here the span ends on Wednesday, October 6, one weekday more, with
  // the same length of 3034.5 days. The two dates shown are 3035 days apart, so a length taken
  // from them would gain half a day.
  EXPECT_EQ(DescribeSpanBox("06/15/3501", "10/06/3509", "8yr12.5week25 D"),
            "3034 days and 12 hours later; 3035 days counting both dates (433 weeks, 3 days and 12 "
            "hours; 2168 weekdays, 2168 counting both)");
}

}  // namespace
}  // namespace tessavel
