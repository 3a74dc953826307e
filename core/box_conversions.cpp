#include "box_conversions.h"

#include "services/date_reading.h"
#include "services/number_text.h"
#include "services/reading_form.h"
#include "services/text_scan.h"
#include "services/utf8_text.h"

namespace tessavel {

DateBoxParts SplitDateBox(std::string_view box_text, const Settings& settings) {
  const std::string normalised = FormatText(box_text, settings);
  // By the written form's places, in characters: a field at the end is the text's last ones.
  const auto cut = [&](DateField field) {
    if (field.from_end) return Right(normalised, field.count);
    return field.at == 0 ? Left(normalised, field.count)
                         : Mid(normalised, field.at + 1, field.count);
  };
  const DatePlaces places = DatePlacesOf(settings.form.order, 4, 1);
  return {normalised, cut(places.month), cut(places.day), cut(places.year)};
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

std::optional<DateValue> ReadDateBox(std::string_view box_text, const Settings& settings) {
  return BuildDateBox(SplitDateBox(box_text, settings));
}

std::optional<double> ReadSpanBox(std::string_view box_text) {
  return TextToDouble(box_text);
}

std::optional<CalendarSpan> ReadSpanInTerms(std::string_view typed) {
  // Read in its reading form: "３０" as "30". A sentence's comma or full stop after the span is no
  // part of it: "30 days," is 30 days.
  std::string reading;
  const std::string_view box_text = text_scan::WithoutClosingMark(ReadingFormOf(typed, reading));
  if (const auto days = ReadSpanBox(box_text)) {
    CalendarSpan span;
    span.days = *days;
    return span;
  }
  return ReadCalendarSpan(box_text);
}

std::string FormatDateBox(std::optional<DateValue> value, const Settings& settings) {
  return FormatDateValue(value, settings.form);
}

std::string FormatSpan(double days) {
  return NumberToText(days);
}

}  // namespace tessavel
