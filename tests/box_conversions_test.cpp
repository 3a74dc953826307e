#include <gtest/gtest.h>

#include "core/box_conversions.h"
#include "support/box_texts.h"

namespace tessavel {
namespace {

TEST(ReadDateBox, ReadsBackEveryDateThatFormatDateBoxWrites) {
  for (double day = kFirstDateSerial; day <= kLastDateSerial; ++day) {
    const std::string text = FormatDateBox(DateValue{day});
    const auto read = ReadDateBox(text);
    ASSERT_TRUE(read.has_value()) << text;
    ASSERT_EQ(read->serial, day) << text;
  }
}

TEST(SplitDateBox, CutsByPositionWithoutLookingAtTheSeparators) {
  const struct {
    const char* text;
    const char* month;
    const char* day;
    const char* year;
  } cases[] = {
      {"12/01/1997", "12", "01", "1997"},
      {"1/2/03", "01", "02", "2003"},      // read as a date first
      {"12/25/202", "", "", ""},           // numbers that are no date: none, never cut
      {"12x01y1997", "12", "01", "1997"},  // not a date: cut as typed
      {"ab", "ab", "", "ab"},
      {"abc", "ab", "", "abc"},
      {"abcd", "ab", "d", "abcd"},
      {"", "", "", ""},
      {"12\xC3\xA9"
       "01\xC3\xA9"
       "1997",
       "12", "01", "1997"},  // é is one character
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const DateBoxParts parts = SplitDateBox(c.text);
    EXPECT_EQ(parts.month, c.month);
    EXPECT_EQ(parts.day, c.day);
    EXPECT_EQ(parts.year, c.year);
  }
}

TEST(ReadDateBox, AcceptsAnySeparatorCharacter) {
  for (const char* separator : {"x", "|", ":", "_", "\xC2\xA9", " "}) {
    const std::string text = std::string("12") + separator + "01" + separator + "1997";
    SCOPED_TRACE(text);
    const auto date = ReadDateBox(text);
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->serial, 35765);
  }
}

TEST(ReadDateBox, FailsOnPartsThatAreNoNumberOrNoDate) {
  for (const char* text : {"ab/01/1997", "", "   ", "02/30/1997", "13/01/1997", "99/99/9999",
                           "12/01/0099", "12/01/1997x", "12", "1e9/01/1997", "--/--/----"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ReadDateBox(text).has_value());
  }
}

TEST(FormatDateBox, DropsTheTimeOfDayAndWritesNothingForAnUnsetDate) {
  EXPECT_EQ(FormatDateBox(DateValue{35794.5}), "12/30/1997");
  EXPECT_EQ(FormatDateBox(std::nullopt), "");
}

TEST(SpanConversions, ReadAndWritePlainNumbersOfDays) {
  EXPECT_EQ(ReadSpanBox("30"), 30.0);
  EXPECT_EQ(ReadSpanBox(" -7 "), -7.0);
  EXPECT_EQ(ReadSpanBox("0.5"), 0.5);
  EXPECT_FALSE(ReadSpanBox("thirty").has_value());
  EXPECT_FALSE(ReadSpanBox("").has_value());
  EXPECT_EQ(FormatSpan(30), "30");
  EXPECT_EQ(FormatSpan(-7), "-7");
  EXPECT_EQ(FormatSpan(0), "0");
}

// A span typed with a sentence's comma or full stop after it is the span without it.
TEST(ReadSpanInTerms, TakesASpanWithAClosingCommaOrFullStop) {
  const struct {
    const char* text;
    double days;  // the span's days and weeks in days; months in months below
    double months;
  } cases[] = {
      {"30 days,", 30, 0},  {"30,", 30, 0},      {"30.", 30, 0},
      {"2 weeks. ", 14, 0}, {"3 months,", 0, 3}, {"1,000.", 1000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto span = ReadSpanInTerms(c.text);
    ASSERT_TRUE(span);
    EXPECT_EQ(span->weeks * 7 + span->days, c.days);
    EXPECT_EQ(span->months, c.months);
  }
  for (const char* text : {",", ".", "30,,", "30 days.,", "days,"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(ReadSpanInTerms(text));
  }
}

}  // namespace
}  // namespace tessavel
