// The boxes read, decided and told from their texts, and the services given texts, for tests. The
// program reads the three boxes once, as BoxReadings, with the user's settings
// (services/settings.h); a test names the texts, and the settings where they matter: by default
// the program's own (month first, no region), with today the clock's (pinned with PinnedClock)
// or the day given.
//   DateBoxDescription("12/01/1997")              "Monday, December 1, 1997 (week 49, day 335)"
//   SpanBoxDescription("12/01/1997", "", "14", SettingsOn(2026, 12, 14, kDayFirst,
//   Region::Germany))
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/box_conversions.h"
#include "core/box_words.h"
#include "core/calculate.h"
#include "core/date_description.h"
#include "services/calendar_span.h"
#include "services/catalogue.h"
#include "services/date_reading.h"
#include "services/date_value.h"
#include "services/local_time.h"
#include "services/refusal_reasons.h"
#include "services/settings.h"

namespace tessavel {
namespace testing_support {

inline Settings SettingsWith(DateValue today, DateForm form = {},
                             std::optional<Region> region = std::nullopt) {
  Settings settings;
  settings.form = form;
  settings.region = region;
  settings.today = today;
  return settings;
}
// The settings on the day of year, month and day.
inline Settings SettingsOn(int year, int month, int day, DateForm form = {},
                           std::optional<Region> region = std::nullopt) {
  return SettingsWith(*BuildDate(static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
                                 static_cast<std::int16_t>(day)),
                      form, region);
}
// The settings today, as the clock has it.
inline Settings SettingsToday(DateForm form = {}, std::optional<Region> region = std::nullopt) {
  return SettingsWith(PresentDay(), form, region);
}

inline PerBox<std::string> Texts(std::string from, std::string to, std::string span) {
  PerBox<std::string> texts;
  texts[Box::FromDate] = std::move(from);
  texts[Box::ToDate] = std::move(to);
  texts[Box::Span] = std::move(span);
  return texts;
}

}  // namespace testing_support

// What every box tells of `texts`, the boxes read and the decision made here.
inline BoxWords DescribeBoxes(const PerBox<std::string>& texts,
                              const Settings& settings = testing_support::SettingsToday()) {
  const BoxReadings boxes(texts, settings);
  return DescribeBoxes(boxes, Decide(boxes));
}
// A date box's words, as the From Date.
inline std::string DateBoxDescription(std::string_view text,
                                      const Settings& settings = testing_support::SettingsToday()) {
  return DescribeBoxes(testing_support::Texts(std::string(text), {}, {}), settings)
      .described[Box::FromDate];
}
// The Span box's words, with the two dates' texts.
inline std::string SpanBoxDescription(std::string_view from, std::string_view to,
                                      std::string_view span,
                                      const Settings& settings = testing_support::SettingsToday()) {
  return DescribeBoxes(
             testing_support::Texts(std::string(from), std::string(to), std::string(span)),
             settings)
      .described[Box::Span];
}
// The Span in calendar terms (DescribeSpanBox) of the three texts.
inline std::optional<std::string> DescribeSpanBox(
    std::string_view from, std::string_view to, std::string_view span,
    const Settings& settings = testing_support::SettingsToday()) {
  return DescribeSpanBox(BoxReadings(
      testing_support::Texts(std::string(from), std::string(to), std::string(span)), settings));
}
// The date that a date box holds, in words; none where it holds none.
inline std::optional<std::string> DescribeDateBox(
    std::string_view text, const Settings& settings = testing_support::SettingsToday()) {
  const auto date = ReadDateBox(text, settings);
  if (!date) return std::nullopt;
  return DateInWords(*date, CatalogueOf(settings.language));
}
inline std::optional<DateValue> ReadDateBox(std::string_view text) {
  return ReadDateBox(text, testing_support::SettingsToday());
}
inline DateBoxParts SplitDateBox(std::string_view text) {
  return SplitDateBox(text, testing_support::SettingsToday());
}
inline std::string FormatDateBox(std::optional<DateValue> value) {
  return FormatDateBox(value, Settings{});
}
inline CalculateDecision Calculate(CalculateWindow& window) {
  return Calculate(window, testing_support::SettingsToday());
}

// The answer line in English.
inline std::string AnswerLine(const PerBox<std::string>& on_answer_line) {
  return AnswerLine(on_answer_line, CatalogueOf(Language::English));
}

// The services with the program's own form and words, no region and a given today.
inline std::string DateInWords(DateValue value) {
  return DateInWords(value, CatalogueOf(Language::English));
}
inline std::string FormatText(std::string_view text, DateValue today) {
  return FormatText(text, testing_support::SettingsWith(today));
}
inline std::string FormatText(std::string_view text) {
  return FormatText(text, testing_support::SettingsToday());
}
inline std::string FormatDateValue(std::optional<DateValue> value) {
  return FormatDateValue(value, DateForm{});
}
inline std::optional<DateValue> MoveBySpan(DateValue value, const CalendarSpan& span,
                                           int direction) {
  return MoveBySpan(value, span, direction, std::nullopt);
}
inline std::string WhyNotADate(std::string_view text, DateValue today) {
  return WhyNotADate(text, testing_support::SettingsWith(today));
}
inline std::string WhyNotASpan(std::string_view text) {
  return WhyNotASpan(text, Settings{});
}

}  // namespace tessavel
