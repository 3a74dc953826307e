// Dates in the user's own order of month, day and year: the order taken from a system's short
// date pattern, and every reading and writing of a date box in each order.
#include <gtest/gtest.h>

#include "core/box_conversions.h"
#include "core/box_words.h"
#include "core/date_description.h"
#include "fake_calculate_window.h"
#include "support/box_texts.h"

namespace tessavel {
namespace {

using testing_support::SettingsOn;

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

// The one codec of a date in numbers: each field where each form writes it, in the written form
// and in digits alone, the field at the end counted from the end.
TEST(DatePlacesOf, PlacesEachFieldWhereEachFormWritesIt) {
  const struct {
    DateOrder order;
    std::size_t year_digits, gap;
    const char* text;
  } cases[] = {
      {DateOrder::MonthFirst, 4, 1, "12/25/2026"}, {DateOrder::DayFirst, 4, 1, "25.12.2026"},
      {DateOrder::YearFirst, 4, 1, "2026-12-25"},  {DateOrder::MonthFirst, 4, 0, "12252026"},
      {DateOrder::DayFirst, 2, 0, "251226"},       {DateOrder::YearFirst, 4, 0, "20261225"},
      {DateOrder::YearFirst, 2, 0, "261225"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string_view text = c.text;
    const DatePlaces places = DatePlacesOf(c.order, c.year_digits, c.gap);
    const auto field = [&](DateField f) { return text.substr(StartOf(f, text.size()), f.count); };
    EXPECT_EQ(field(places.month), "12");
    EXPECT_EQ(field(places.day), "25");
    EXPECT_EQ(field(places.year), c.year_digits == 4 ? "2026" : "26");
  }
  // The written form's marks, where FormatDateValue puts them.
  for (const DateForm form : {kMonthFirst, kGerman, kIso}) {
    const std::string written = FormatDateValue(BuildDate(2026, 12, 25), form);
    EXPECT_EQ(written.size(), kWrittenDateLength);
    EXPECT_EQ(written[FirstMark(form.order)], form.separator);
    EXPECT_EQ(written[SecondMark(form.order)], form.separator);
  }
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
      // A day and a month without a year, in this year (today's, below).
      {kDayFirst, "03/04", "03/04/2026"},    // 3 April
      {kMonthFirst, "03/04", "03/04/2026"},  // March 4
      {kGerman, "3.4.", "03.04.2026"},
      {kYearFirst, "12/25", "2026/12/25"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Settings settings = SettingsOn(2026, 12, 14, c.form);
    const auto date = ReadDateBox(c.text, settings);
    EXPECT_EQ(date ? FormatDateBox(date, settings) : std::string(), c.written);
  }
  // In every order: ISO 8601, and the forms with a month's name or said from today.
  for (const DateForm form : {kMonthFirst, kDayFirst, kGerman, kYearFirst, kIso}) {
    const Settings settings = SettingsOn(2026, 12, 21, form);  // a Monday
    const std::string christmas = FormatDateBox(BuildDate(2026, 12, 25), settings);
    for (const char* text :
         {"2026-12-25", "Dec 25 2026", "25 December 2026", "Friday, December 25, 2026",
          "friday 2026-12-25", "25th Dec 2026", "next friday"}) {
      const auto date = ReadDateBox(text, settings);
      EXPECT_EQ(date ? FormatDateBox(date, settings) : std::string(), christmas) << text;
    }
  }
}

TEST(ReadDateBox, ReadsBackEveryDateWrittenInEachOrder) {
  for (const DateForm form : {kDayFirst, kGerman, kYearFirst}) {
    const Settings settings = SettingsOn(2026, 12, 14, form);
    for (double day = kFirstDateSerial; day <= kLastDateSerial; ++day) {
      const std::string text = FormatDateBox(DateValue{day}, settings);
      const auto read = ReadDateBox(text, settings);
      ASSERT_TRUE(read.has_value()) << text;
      ASSERT_EQ(read->serial, day) << text;
    }
  }
}

// The roads, the words and the refusals name dates in the user's order.
TEST(Calculate, TakesAndWritesDatesInTheUsersOrder) {
  const Settings day_first = SettingsOn(2026, 12, 14, kDayFirst);
  testing_support::FakeCalculateWindow window("25/12/2026", "", "30");
  Calculate(window, day_first);
  EXPECT_EQ(window.boxes[Box::ToDate], "24/01/2027");
  testing_support::FakeCalculateWindow back("", "03/04/2026", "2");
  Calculate(back, day_first);
  EXPECT_EQ(back.boxes[Box::FromDate], "01/04/2026");
  EXPECT_EQ(DateBoxDescription("03/04/2026", day_first), "Friday, April 3, 2026 (week 14, day 93)");
  EXPECT_EQ(NotADateWords(day_first),
            "Not a date: such as 25/12/2026, Dec 25 2026, today, next friday");
  EXPECT_EQ(BeyondRangeWords(day_first), "Beyond 01/01/0100 to 31/12/9999");
  EXPECT_EQ(DateBoxDescription("31/02/2026", day_first), "Not a date: February 2026 has 28 days");
  EXPECT_EQ(DateBoxDescription("1225", day_first),
            "Not a date: a date in digits alone is ddmmyyyy or ddmmyy");
  EXPECT_EQ(BeyondRangeWords(SettingsOn(2026, 12, 14, kYearFirst)),
            "Beyond 0100/01/01 to 9999/12/31");
}

}  // namespace
}  // namespace tessavel
