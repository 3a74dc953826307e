// The four conversions between the texts of the main window's boxes and the values that the
// Calculate command computes with. No state, no window: a text or a value in, a value or a
// text out, or std::nullopt when the input is not acceptable.
//
// The texts are read, and dates written, with the user's settings (services/settings.h): the
// form of dates in numbers, today, the region of business days.
// ReadDateBox, in two halves that the Calculate command runs as separate steps:
//   SplitDateBox     normalises the text (a text that reads as a date becomes the date written
//                    in the user's form, services/date_order.h; any other stays as typed) and
//                    cuts it by position in that form (DatePlacesOf): month first, month =
//                    characters 1-2, day = characters 4-5, year = the last four; day first, the day
//                    and the month the other way round; year first, year = the first four, month =
//                    characters 6-7, day = the last two. The separators are never looked at. Never
//                    fails; a short text gives short or empty parts.
//   BuildDateBox     reads each part as a 16-bit integer and builds the date from them.
//                    Fails on a part that is no number or beyond the 16-bit range, on a year
//                    that is not four digits, and on a date that the calendar refuses
//                    (02/30/1997, 13/01/1997).
//   "12/1/97" -> "12" "01" "1997" -> 12/01/1997;  "ab/01/1997" -> "ab" ... -> fails (month
//   first; day first "25/12/97" -> "12" "25" "1997").
// ReadSpanBox    the Span text as a number of days, sign and fraction included ("30", "-7",
//                "0.5", " 1,000 "); fails when the text is not a number.
// ReadSpanInTerms  the Span text as a span: a number of days as ReadSpanBox reads it, else a span
//                in calendar terms ("6 months", "P1Y2M", "10 weekdays", "2 weeks": see
//                services/calendar_span.h); fails when it is neither. A number is days alone:
//                "-7" is 7 days with the sign -1... as CalendarSpan{days = -7}.
// FormatDateBox  the date of a value in the user's form, "mm/dd/yyyy" month first (a time of
//                day is dropped); a date that was never set gives the empty text.
// FormatSpan     the plain number: 30, -7, 0.5, 0.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/calendar_span.h"
#include "services/date_value.h"
#include "services/settings.h"

namespace tessavel {

struct DateBoxParts {
  std::string normalised;
  std::string month;
  std::string day;
  std::string year;
};

DateBoxParts SplitDateBox(std::string_view box_text, const Settings& settings);
std::optional<DateValue> BuildDateBox(const DateBoxParts& parts);
// Both halves in one call.
std::optional<DateValue> ReadDateBox(std::string_view box_text, const Settings& settings);

std::optional<double> ReadSpanBox(std::string_view box_text);
std::optional<CalendarSpan> ReadSpanInTerms(std::string_view box_text);
std::string FormatDateBox(std::optional<DateValue> value, const Settings& settings);
std::string FormatSpan(double days);

}  // namespace tessavel
