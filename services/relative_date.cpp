// Reading a date said from today.
#include "relative_date.h"

#include <array>
#include <initializer_list>
#include <string>

#include "calendar_span.h"
#include "date_line.h"
#include "text_scan.h"

namespace tessavel {
namespace {

using text_scan::IsBlank;
using text_scan::LeadingWord;
using text_scan::SameLetters;
using text_scan::TrimBlanks;

// The text before its last word when that word is `word` (any case) apart by a blank; none
// otherwise. "3 months ago", "ago" -> "3 months".
std::optional<std::string_view> BeforeLastWord(std::string_view text, std::string_view word) {
  if (text.size() <= word.size() || !SameLetters(text.substr(text.size() - word.size()), word))
    return std::nullopt;
  const std::string_view before = text.substr(0, text.size() - word.size());
  if (!IsBlank(before.back())) return std::nullopt;
  return TrimBlanks(before);
}

FormReading NoDate() {
  return FormReading::NoDate();
}

// Whether `text` is `words`, in any case, each apart from the next by blanks.
bool SameWords(std::string_view text, std::initializer_list<std::string_view> words) {
  for (const std::string_view word : words) {
    text = TrimBlanks(text);
    const std::string_view leading = LeadingWord(text);
    if (!SameLetters(leading, word)) return false;
    text.remove_prefix(leading.size());
    if (!text.empty() && !IsBlank(text.front())) return false;
  }
  return TrimBlanks(text).empty();
}

// Today with `span_text` added (+1) or subtracted (-1): a span in calendar terms without a sign,
// its count in digits or a word ("3 weeks", "a week", "two weeks"); anything else says no date.
FormReading SpanFromToday(std::string_view span_text, int direction, const Settings& settings) {
  span_text = TrimBlanks(span_text);
  if (span_text.empty() || span_text.front() == '+' || span_text.front() == '-') return NoDate();
  const auto span = ReadCalendarSpan(span_text);
  if (!span) return NoDate();
  return FormReading::Of(MoveBySpan(settings.today, *span, direction, settings.region));
}

// Today with whole days added: the sum of day numbers, where it stays in the range. A whole day's
// serial is its day number, and the date that the words name has no time of day.
FormReading DaysFromToday(int days, const Settings& settings) {
  const double day = date_line::DayNumber(settings.today) + days;
  if (!date_line::InRange(day)) return NoDate();
  return FormReading::Of(DateValue{day});
}

enum class Which { This, Next, Last };

// That weekday: this one, on or after today; the next one after today; the last one before
// today.
FormReading OnWeekday(Which which, std::chrono::weekday weekday, const Settings& settings) {
  using std::chrono::days;
  const std::chrono::weekday from = date_line::WeekdayOf(settings.today.serial);
  switch (which) {
    case Which::This:
      return DaysFromToday(static_cast<int>((weekday - from).count()), settings);
    case Which::Next:
      return DaysFromToday(static_cast<int>((weekday - (from + days{1})).count()) + 1, settings);
    case Which::Last:
      break;
  }
  return DaysFromToday(-static_cast<int>(((from - days{1}) - weekday).count()) - 1, settings);
}

// "this", "next" or "last" and the word after it: a weekday, or (but after "this") a week, a
// month or a year.
FormReading WhichWord(Which which, std::string_view word, const Settings& settings) {
  if (const auto weekday = WeekdayNamed(word)) return OnWeekday(which, *weekday, settings);
  if (which == Which::This) return NoDate();
  CalendarSpan one;
  if (SameLetters(word, "week"))
    one.weeks = 1;
  else if (SameLetters(word, "month"))
    one.months = 1;
  else if (SameLetters(word, "year"))
    one.years = 1;
  else
    return NoDate();
  return FormReading::Of(
      MoveBySpan(settings.today, one, which == Which::Next ? +1 : -1, settings.region));
}

}  // namespace

std::optional<std::chrono::weekday> WeekdayNamed(std::string_view word) {
  const auto day =
      date_line::NamedIn<date_line::kWeekdayNames, date_line::kWeekdayAbbreviations>(word);
  if (!day) return std::nullopt;
  return std::chrono::weekday{static_cast<unsigned>(*day)};
}

FormReading ReadFromToday(std::string_view text, const Settings& settings) {
  text = TrimBlanks(text);
  if (text.empty()) return FormReading::OtherForm();
  if (SameLetters(text, "ago")) return NoDate();
  if (const auto span = BeforeLastWord(text, "ago")) return SpanFromToday(*span, -1, settings);
  for (const std::string_view now : {"today", "now"}) {
    if (const auto before = BeforeLastWord(text, now)) {
      if (const auto span = BeforeLastWord(*before, "from"))
        return SpanFromToday(*span, +1, settings);
    }
  }
  // The day after tomorrow, the day before yesterday: the words apart by blanks.
  if (SameWords(text, {"the", "day", "after", "tomorrow"})) return DaysFromToday(2, settings);
  if (SameWords(text, {"the", "day", "before", "yesterday"})) return DaysFromToday(-2, settings);

  const std::string_view word = LeadingWord(text);
  const std::string_view rest = text.substr(word.size());
  const std::string_view after = TrimBlanks(rest);
  if (SameLetters(word, "now")) return after.empty() ? FormReading::Of(settings.today) : NoDate();
  if (SameLetters(word, "today")) {
    if (after.empty()) return FormReading::Of(settings.today);
    if (after.front() == '+') return SpanFromToday(after.substr(1), +1, settings);
    if (after.front() == '-') return SpanFromToday(after.substr(1), -1, settings);
    return NoDate();
  }
  if (SameLetters(word, "tomorrow")) return after.empty() ? DaysFromToday(1, settings) : NoDate();
  if (SameLetters(word, "yesterday")) return after.empty() ? DaysFromToday(-1, settings) : NoDate();
  // "in" and its span stand apart: "in3 weeks" is no date.
  if (SameLetters(word, "in"))
    return !rest.empty() && IsBlank(rest.front()) ? SpanFromToday(rest, +1, settings) : NoDate();
  const std::optional<Which> which = SameLetters(word, "this")   ? std::optional(Which::This)
                                     : SameLetters(word, "next") ? std::optional(Which::Next)
                                     : SameLetters(word, "last") ? std::optional(Which::Last)
                                                                 : std::nullopt;
  if (which) {
    // One word more, apart by blanks.
    if (rest.empty() || !IsBlank(rest.front()) || LeadingWord(after).size() != after.size())
      return NoDate();
    return WhichWord(*which, after, settings);
  }
  // A weekday alone; a weekday's name before a date is the date's own weekday, read elsewhere.
  if (after.empty())
    if (const auto weekday = WeekdayNamed(word)) return OnWeekday(Which::This, *weekday, settings);
  return FormReading::OtherForm();
}

}  // namespace tessavel
