#include "box_conversions.h"

namespace tessavel {

DateBoxParts SplitDateBox(std::string_view box_text) {
  // Each part is made where it is kept: a short text moved just after it was written is read
  // back in wider pieces than it was written in, which stalls the processor on every part.
  const std::string normalised = FormatText(box_text);
  return {normalised, Left(normalised, 2), Mid(normalised, 4, 2), Right(normalised, 4)};
}

std::optional<DateValue> BuildDateBox(const DateBoxParts& parts) {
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
  // The span is written where it is returned, and the number is taken from the number reader
  // itself, not through ReadSpanBox (which returns the same): g++ copies a value returned
  // through a wrapper, or a span built elsewhere, in wide pieces read back before their narrow
  // writes have landed, and that stall cost more than the rest of reading "30".
  std::optional<CalendarSpan> span;
  if (const auto days = TextToDouble(box_text)) {
    span.emplace().days = *days;
  } else {
    span = ReadCalendarSpan(box_text);
  }
  return span;
}

std::string FormatDateBox(std::optional<DateValue> value) {
  return FormatDateValue(value);
}

std::string FormatSpan(double days) {
  return NumberToText(days);
}

}  // namespace tessavel
