// What each box tells beside it and on the answer line.
#include "core/box_words.h"

#include <gtest/gtest.h>

namespace tessavel {
namespace {

PerBox<std::string> Boxes(std::string from, std::string to, std::string span) {
  PerBox<std::string> boxes;
  boxes[Box::FromDate] = std::move(from);
  boxes[Box::ToDate] = std::move(to);
  boxes[Box::Span] = std::move(span);
  return boxes;
}

TEST(DateBoxDescription, IsTheDateInWordsOrNotADate) {
  EXPECT_EQ(DateBoxDescription("12/01/1997"), "Monday, December 1, 1997 (week 49)");
  EXPECT_EQ(DateBoxDescription("02/30/1997"),
            "Not a date: such as 12/25/2026, Dec 25 2026, today, next friday");
  EXPECT_EQ(DateBoxDescription(" "),
            "Not a date: such as 12/25/2026, Dec 25 2026, today, next friday");
  EXPECT_EQ(DateBoxDescription(""), "");
}

TEST(SpanBoxDescription, IsTheSpanInCalendarTermsOrNotASpan) {
  EXPECT_EQ(SpanBoxDescription("12/01/1997", "", "14"), "14 days later (2 weeks; 10 weekdays)");
  EXPECT_EQ(SpanBoxDescription("12/01/1997", "12/15/1997", ""),
            "14 days later (2 weeks; 10 weekdays)");
  EXPECT_EQ(SpanBoxDescription("12/01/1997", "", "abc"),
            "Not a span: days, or terms such as 3 months, 2 weeks, 10 weekdays");
  EXPECT_EQ(SpanBoxDescription("12/01/1997", "", " "),
            "Not a span: days, or terms such as 3 months, 2 weeks, 10 weekdays");
  // Empty, with no two dates to count between: a box to be filled in, not a mistake.
  EXPECT_EQ(SpanBoxDescription("12/01/1997", "", ""), "");
}

TEST(DescribeBoxes, DescribesEachBoxAsWhatItHolds) {
  const BoxWords words = DescribeBoxes(Boxes("12/01/1997", "", "14"));
  EXPECT_EQ(words.beside, Boxes("Monday, December 1, 1997 (week 49)", "",
                                "14 days later (2 weeks; 10 weekdays)"));
  EXPECT_EQ(words.answered, words.beside);
  // All three filled and a Span that does not join the dates: the answer line says what
  // Calculate will write.
  const BoxWords over = DescribeBoxes(Boxes("12/01/1997", "12/02/1997", "14"));
  EXPECT_EQ(over.beside[Box::Span], "14 days later (2 weeks; 10 weekdays)");
  EXPECT_EQ(over.answered[Box::Span],
            "Calculate will write the days between the dates: 1 day later (1 weekday). To lay the "
            "Span, empty the To Date.");
}

// What Calculate will write is said as the words say a Span in days once it is written: in
// calendar terms, from a month on.
TEST(DescribeBoxes, SaysWhatCalculateWillWriteAsTheWordsWillSayItAfterwards) {
  const BoxWords before = DescribeBoxes(Boxes("01/31/2024", "03/01/2024", "1"));
  EXPECT_EQ(before.answered[Box::Span],
            "Calculate will write the days between the dates: 1 month and 1 day later (4 weeks "
            "and 2 days; 22 weekdays). To lay the Span, empty the To Date.");
  const BoxWords after = DescribeBoxes(Boxes("01/31/2024", "03/01/2024", "30"));
  EXPECT_NE(before.answered[Box::Span].find(after.answered[Box::Span]), std::string::npos)
      << after.answered[Box::Span];
}

// The words of the answer line read Calculate's decision: nothing is said to be written where
// Calculate would complain instead, or where it takes a road that writes a date.
TEST(DescribeBoxes, SaysNothingWillBeWrittenWhereCalculateTakesNoSpanRoad) {
  for (const auto& texts :
       {Boxes("12/01/1997", "", "14"), Boxes("", "12/02/1997", "14"),
        Boxes("12/01/1997", "13/45/1997", "14"), Boxes("x", "12/02/1997", "1")}) {
    const BoxWords words = DescribeBoxes(texts);
    EXPECT_EQ(words.answered[Box::Span], words.beside[Box::Span]) << texts[Box::FromDate];
  }
}

TEST(AnswerLine, SaysTheDatesThenTheSpanLeavingOutWhatTellsNothing) {
  const struct {
    PerBox<std::string> words;
    const char* line;
  } cases[] = {
      {Boxes("Monday, December 1, 1997", "Wednesday, December 31, 1997", "30 days later"),
       "From: Monday, December 1, 1997; To: Wednesday, December 31, 1997\nSpan: 30 days later"},
      {Boxes("Monday, December 1, 1997", "", "30 days later"),
       "From: Monday, December 1, 1997\nSpan: 30 days later"},
      {Boxes("", "Not a date", ""), "To: Not a date"},
      {Boxes("", "", "10 weekdays later"), "Span: 10 weekdays later"},
      {Boxes("", "", ""), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(AnswerLine(c.words), c.line);
}

}  // namespace
}  // namespace tessavel
