// Dates in the user's own order of month, day and year: the order taken from a system's short
// date pattern, and every reading and writing of a date box in each order.
#include <gtest/gtest.h>

#include "core/box_conversions.h"
#include "core/box_words.h"
#include "core/date_description.h"
#include "fake_calculate_window.h"
#include "support/pinned_clock.h"
#include "support/pinned_date_form.h"

namespace tessavel {
namespace {

using testing_support::PinnedDateForm;

constexpr DateForm kMonthFirst{DateOrder::MonthFirst, '/'};
constexpr DateForm kDayFirst{DateOrder::DayFirst, '/'};
constexpr DateForm kGerman{DateOrder::DayFirst, '.'};
constexpr DateForm kYearFirst{DateOrder::YearFirst, '/'};
constexpr DateForm kIso{DateOrder::YearFirst, '-'};

TEST(DateFormFromPattern, TakesTheOrderAndTheMarkOfAShortDatePattern) {
  const struct {
    const char* pattern;
    DateForm form;
  } cases[] = {
      {"M/d/yy", kMonthFirst},                         // en-US (Qt)
      {"M/d/yyyy", kMonthFirst},                       // en-US (Windows)
      {"MM/dd/yyyy", kMonthFirst},                     // en-US (a browser)
      {"dd/MM/yyyy", kDayFirst},                       // en-GB, fr
      {"d/M/yy", kDayFirst},                           // es
      {"dd.MM.yy", kGerman},                           // de (Qt)
      {"d. M. yyyy", kGerman},                         // cs
      {"yyyy/MM/dd", kYearFirst},                      // ja
      {"yyyy-MM-dd", kIso},                            // sv, lt
      {"yyyy. MM. dd.", {DateOrder::YearFirst, '.'}},  // hu
      {"d MMM yyyy", kMonthFirst},                     // the C locale names the month: month first
      {"", kMonthFirst},
      {"dd/MM", kMonthFirst},  // no year: not a date's pattern
      {"y/d/M", kMonthFirst},  // an order that no one writes
  };
  for (const auto& c : cases) EXPECT_EQ(DateFormFromPattern(c.pattern), c.form) << c.pattern;
}

// Each form reads its own numbers, ISO 8601 and the forms with a month's name, and writes its own.
TEST(ReadDateBox, ReadsEachOrdersNumbersAndIsoAndMonthNamesInEveryOrder) {
  const struct {
    DateForm form;
    const char* text;
    const char* written;  // "" where it is no date
  } cases[] = {
      {kMonthFirst, "12/25/2026", "12/25/2026"},
      {kMonthFirst, "25/12/2026", ""},
      {kMonthFirst, "03/04/2026", "03/04/2026"},  // March 4
      {kDayFirst, "25/12/2026", "25/12/2026"},
      {kDayFirst, "03/04/2026", "03/04/2026"},  // 3 April
      {kDayFirst, "12/25/2026", ""},
      {kDayFirst, "3/4/26", "03/04/2026"},
      {kDayFirst, "25.12.2026", "25/12/2026"},
      {kDayFirst, "25122026", "25/12/2026"},
      {kDayFirst, "251226", "25/12/2026"},
      {kGerman, "25.12.2026", "25.12.2026"},
      {kGerman, "25/12/26", "25.12.2026"},
      {kYearFirst, "2026/12/25", "2026/12/25"},
      {kYearFirst, "26/12/25", "2026/12/25"},
      {kYearFirst, "20261225", "2026/12/25"},
      {kYearFirst, "12/25/2026", ""},
      {kIso, "2026-12-25", "2026-12-25"},
      // A day and a month without a year, in this year (the clock's, pinned below).
      {kDayFirst, "03/04", "03/04/2026"},    // 3 April
      {kMonthFirst, "03/04", "03/04/2026"},  // March 4
      {kGerman, "3.4.", "03.04.2026"},
      {kYearFirst, "12/25", "2026/12/25"},
  };
  const testing_support::PinnedClock clock({2026, 12, 14, 9, 0, 0});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const PinnedDateForm form(c.form);
    const auto date = ReadDateBox(c.text);
    EXPECT_EQ(date ? FormatDateBox(date) : std::string(), c.written);
  }
  // In every order: ISO 8601, and the forms with a month's name or said from today.
  for (const DateForm form : {kMonthFirst, kDayFirst, kGerman, kYearFirst, kIso}) {
    const PinnedDateForm pinned(form);
    const std::string christmas = FormatDateBox(BuildDate(2026, 12, 25));
    for (const char* text : {"2026-12-25", "Dec 25 2026", "25 December 2026",
                             "Friday, December 25, 2026", "friday 2026-12-25", "25th Dec 2026"}) {
      const auto date = ReadDateBox(text);
      EXPECT_EQ(date ? FormatDateBox(date) : std::string(), christmas) << text;
    }
  }
}

TEST(ReadDateBox, ReadsBackEveryDateWrittenInEachOrder) {
  for (const DateForm form : {kDayFirst, kGerman, kYearFirst}) {
    const PinnedDateForm pinned(form);
    for (double day = kFirstDateSerial; day <= kLastDateSerial; ++day) {
      const std::string text = FormatDateBox(DateValue{day});
      const auto read = ReadDateBox(text);
      ASSERT_TRUE(read.has_value()) << text;
      ASSERT_EQ(read->serial, day) << text;
    }
  }
}

// The roads, the words and the refusals name dates in the user's order.
TEST(Calculate, TakesAndWritesDatesInTheUsersOrder) {
  const PinnedDateForm day_first(kDayFirst);
  testing_support::FakeCalculateWindow window("25/12/2026", "", "30");
  Calculate(window);
  EXPECT_EQ(window.boxes[Box::ToDate], "24/01/2027");
  testing_support::FakeCalculateWindow back("", "03/04/2026", "2");
  Calculate(back);
  EXPECT_EQ(back.boxes[Box::FromDate], "01/04/2026");
  EXPECT_EQ(DateBoxDescription("03/04/2026"), "Friday, April 3, 2026 (week 14, day 93)");
  EXPECT_EQ(NotADateWords(), "Not a date: such as 25/12/2026, Dec 25 2026, today, next friday");
  EXPECT_EQ(BeyondRangeWords(), "Beyond 01/01/0100 to 31/12/9999");
  EXPECT_EQ(DateBoxDescription("31/02/2026"), "Not a date: February 2026 has 28 days");
  EXPECT_EQ(DateBoxDescription("1225"), "Not a date: a date in digits alone is ddmmyyyy or ddmmyy");
  const PinnedDateForm year_first(kYearFirst);
  EXPECT_EQ(BeyondRangeWords(), "Beyond 0100/01/01 to 9999/12/31");
}

}  // namespace
}  // namespace tessavel
