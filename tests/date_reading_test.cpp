#include <gtest/gtest.h>

#include "services/calendar_text.h"
#include "support/pinned_clock.h"

namespace tessavel {
namespace {

constexpr int kThisYear = 2026;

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
      {"1/2/3", "01/02/2003"},
      {"1/1/49", "01/01/2049"},
      {"1/1/50", "01/01/1950"},
      {"1/1/00", "01/01/2000"},
      {"3/15/0800", "03/15/0800"},
      {"3/15/800", "03/15/0800"},
      {"1/1/100", "01/01/0100"},
      {"12/31/9999", "12/31/9999"},
      {"2/29/2000", "02/29/2000"},
      {"12/1", "12/01/2026"},
      {"Dec 1", "12/01/2026"},
      {"1 Dec", "12/01/2026"},
      {"may 5", "05/05/2026"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatText(c.text, kThisYear), c.formatted);
  }
}

TEST(FormatText, GivesEveryOtherTextBackUnchanged) {
  const char* const cases[] = {
      "",
      "   ",
      "abc",
      "2/30/1997",
      "13/1/1997",
      "0/1/1997",
      "1/0/1997",
      "1/1/0099",
      "1/1/099",
      "12/31/10000",
      "12//1/1997",
      "12/1/1997/5",
      "Decem 1 1997",
      "1997 12",
      "123/1/1997",
      "12/1/1997.",
      "/12/1/1997",
      "0x10",
      "12/01/1997x",
      "12\n01\n1997",
      "1Dec1997",
      "Dec Dec 1",
      "1 2 Dec",
      "\xEF\xBC\x91\xEF\xBC\x92/01/1997",
      "2/29/2027",
      "12/01/-1997",
      "+12/01/1997",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(FormatText(text, 2027), text);
  }
}

TEST(FormatText, TakesTheCurrentYearFromTheClock) {
  const testing_support::PinnedClock clock({2026, 12, 13, 10, 0, 0});
  EXPECT_EQ(FormatText("12/25"), "12/25/2026");
  EXPECT_EQ(FormatText("Feb 29"), "Feb 29");  // 2026 has no 29 February
}

TEST(FormatText, ReadsCompactDigitDates) {
  const ReadCase cases[] = {
      {"12011997", "12/01/1997"},    {"19971201", "12/01/1997"}, {"120197", "12/01/1997"},
      {"010100", "01/01/2000"},      {"123149", "12/31/2049"},   {"010150", "01/01/1950"},
      {" 12011997\t", "12/01/1997"}, {"01010100", "01/01/0100"}, {"99991231", "12/31/9999"},
      {"02292000", "02/29/2000"},    {"20000229", "02/29/2000"}, {"20000101", "01/01/2000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatText(c.text, kThisYear), c.formatted);
  }
  // No date: the text comes back as typed, for the reading by position.
  const char* const not_dates[] = {
      "491231",     // no month 49
      "130197",     // no month 13
      "02301997",   // no 30 February
      "02291997",   // 1997 is no leap year
      "01010099",   // before the year 100
      "19971301",   // yyyymmdd with no month 13
      "10001231",   // a month first, so mmddyyyy: day 00
      "08000315",   // the same: 08/00/0315
      "1201997",    // seven digits
      "120119970",  // nine digits
      "12011997x",  //
      "1201 1997",  //
  };
  for (const char* text : not_dates) {
    SCOPED_TRACE(text);
    EXPECT_EQ(FormatText(text, kThisYear), text);
  }
}

}  // namespace
}  // namespace tessavel
