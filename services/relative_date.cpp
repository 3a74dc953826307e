// Reading a date said from today.
#include "relative_date.h"

#include <chrono>

#include "calendar_span.h"
#include "date_line.h"
#include "local_time.h"
#include "text_scan.h"

namespace tessavel {
namespace {

using text_scan::IsBlank;
using text_scan::IsLetter;
using text_scan::SameLetters;
using text_scan::TrimBlanks;

// The run of letters that the text begins with.
std::string_view LeadingWord(std::string_view text) {
  std::size_t length = 0;
  while (length < text.size() && IsLetter(text[length])) ++length;
  return text.substr(0, length);
}

// The text before its last word when that word is `word` (any case) apart by a blank; none
// otherwise. "3 months ago", "ago" -> "3 months".
std::optional<std::string_view> BeforeLastWord(std::string_view text, std::string_view word) {
  if (text.size() <= word.size() || !SameLetters(text.substr(text.size() - word.size()), word))
    return std::nullopt;
  const std::string_view before = text.substr(0, text.size() - word.size());
  if (!IsBlank(before.back())) return std::nullopt;
  return TrimBlanks(before);
}

int DayOfWeek(DateValue day) {
  const auto date = date_line::CivilDateOf(day);
  return static_cast<int>(std::chrono::weekday{std::chrono::sys_days{*date}}.c_encoding());
}

SaidFromToday Said(std::optional<DateValue> date) {
  return SaidFromToday{true, date};
}

SaidFromToday NoDate() {
  return SaidFromToday{true, std::nullopt};
}

// `span_text` laid from today, forwards (+1) or back (-1): a span in calendar terms without a
// sign; anything else says no date.
SaidFromToday Laid(std::string_view span_text, int direction, Today& today) {
  span_text = TrimBlanks(span_text);
  if (span_text.empty() || span_text.front() == '+' || span_text.front() == '-') return NoDate();
  const auto span = ReadCalendarSpan(span_text);
  if (!span) return NoDate();
  return Said(MoveBySpan(today.Get(), *span, direction));
}

SaidFromToday Moved(double days, Today& today) {
  return Said(AddDays(today.Get(), days));
}

// "this", "next" or "last" and the word after it.
SaidFromToday ThisNextOrLast(std::string_view which, std::string_view word, Today& today) {
  const int direction = SameLetters(which, "last") ? -1 : +1;
  if (const auto weekday = WeekdayNamed(word)) {
    const int from = DayOfWeek(today.Get());
    if (SameLetters(which, "this")) return Moved((*weekday - from + 7) % 7, today);
    // Next: 1 to 7 days on; last: 1 to 7 days back.
    const int away = direction > 0 ? (*weekday - from + 6) % 7 + 1 : (from - *weekday + 6) % 7 + 1;
    return Moved(direction * away, today);
  }
  if (SameLetters(which, "this")) return NoDate();
  CalendarSpan one;
  if (SameLetters(word, "week"))
    one.weeks = 1;
  else if (SameLetters(word, "month"))
    one.months = 1;
  else if (SameLetters(word, "year"))
    one.years = 1;
  else
    return NoDate();
  return Said(MoveBySpan(today.Get(), one, direction));
}

}  // namespace

DateValue Today::Get() {
  if (!date_) date_ = WholeDays(PresentMoment());
  return *date_;
}

std::optional<int> WeekdayNamed(std::string_view word) {
  if (word.size() < 3) return std::nullopt;
  for (std::size_t day = 0; day < date_line::kWeekdayNames.size(); ++day) {
    const std::string_view name = date_line::kWeekdayNames[day];
    if (word.size() != 3 && word.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < word.size() && same; ++i)
      same = text_scan::LowerAscii(word[i]) == text_scan::LowerAscii(name[i]);
    if (same) return static_cast<int>(day);
  }
  return std::nullopt;
}

SaidFromToday ReadFromToday(std::string_view text, Today& today) {
  text = TrimBlanks(text);
  if (text.empty()) return {};
  if (SameLetters(text, "ago")) return NoDate();
  if (const auto span = BeforeLastWord(text, "ago")) return Laid(*span, -1, today);
  if (const auto before = BeforeLastWord(text, "today")) {
    if (const auto span = BeforeLastWord(*before, "from")) return Laid(*span, +1, today);
  }

  const std::string_view word = LeadingWord(text);
  const std::string_view rest = text.substr(word.size());
  const std::string_view after = TrimBlanks(rest);
  if (SameLetters(word, "today")) {
    if (after.empty()) return Said(today.Get());
    if (after.front() == '+') return Laid(after.substr(1), +1, today);
    if (after.front() == '-') return Laid(after.substr(1), -1, today);
    return NoDate();
  }
  if (SameLetters(word, "tomorrow")) return after.empty() ? Moved(1, today) : NoDate();
  if (SameLetters(word, "yesterday")) return after.empty() ? Moved(-1, today) : NoDate();
  if (SameLetters(word, "in")) return Laid(rest, +1, today);
  if (SameLetters(word, "this") || SameLetters(word, "next") || SameLetters(word, "last")) {
    // One word more, apart by blanks.
    if (rest.empty() || !IsBlank(rest.front()) || LeadingWord(after).size() != after.size())
      return NoDate();
    return ThisNextOrLast(word, after, today);
  }
  // A weekday alone; a weekday's name before a date is the date's own weekday, read elsewhere.
  if (WeekdayNamed(word) && after.empty()) return ThisNextOrLast("this", word, today);
  return {};
}

}  // namespace tessavel
