// What each box tells beside it and on the answer line.
#include "core/box_words.h"

#include <gtest/gtest.h>

#include "fake_calculate_window.h"
#include "support/box_texts.h"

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
  EXPECT_EQ(DateBoxDescription("12/01/1997"), "Monday, December 1, 1997 (week 49, day 335)");
  EXPECT_EQ(DateBoxDescription("02/30/1997"), "Not a date: February 1997 has 28 days");
  EXPECT_EQ(DateBoxDescription(" "),
            "Not a date: such as 12/25/2026, Dec 25 2026, today, next friday");
  EXPECT_EQ(DateBoxDescription(""), "");
}

TEST(SpanBoxDescription, IsTheSpanInCalendarTermsOrNotASpan) {
  EXPECT_EQ(SpanBoxDescription("12/01/1997", "", "14"),
            "14 days later; 15 counting both dates (2 weeks; 10 weekdays, 11 counting both)");
  EXPECT_EQ(SpanBoxDescription("12/01/1997", "12/15/1997", ""),
            "14 days later; 15 counting both dates (2 weeks; 10 weekdays, 11 counting both)");
  EXPECT_EQ(SpanBoxDescription("12/01/1997", "", "abc"),
            "Not a span: days, or terms such as 3 months, 2 weeks, 10 weekdays");
  EXPECT_EQ(SpanBoxDescription("12/01/1997", "", " "),
            "Not a span: days, or terms such as 3 months, 2 weeks, 10 weekdays");
  // Empty, with no two dates to count between: a box to be filled in, not a mistake.
  EXPECT_EQ(SpanBoxDescription("12/01/1997", "", ""), "");
}

TEST(DescribeBoxes, DescribesEachBoxAsWhatItHolds) {
  const BoxWords words = DescribeBoxes(Boxes("12/01/1997", "", "14"));
  EXPECT_EQ(
      words.described,
      Boxes("Monday, December 1, 1997 (week 49, day 335)", "",
            "14 days later; 15 counting both dates (2 weeks; 10 weekdays, 11 counting both)"));
  EXPECT_EQ(words.on_answer_line, words.described);
  // Each date box says its own reason.
  const BoxWords wrong = DescribeBoxes(Boxes("02/30/2026", "13/01/2026", ""));
  EXPECT_EQ(wrong.described[Box::FromDate], "Not a date: February 2026 has 28 days");
  EXPECT_EQ(wrong.described[Box::ToDate], "Not a date: a month is 1 to 12");
  // All three filled and a Span that does not join the dates: the answer line says what
  // Enter will put in the Span.
  const BoxWords over = DescribeBoxes(Boxes("12/01/1997", "12/02/1997", "14"));
  EXPECT_EQ(over.described[Box::Span],
            "14 days later; 15 counting both dates (2 weeks; 10 weekdays, 11 counting both)");
  EXPECT_EQ(over.on_answer_line[Box::Span],
            "Enter will put 1, the days between the dates, in the Span. For the date 14 days after "
            "the From Date, empty the To Date first.");
}

// The number said is the one that Calculate writes, whatever the dates' times and signs.
TEST(DescribeBoxes, SaysTheNumberThatCalculateWillWrite) {
  for (const PerBox<std::string>& texts :
       {Boxes("01/31/2024", "03/01/2024", "1"), Boxes("03/01/2024", "01/31/2024", "1 month"),
        Boxes("12/31/9999", "01/01/0100", "0"), Boxes("12/14/2026", "12/15/2026", "2.5")}) {
    const BoxWords before = DescribeBoxes(texts);
    testing_support::FakeCalculateWindow window(texts[Box::FromDate], texts[Box::ToDate],
                                                texts[Box::Span]);
    Calculate(window);
    const std::string put = "Enter will put " + window.boxes[Box::Span] + ", ";
    EXPECT_EQ(before.on_answer_line[Box::Span].rfind(put, 0), 0u)
        << before.on_answer_line[Box::Span];
  }
}

// The words of the answer line read Calculate's decision: nothing is said to be written where
// Calculate would complain instead, or where it takes a road that writes a date.
TEST(DescribeBoxes, SaysNothingWillBeWrittenWhereCalculateTakesNoSpanRoad) {
  for (const auto& texts :
       {Boxes("12/01/1997", "", "14"), Boxes("", "12/02/1997", "14"),
        Boxes("12/01/1997", "13/45/1997", "14"), Boxes("x", "12/02/1997", "1")}) {
    const BoxWords words = DescribeBoxes(texts);
    EXPECT_EQ(words.on_answer_line[Box::Span], words.described[Box::Span]) << texts[Box::FromDate];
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
