#include "box_conversions.h"

#include "services/text_scan.h"

namespace tessavel {

DateBoxParts SplitDateBox(std::string_view box_text) {
  const std::string normalised = FormatText(box_text);
  switch (UserDateForm().order) {
    case DateOrder::MonthFirst:
      break;
    case DateOrder::DayFirst:
      return {normalised, Mid(normalised, 4, 2), Left(normalised, 2), Right(normalised, 4)};
    case DateOrder::YearFirst:
      return {normalised, Mid(normalised, 6, 2), Right(normalised, 2), Left(normalised, 4)};
  }
  return {normalised, Left(normalised, 2), Mid(normalised, 4, 2), Right(normalised, 4)};
}

std::optional<DateValue> BuildDateBox(const DateBoxParts& parts) {
  // The year is four digits: a text cut by position whose last four characters hold a blank or
  // a sign ("12x25x 202") has a year of fewer digits, a typo rather than a year far off.
  if (parts.year.size() != 4 || !text_scan::AllDigits(parts.year)) return std::nullopt;
  const auto month = TextToInteger(parts.month);
  const auto day = TextToInteger(parts.day);
  const auto year = TextToInteger(parts.year);
  if (!month || !day || !year) return std::nullopt;
  return BuildDate(*year, *month, *day);
}

std::optional<DateValue> ReadDateBox(std::string_view box_text) {
  return BuildDateBox(SplitDateBox(box_text));
}

std::optional<double> ReadSpanBox(std::string_view box_text) {
  return TextToDouble(box_text);
}

std::optional<CalendarSpan> ReadSpanInTerms(std::string_view box_text) {
  // A sentence's comma or full stop after the span is no part of it: "30 days," is 30 days.
  box_text = text_scan::WithoutClosingMark(box_text);
  if (const auto days = ReadSpanBox(box_text)) {
    CalendarSpan span;
    span.days = *days;
    return span;
  }
  return ReadCalendarSpan(box_text);
}

std::string FormatDateBox(std::optional<DateValue> value) {
  return FormatDateValue(value);
}

std::string FormatSpan(double days) {
  return NumberToText(days);
}

}  // namespace tessavel
