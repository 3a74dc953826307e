// What each box of the main window tells beside it (its tooltip, its accessible description)
// and on the answer line below the buttons: the words of date_description.h, chosen by what the
// box holds, with the empty box told as nothing.
#pragma once

#include <string>
#include <string_view>

#include "box_readings.h"
#include "boxes.h"
#include "calculate.h"
#include "services/catalogue.h"

namespace tessavel {

// A date box tells the date that Calculate reads from its text, in words with the weekday and the
// week, or "Not a date: " and why, or forms that do read. An empty box is no mistake, only a box
// to be filled in: it tells nothing (the empty text). The Span box tells the Span in calendar
// terms (DescribeSpanBox), or "Not a span: ...". An empty Span box without two dates to compute
// it from tells nothing. The examples are the tests' (tests/box_words_test.cpp):
//   "12/01/1997"       -> "Monday, December 1, 1997 (week 49, day 335)"
//   "02/30/1997"       -> "Not a date: February 1997 has 28 days"
//   " "                -> "Not a date: such as 12/25/2026, Dec 25 2026, today, next friday"
//   from "12/01/1997", span "14" -> "14 days later; 15 counting both dates (2 weeks; 10
//                                    weekdays, 11 counting both)"
//
// What every box tells, from the texts the boxes hold now: `described`, each box's own words (its
// tooltip and accessible description), as what it holds (kBoxTable) describes it, a span against
// the From Date and the To Date; and `on_answer_line`, what the answer line tells of it, the same
// but for a Span that Calculate would overwrite (SpanOverwritten, from Calculate's decision), where
// it says what Enter will put there instead (DescribeSpanOverwrite): the boxes beside it keep
// telling what they hold. Each box is read once, for the words and the decision alike.
struct BoxWords {
  PerBox<std::string> described;
  PerBox<std::string> on_answer_line;
};
BoxWords DescribeBoxes(const BoxReadings& boxes, const CalculateDecision& decision);

// The answer line: what the boxes tell, each after the name the table says it as, one line of
// the answer for each row of the table's answer_line_row, the boxes of a line apart by "; ". A
// box that tells nothing is left out, and with nothing to tell the line is empty (in English):
//   "From: Monday, December 1, 1997; To: Wednesday, December 31, 1997
//    Span: 30 days later"
std::string AnswerLine(const PerBox<std::string>& on_answer_line, const Catalogue& words);

}  // namespace tessavel
