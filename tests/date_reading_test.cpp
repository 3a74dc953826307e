#include <gtest/gtest.h>

#include "core/box_conversions.h"
#include "services/date_reading.h"
#include "services/date_value.h"
#include "support/box_texts.h"
#include "support/pinned_clock.h"

namespace tessavel {
namespace {

// Sunday 12/13/2026, the day that the tests read dates on.
const DateValue kToday = *BuildDate(2026, 12, 13);

struct ReadCase {
  const char* text;
  const char* formatted;
};

TEST(FormatText, ReadsDatesInUsOrder) {
  const ReadCase cases[] = {
      {"12/01/1997", "12/01/1997"},
      {"12/1/1997", "12/01/1997"},
      {"12-01-97", "12/01/1997"},
      {"12.1.1997", "12/01/1997"},
      {"12 1 97", "12/01/1997"},
      {"1997-12-01", "12/01/1997"},
      {"1997/12/1", "12/01/1997"},
      {"Dec 1 1997", "12/01/1997"},
      {"December 1, 1997", "12/01/1997"},
      {"1 Dec 1997", "12/01/1997"},
      {"1-Dec-97", "12/01/1997"},
      {"dec. 1 97", "12/01/1997"},
      {"DECEMBER 1 1997", "12/01/1997"},
      {"  12/01/1997\t ", "12/01/1997"},
      {"12 / 1 / 1997", "12/01/1997"},
      {"1/2/03", "01/02/2003"},
      {"1/1/49", "01/01/2049"},
      {"1/1/50", "01/01/1950"},
      {"1/1/00", "01/01/2000"},
      {"3/15/0800", "03/15/0800"},
      {"1/1/0100", "01/01/0100"},
      {"12/31/9999", "12/31/9999"},
      {"2/29/2000", "02/29/2000"},
      {"12/1", "12/01/2026"},
      {"Dec 1", "12/01/2026"},
      {"1 Dec", "12/01/2026"},
      {"may 5", "05/05/2026"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatText(c.text, kToday), c.formatted);
  }
}

// A text of digits and separators alone that is no date names none: it comes back empty, so that
// no typo is cut by position into a date far off. A year of one or three digits is such a typo.
TEST(FormatText, ReadsNoDateFromNumbersThatAreNoDate) {
  const char* const cases[] = {
      "2/30/1997",   "13/1/1997",   "0/1/1997",    "1/0/1997",  "1/1/0099",   "1/1/099",
      "12/31/10000", "12//1/1997",  "12/1/1997/5", "1997 12",   "123/1/1997", "12/1/1997..",
      "/12/1/1997",  "2/29/2027",   "12/25/202",   "12/25/2",   "1/2/3",      "3/15/800",
      "1/1/100",     "12/25/20266", "1225",        "12",        "2026",       "19971201",
      "20000229",    "1201 1997",   "12-25-202",   "202-12-25", "12 25 202",  "1997-12-1-",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(FormatText(text, *BuildDate(2027, 6, 1)), "");
    EXPECT_FALSE(ReadDateBox(text)) << FormatDateValue(ReadDateBox(text));
  }
  // With a month's name the same: no year of three digits.
  for (const char* text : {"Dec 25 202", "25 Dec 202", "Dec 25, 2"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ReadDateBox(text)) << FormatDateValue(ReadDateBox(text));
  }
}

// A text reads as one of three named outcomes: a date, no date (a form of a date that names none,
// never cut by position), or any other text.
TEST(ReadText, ReadsADateNoDateOrAnotherText) {
  using Outcome = FormReading::Outcome;
  const Settings settings = testing_support::SettingsOn(2026, 12, 13);
  const struct {
    const char* text;
    Outcome outcome;
    std::optional<DateValue> date;
  } cases[] = {
      {"12/25/2026", Outcome::Date, BuildDate(2026, 12, 25)},
      {"Dec 25", Outcome::Date, BuildDate(2026, 12, 25)},
      {"next friday", Outcome::Date, BuildDate(2026, 12, 18)},
      {"02/30/2026", Outcome::NoDate, std::nullopt},
      {"1225", Outcome::NoDate, std::nullopt},
      {"in 30", Outcome::NoDate, std::nullopt},
      {"monday 12/18/2026", Outcome::NoDate, std::nullopt},
      {"abc", Outcome::OtherForm, std::nullopt},
      {"12x25x2026", Outcome::OtherForm, std::nullopt},  // a date box cuts it by position
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const FormReading reading = ReadText(c.text, settings);
    EXPECT_EQ(reading.outcome, c.outcome);
    EXPECT_EQ(reading.Date(), c.date);
  }
}

TEST(FormatText, GivesEveryOtherTextBackUnchanged) {
  const char* const cases[] = {
      "",
      "   ",
      "abc",
      "Decem 1 1997",
      "0x10",
      "12/01/1997x",
      "12\n01\n1997",
      "1Dec1997",
      "Dec Dec 1",
      "1 2 Dec",
      "D\u00E9c 25 2026",  // "Déc": no English month, and no letter split off it
      "2026\xE5\xB9\xB4",  // "2026年"
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(FormatText(text, *BuildDate(2027, 6, 1)), text);
  }
}

TEST(FormatText, TakesTheCurrentYearFromTheClock) {
  const testing_support::PinnedClock clock({2026, 12, 13, 10, 0, 0});
  EXPECT_EQ(FormatText("12/25"), "12/25/2026");
  EXPECT_EQ(FormatText("Feb 29"), "Feb 29");  // 2026 has no 29 February
}

TEST(FormatText, ReadsCompactDigitDates) {
  const ReadCase cases[] = {
      {"12011997", "12/01/1997"}, {"120197", "12/01/1997"},   {"010100", "01/01/2000"},
      {"123149", "12/31/2049"},   {"010150", "01/01/1950"},   {" 12011997\t", "12/01/1997"},
      {"01010100", "01/01/0100"}, {"12319999", "12/31/9999"}, {"02292000", "02/29/2000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatText(c.text, kToday), c.formatted);
  }
  // No date, and never read by position.
  const char* const not_dates[] = {
      "491231",     // no month 49
      "130197",     // no month 13
      "02301997",   // no 30 February
      "02291997",   // 1997 is no leap year
      "01010099",   // before the year 100
      "19971201",   // year first: the first two digits are no month
      "10001231",   // day 00
      "08000315",   // the same: 08/00/0315
      "1201997",    // seven digits
      "120119970",  // nine digits
      "1201 1997",  //
  };
  for (const char* text : not_dates) {
    SCOPED_TRACE(text);
    EXPECT_EQ(FormatText(text, kToday), "");
  }
  EXPECT_EQ(FormatText("12011997x", kToday), "12011997x");
}

// The date that each text reads as, said from today, on each day of the week as today.
struct FromTodayCase {
  DateValue today;
  const char* text;
  const char* date;  // "" for no date
};

DateValue Day(int year, int month, int day) {
  return *BuildDate(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
                    static_cast<std::int16_t>(day));
}

TEST(FormatText, ReadsDatesSaidFromToday) {
  const DateValue sunday = Day(2026, 12, 13);
  const DateValue friday = Day(2026, 12, 18);
  const FromTodayCase cases[] = {
      {sunday, "today", "12/13/2026"},
      {sunday, "Today ", "12/13/2026"},
      {sunday, "\tTODAY", "12/13/2026"},
      {sunday, "tomorrow", "12/14/2026"},
      {sunday, "yesterday", "12/12/2026"},
      {sunday, "friday", "12/18/2026"},
      {sunday, "Fri", "12/18/2026"},
      {sunday, "this friday", "12/18/2026"},
      {sunday, "next friday", "12/18/2026"},
      {sunday, " next   Friday ", "12/18/2026"},
      {sunday, "sunday", "12/13/2026"},
      {sunday, "next sunday", "12/20/2026"},
      {sunday, "last sunday", "12/06/2026"},
      {sunday, "last saturday", "12/12/2026"},
      {sunday, "next monday", "12/14/2026"},
      {friday, "friday", "12/18/2026"},
      {friday, "next friday", "12/25/2026"},
      {friday, "last friday", "12/11/2026"},
      {friday, "last thu", "12/17/2026"},
      {friday, "sat", "12/19/2026"},
      {sunday, "next week", "12/20/2026"},
      {sunday, "last week", "12/06/2026"},
      {sunday, "next month", "01/13/2027"},
      {sunday, "last month", "11/13/2026"},
      {sunday, "next year", "12/13/2027"},
      {sunday, "last year", "12/13/2025"},
      {Day(2026, 1, 31), "next month", "02/28/2026"},  // kept to the month's last day
      {Day(2024, 2, 29), "next year", "02/28/2025"},
      {Day(2024, 3, 31), "last month", "02/29/2024"},
      {sunday, "in 3 weeks", "01/03/2027"},
      {sunday, "IN 3 WEEKS", "01/03/2027"},
      {sunday, "in 1y 2mo", "02/13/2028"},
      {sunday, "in P6M", "06/13/2027"},
      {sunday, "3 months ago", "09/13/2026"},
      {sunday, "10 business days from today", "12/25/2026"},
      {sunday, "10 business days from   today", "12/25/2026"},
      {sunday, "today + 90 days", "03/13/2027"},
      {sunday, "today+90d", "03/13/2027"},
      {sunday, "today - P1M", "11/13/2026"},
      {sunday, "today -1 week", "12/06/2026"},
      {sunday, "in 1.5 days", "12/14/2026"},  // a fraction counts from midnight
      {sunday, "1.5 days ago", "12/11/2026"},
      {sunday, "in 0 days", "12/13/2026"},
      {friday, "in 1 weekday", "12/21/2026"},
      {sunday, "2 weekdays ago", "12/10/2026"},
      // The ends of the range.
      {Day(9999, 12, 30), "tomorrow", "12/31/9999"},
      {Day(9999, 12, 31), "tomorrow", ""},
      {Day(9999, 12, 31), "next friday", ""},
      {Day(100, 1, 1), "yesterday", ""},
      {Day(100, 1, 1), "today", "01/01/0100"},
      {Day(100, 1, 2), "last friday", "01/01/0100"},
      {Day(100, 1, 1), "last friday", ""},
      // Forms that name no date: never read by position.
      {sunday, "in 8000 years", ""},
      {sunday, "in 30", ""},
      {sunday, "3 ago", ""},
      {sunday, "next", ""},
      {sunday, "in -3 weeks", ""},
      {sunday, "today - -3 weeks", ""},
      {sunday, "today + 30", ""},
      {sunday, "this week", ""},
      {sunday, "next fortnight", ""},
      {sunday, "next friday please", ""},
      {sunday, "tomorrow 12/01/1997", ""},
      {sunday, "ago", ""},
      {sunday, "in", ""},
      {sunday, "today 12", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " on " << FormatDateValue(c.today));
    EXPECT_EQ(FormatText(c.text, c.today), c.date);
  }
}

// What people type beside the forms above: ordinals, longer abbreviations, "now", counts in
// words, "from now", the day after tomorrow, a closing comma or full stop. Where GNU date reads a
// text too (Sept 1, Tues, Thur, Thurs, now, a week ago, next tues), it reads the same date.
TEST(FormatText, ReadsWhatPeopleType) {
  const DateValue sunday = kToday;  // 12/13/2026
  const FromTodayCase cases[] = {
      {sunday, "Dec 25th", "12/25/2026"},
      {sunday, "December 25th, 2026", "12/25/2026"},
      {sunday, "25th December 2026", "12/25/2026"},
      {sunday, "1st Jan 2027", "01/01/2027"},
      {sunday, "Jan 2nd", "01/02/2026"},
      {sunday, "March 3rd 2027", "03/03/2027"},
      {sunday, "Dec 11th", "12/11/2026"},
      {sunday, "Dec 12TH", "12/12/2026"},
      {sunday, "Dec 13th", "12/13/2026"},
      {sunday, "Dec 21st", "12/21/2026"},
      {sunday, "Dec 22nd", "12/22/2026"},
      {sunday, "Dec 23rd", "12/23/2026"},
      {sunday, "Dec 31st", "12/31/2026"},
      {sunday, "Sept 1", "09/01/2026"},
      {sunday, "sept 1 2026", "09/01/2026"},
      {sunday, "Tues", "12/15/2026"},
      {sunday, "Thur", "12/17/2026"},
      {sunday, "Thurs", "12/17/2026"},
      {sunday, "next tues", "12/15/2026"},
      {sunday, "Tues, December 15, 2026", "12/15/2026"},
      {sunday, "now", "12/13/2026"},
      {sunday, "a week ago", "12/06/2026"},
      {sunday, "an week ago", "12/06/2026"},
      {sunday, "in two weeks", "12/27/2026"},
      {sunday, "three days ago", "12/10/2026"},
      {sunday, "in twelve months", "12/13/2027"},
      {sunday, "2 weeks from now", "12/27/2026"},
      {sunday, "a month from now", "01/13/2027"},
      {sunday, "the day after tomorrow", "12/15/2026"},
      {sunday, "The  day  before  yesterday", "12/11/2026"},
      {sunday, "Dec 25.", "12/25/2026"},
      {sunday, "12/25/2026,", "12/25/2026"},
      {sunday, "next friday.", "12/18/2026"},
      // Near them, and no dates.
      {sunday, "Dec 25st", "Dec 25st"},
      {sunday, "Dec 22th", "Dec 22th"},
      {sunday, "Dec 25thx", "Dec 25thx"},
      {sunday, "12/25th/2026", "12/25th/2026"},
      {sunday, "Septe 1", "Septe 1"},
      {sunday, "Tuesd", "Tuesd"},
      {sunday, "now please", ""},
      {sunday, "in thirteen weeks", ""},
      {sunday, "a ago", ""},
      {sunday, "twoweeks ago", ""},
      {sunday, "the day after", "the day after"},
      {sunday, "the day after tomorrow please", "the day after tomorrow please"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatText(c.text, c.today), c.date);
  }
}

// Every weekday as today: the weekday itself, the next and the last one of each name.
TEST(FormatText, ReadsEachWeekdayFromEachDayOfTheWeek) {
  const char* const names[] = {"sunday",   "monday", "tuesday", "wednesday",
                               "thursday", "friday", "saturday"};
  for (int from = 0; from < 7; ++from) {
    const DateValue today = Day(2026, 12, 13 + from);  // Sunday 12/13/2026 onwards
    for (int to = 0; to < 7; ++to) {
      SCOPED_TRACE(testing::Message() << names[to] << " from " << names[from]);
      const int ahead = (to - from + 7) % 7;
      const int next = ahead == 0 ? 7 : ahead;
      const int back = (from - to + 7) % 7 == 0 ? 7 : (from - to + 7) % 7;
      EXPECT_EQ(FormatText(names[to], today), FormatDateValue(AddDays(today, ahead)));
      EXPECT_EQ(FormatText(std::string("next ") + names[to], today),
                FormatDateValue(AddDays(today, next)));
      EXPECT_EQ(FormatText(std::string("last ") + std::string(names[to], 3), today),
                FormatDateValue(AddDays(today, -back)));
    }
  }
}

TEST(FormatText, ReadsADateWithItsWeekdayAndWeekAsTheWordsWriteIt) {
  const FromTodayCase cases[] = {
      {kToday, "Friday, December 18, 2026 (week 51)", "12/18/2026"},
      {kToday, "Friday, December 18, 2026", "12/18/2026"},
      {kToday, "fri 12/18/2026", "12/18/2026"},
      {kToday, "Fri Dec 25 2026", "12/25/2026"},
      {kToday, "friday 12/25/2026", "12/25/2026"},
      {kToday, "FRIDAY,12/25/2026", "12/25/2026"},
      {kToday, "Friday, December 25, 2026 ( Week  52 )", "12/25/2026"},
      {kToday, "fri dec 25", "12/25/2026"},
      {kToday, "Friday, January 1, 2027 (week 53 of 2026)", "01/01/2027"},
      // With its day of the year, as the words now write it, and that day checked too.
      {kToday, "Friday, December 18, 2026 (week 51, day 352)", "12/18/2026"},
      {kToday, "Friday, January 1, 2027 (week 53 of 2026, day 1)", "01/01/2027"},
      {kToday, "thursday, december 31, 2026 (Week 53 ,  Day 365)", "12/31/2026"},
      {kToday, "Friday, December 18, 2026 (week 51, day 351)", ""},
      {kToday, "Friday, December 18, 2026 (week 51, day)", ""},
      {kToday, "Friday, December 18, 2026 (week 51,)", ""},
      {kToday, "Friday, December 18, 2026 (week 51, day 352, day 352)", ""},
      {kToday, "Friday, December 18, 2026 (week 51 day 352)", ""},
      {kToday, "Monday, December 29, 2025 (week 1 of 2026)", "12/29/2025"},
      {kToday, "Friday, January 1, 0100 (week 53 of 0099)", "01/01/0100"},
      {kToday, "Friday, December 31, 9999 (week 52)", "12/31/9999"},
      // A weekday or a week that is not the date's own.
      {kToday, "monday 12/18/2026", ""},
      {kToday, "Friday, December 18, 2026 (week 50)", ""},
      {kToday, "Friday, January 1, 2027 (week 53)", ""},
      {kToday, "Friday, January 1, 2027 (week 53 of 2027)", ""},
      {kToday, "Friday, December 18, 2026 (week)", ""},
      {kToday, "Friday, December 18, 2026 week 51)", ""},
      {kToday, "Friday, February 30, 2026", ""},
      {kToday, "Friday, tomorrow", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatText(c.text, c.today), c.date);
  }
}

// Every date written in words reads back as itself, week and all.
TEST(FormatText, ReadsBackEveryDateThatItWritesInWords) {
  for (double day = kFirstDateSerial; day <= kLastDateSerial; day += 97) {
    const std::string words = DateInWords(DateValue{day});
    ASSERT_EQ(FormatText(words, kToday), FormatDateValue(DateValue{day})) << words;
  }
  EXPECT_EQ(FormatText(DateInWords(DateValue{kLastDateSerial}), kToday), "12/31/9999");
  EXPECT_EQ(FormatText(DateInWords(DateValue{kFirstDateSerial}), kToday), "01/01/0100");
}

// Today is read from the clock when the text is read: a box left at "today" over midnight is the
// new day.
TEST(FormatText, ReadsTodayFromTheClockWhenTheTextIsRead) {
  testing_support::PinnedClock clock({2026, 12, 13, 23, 59, 59});
  EXPECT_EQ(FormatText("today"), "12/13/2026");
  EXPECT_EQ(FormatText("next friday"), "12/18/2026");
  clock.Set({2026, 12, 14, 0, 0, 0});
  EXPECT_EQ(FormatText("today"), "12/14/2026");
  clock.Set({2026, 12, 18, 0, 0, 0});
  EXPECT_EQ(FormatText("next friday"), "12/25/2026");
}

// Today from the clock is the day, not the moment: a fraction of a day counts from midnight, so
// at 18:00 half a day more does not reach the day after.
TEST(FormatText, LaysASpanFromTodaysMidnightWhateverTheTimeOfDay) {
  const testing_support::PinnedClock clock({2026, 12, 13, 18, 0, 0});
  EXPECT_EQ(FormatText("in 1.5 days"), "12/14/2026");
  EXPECT_EQ(FormatText("1.5 days ago"), "12/11/2026");
  EXPECT_EQ(FormatText("today + 0.75 days"), "12/13/2026");
}

// A word is read only whole, and words stand apart by blanks: a word that begins as one that the
// box reads, a word run into the next, or empty brackets where the week goes are no dates. A text
// that is no form at all comes back as typed, to be cut by position (and refused there).
TEST(FormatText, ReadsOnlyWholeWordsThatStandApart) {
  const FromTodayCase cases[] = {
      {kToday, "todays", "todays"},
      {kToday, "tomorrows", "tomorrows"},
      {kToday, "lastly friday", "lastly friday"},
      {kToday, "inn 3 weeks", "inn 3 weeks"},
      {kToday, "fridays", "fridays"},
      {kToday, "friday12/25/2026", "friday12/25/2026"},
      {kToday, "in3 weeks", ""},
      {kToday, "friday 12/25/2026 ()", ""},
      {kToday, "friday 12/25/2026 ( )", ""},
      // The same words apart read as before.
      {kToday, "in 3 weeks", "01/03/2027"},
      {kToday, "in\t3 weeks", "01/03/2027"},
      {kToday, "friday 12/25/2026", "12/25/2026"},
      {kToday, "friday,12/25/2026", "12/25/2026"},
      {kToday, "friday 12/25/2026 (week 52)", "12/25/2026"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatText(c.text, c.today), c.date);
    if (std::string_view(c.date).find('/') == std::string_view::npos) {
      EXPECT_FALSE(ReadDateBox(c.text)) << "read as " << FormatDateValue(ReadDateBox(c.text));
    }
  }
}

}  // namespace
}  // namespace tessavel
