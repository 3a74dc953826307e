// What the boxes hold, in words, for the windows to show beside them (a tooltip, an accessible
// description). The texts are read with the conversions that the Calculate command uses, so the
// words never disagree with what Calculate computes. Nothing is changed and nothing calculated.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "box_readings.h"

namespace tessavel {

struct CalculateDecision;

// What a date box that holds no date tells where nothing more can be said, and a span that leaves
// the calendar, the dates in numbers in the user's order (services/date_order.h):
//   "Not a date: such as 12/25/2026, Dec 25 2026, today, next friday"   (day first: 25/12/2026)
//   "Beyond 01/01/0100 to 12/31/9999"                                    (year first: 0100-01-01)
std::string NotADateWords(const Settings& settings);
std::string BeyondRangeWords(const Settings& settings);

// The Span in calendar terms: years, months, days, hours and minutes, then the same in weeks.
//   Which span: the Span box's number (ReadSpanBox) when it holds one; when the Span box is
//   empty and both dates read, the days between them (what Calculate would write). Otherwise
//   (not a number, empty without two dates) none.
//   Which calendar: the span is laid from the From Date when that box reads as a date, else
//   back from the To Date when that box does, else on none (weeks and days only). With both
//   dates and a span of months, years or weekdays that does not reach the To Date from the From
//   Date, but reaches the From Date laid back from the To Date (as the From Date road lays it),
//   it is told as laid back: the days between the two dates.
//     From 02/29/2024, To 03/31/2024, "1 month" -> "31 days later; 32 counting both dates (4
//                                       weeks and 3 days; 21 weekdays, 22 counting both)"
//   The rule: the span is rounded to the nearest minute (a half minute away from zero); its
//   whole days lead from the date counted from to another day, and between the earlier and the
//   later of the two the calendar is counted as PeriodBetween counts it (months only where the
//   same day of the month is reached). The hours and minutes left follow the days. A negative
//   span is counted the same way and said as "earlier". With 7 whole days or more the same span
//   follows in weeks, in brackets.
//   With a date to count from, the days are told again with both dates counted, and the weekdays
//   (Monday to Friday) between the two days follow, with both counted too (and the business days
//   where a holiday of the user's region falls between, or the Span is in business days). The
//   examples are rows of the table of tests/date_description_test.cpp,
//   SaysTheSpanInCalendarTermsWithItsWeekdays:
//   From 12/01/1997, 397   -> "1 year, 1 month and 1 day later; 398 days counting both dates (56
//                             weeks and 5 days; 284 weekdays, 285 counting both)"
//   From 03/01/2024, -30   -> "1 month and 1 day earlier; 31 days counting both dates (4 weeks
//                             and 2 days; 22 weekdays, 23 counting both)"
//   From 01/31/2024, 29    -> "29 days later; 30 counting both dates (4 weeks and 1 day; 21
//                             weekdays, 22 counting both)"
//   From 12/01/1997, 1.75  -> "1 day and 18 hours later; 2 days counting both dates (1 weekday, 2
//                             counting both)"
//   To 01/01/1998, 31      -> "1 month later; 32 days counting both dates (4 weeks and 3 days; 23
//                             weekdays, 24 counting both)"
//   no date, 30            -> "30 days later (4 weeks and 2 days)"
//   0                      -> "The same day"
//   0.0001                 -> "Less than a minute later"
//   From 12/31/9999, 1     -> "Beyond 01/01/0100 to 12/31/9999"
//   "Beyond" also when Calculate would find the result beyond the range, and, with no date to
//   count from, for a span longer than the range itself.
std::optional<std::string> DescribeSpanBox(const BoxReadings& boxes);

// Whether Calculate, as decided, throws away a Span that the user gave: all three boxes filled,
// and the Span does not join the two dates (laid from the From Date it does not reach the To
// Date, nor laid back from the To Date the From Date) or is no span at all. The Span road then
// writes the days between the dates in its place.
bool SpanOverwritten(const BoxReadings& boxes, const CalculateDecision& decision);

// Where the Span is overwritten, what Enter will do, with the numbers, and how to ask for the
// date that the Span gives instead; none elsewhere.
//   12/14/2026, 12/25/2026, "90"       -> "Enter will put 11, the days between the dates, in the
//     Span. For the date 90 days after the From Date, empty the To Date first."
//   12/14/2026, 12/25/2026, "-2 weeks" -> "... For the date 2 weeks before the From Date, ..."
//   12/14/2026, 12/25/2026, "1.5 months" (no span) -> "Enter will put 11, ... in the Span."
std::optional<std::string> DescribeSpanOverwrite(const BoxReadings& boxes,
                                                 const CalculateDecision& decision);

// Once Enter has overwritten the Span that the user typed (`span_text`), how to get it back:
//   "90"  -> "Ctrl+Z in the Span brings back your 90 days, which Enter replaced."
//   "1.5 months" -> "Ctrl+Z in the Span brings back your “1.5 months”, which Enter
//             replaced."
std::string DescribeSpanReplaced(std::string_view span_text, const Settings& settings);
// Once Enter has emptied the Span that the user typed before a message (all three boxes filled,
// and a date in error), how to get it back:
//   "90"  -> "Ctrl+Z in the Span brings back your 90 days, which Enter took out."
std::string DescribeSpanEmptied(std::string_view span_text, const Settings& settings);

}  // namespace tessavel
