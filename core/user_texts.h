// Every text that the program says to its user, apart from the window tables' captions: the
// Calculate command's messages and the words beside the boxes. One place, so that the three front
// ends and the core never say the same thing two ways.
#pragma once

#include <cstddef>
#include <string_view>

namespace tessavel::texts {

// The Calculate command's messages. The first three come with the exclamation icon under
// kComplainTitle; the span message has no icon and the application title.
inline constexpr std::string_view kComplainTitle = "You blew it!";
inline constexpr std::string_view kTooManyFieldsMissing = "Too many fields missing!";
inline constexpr std::string_view kFromDateInError = "The From Date is in error";
inline constexpr std::string_view kToDateInError = "The To Date is in error";
inline constexpr std::string_view kSpanInvalid = "The span that you entered is invalid";

// The words beside the boxes. A box that reads as no date or no span says why after the colon
// where that can be said ("Not a date: February 2026 has 28 days"), else what does read.
inline constexpr std::string_view kNotADatePrefix = "Not a date: ";
inline constexpr std::string_view kNotASpanPrefix = "Not a span: ";
// "Not a date: such as 12/25/2026, Dec 25 2026, today, next friday", the first example in the
// user's own order (NotADateWords, date_description.h).
inline constexpr std::string_view kNotADateSuchAs = "Not a date: such as ";
inline constexpr std::string_view kNotADateOtherExamples = ", Dec 25 2026, today, next friday";
inline constexpr std::string_view kNotASpan =
    "Not a span: days, or terms such as 3 months, 2 weeks, 10 weekdays";
// "Beyond 01/01/0100 to 12/31/9999", the dates in the user's order (BeyondRangeWords).
inline constexpr std::string_view kBeyond = "Beyond ";
inline constexpr std::string_view kTo = " to ";
inline constexpr std::string_view kSameDay = "The same day";
inline constexpr std::string_view kLessThanAMinute = "Less than a minute";
inline constexpr std::string_view kLater = " later";
inline constexpr std::string_view kEarlier = " earlier";
// Counts between two dates, again with both dates counted ("11 days later; 12 counting both
// dates (1 week and 4 days; 9 weekdays, 10 counting both)"), and the business days of a region
// with the holidays skipped, the first kHolidaysNamed by name and the rest as a number ("; 19
// business days in the US, 20 counting both, skipping Christmas Day (Friday, December 25, 2026)
// and New Year's Day (Friday, January 1, 2027)"; "..., C (...) and 2 more").
inline constexpr std::string_view kCountingBothDates = " counting both dates";
inline constexpr std::string_view kCountingBoth = " counting both";
inline constexpr std::string_view kNoBusinessDays = "no business days";
inline constexpr std::string_view kIn = " in ";
inline constexpr std::string_view kSkipping = ", skipping ";
inline constexpr std::string_view kObserved = "observed ";
inline constexpr std::string_view kMore = " more";
inline constexpr std::size_t kHolidaysNamed = 3;
inline constexpr std::string_view kHolidaysNotKnownBefore = "; holidays not known before ";
// All three boxes filled, with a Span that does not join the dates: what Enter will do, and how
// to ask for the date instead; once Enter has done it, how to get the Span back.
//   "Enter will put 11, the days between the dates, in the Span. For the date 90 days after the
//    From Date, empty the To Date first."
//   "Ctrl+Z in the Span brings back your 90 days, which Enter replaced." (and once it has,
//    what Enter would do is said again)
inline constexpr std::string_view kEnterWillPut = "Enter will put ";
inline constexpr std::string_view kDaysBetweenInTheSpan =
    ", the days between the dates, in the Span.";
inline constexpr std::string_view kForTheDate = "For the date ";
inline constexpr std::string_view kAfterTheFromDate = " after the From Date";
inline constexpr std::string_view kBeforeTheFromDate = " before the From Date";
inline constexpr std::string_view kEmptyTheToDateFirst = ", empty the To Date first";
inline constexpr std::string_view kCtrlZBringsBack = "Ctrl+Z in the Span brings back your ";
inline constexpr std::string_view kWhichEnterReplaced = ", which Enter replaced.";
// All three boxes filled and a date in error: the Span emptied before the message.
//   "Ctrl+Z in the Span brings back your 90 days, which Enter took out."
inline constexpr std::string_view kWhichEnterTookOut = ", which Enter took out.";

// The context menu of a line of text that can be selected, where the platform gives none (Qt's
// labels); "&" marks the key that chooses the item.
inline constexpr std::string_view kCopy = "&Copy";
inline constexpr std::string_view kSelectAll = "Select &All";

// What the program is, in a line: the web page's description and its manifest's.
inline constexpr std::string_view kDescription =
    "Days between two dates, or the date a number of days away";
// The web page, where a tab that the page did not open cannot be closed by Exit.
inline constexpr std::string_view kEnded = "Tessavel has ended. Close this tab, or start again.";
inline constexpr std::string_view kStartAgain = "Start again";
// The About window's picture, to a screen reader.
inline constexpr std::string_view kFaceDescription = "Smiling face";

}  // namespace tessavel::texts
