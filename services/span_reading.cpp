// Reading a span in calendar terms: ISO 8601 durations and terms such as "1 year, 2 months".
#include <array>
#include <utility>

#include "calendar_span.h"
#include "decimal_reading.h"
#include "text_scan.h"

namespace tessavel {
namespace {

using text_scan::IsBlank;
using text_scan::IsDigit;
using text_scan::IsLetter;
using text_scan::SameLetters;

enum class Unit { Years, Months, Weeks, Days, Weekdays };

struct UnitName {
  std::string_view name;
  Unit unit;
};

// Every spelling of a unit; the two-word ones ("business day") are read as their first word and
// "day" or "days" after it.
constexpr std::array kUnitNames{
    UnitName{"y", Unit::Years},          UnitName{"yr", Unit::Years},
    UnitName{"yrs", Unit::Years},        UnitName{"year", Unit::Years},
    UnitName{"years", Unit::Years},      UnitName{"m", Unit::Months},
    UnitName{"mo", Unit::Months},        UnitName{"mos", Unit::Months},
    UnitName{"mon", Unit::Months},       UnitName{"mons", Unit::Months},
    UnitName{"month", Unit::Months},     UnitName{"months", Unit::Months},
    UnitName{"w", Unit::Weeks},          UnitName{"wk", Unit::Weeks},
    UnitName{"wks", Unit::Weeks},        UnitName{"week", Unit::Weeks},
    UnitName{"weeks", Unit::Weeks},      UnitName{"d", Unit::Days},
    UnitName{"day", Unit::Days},         UnitName{"days", Unit::Days},
    UnitName{"weekday", Unit::Weekdays}, UnitName{"weekdays", Unit::Weekdays},
    UnitName{"workday", Unit::Weekdays}, UnitName{"workdays", Unit::Weekdays},
};
constexpr std::array<std::string_view, 2> kTwoWordWeekdays{"business", "working"};

// Reads through a text, left to right.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}

  bool AtEnd() const { return text_.empty(); }
  char Peek() const { return text_.empty() ? '\0' : text_.front(); }
  void SkipBlanks() {
    while (!text_.empty() && IsBlank(text_.front())) text_.remove_prefix(1);
  }
  bool Take(char c) {
    if (text_.empty() || text_scan::LowerAscii(text_.front()) != c) return false;
    text_.remove_prefix(1);
    return true;
  }
  // A run of letters.
  std::string_view Word() {
    std::size_t length = 0;
    while (length < text_.size() && IsLetter(text_[length])) ++length;
    const std::string_view word = text_.substr(0, length);
    text_.remove_prefix(length);
    return word;
  }
  // Takes `word` (any case) where it stands as a whole word next.
  bool TakeWord(std::string_view word) {
    if (text_.size() < word.size() || !SameLetters(text_.substr(0, word.size()), word))
      return false;
    if (text_.size() > word.size() && IsLetter(text_[word.size()])) return false;
    text_.remove_prefix(word.size());
    return true;
  }
  // A count: digits, with a decimal fraction where `fraction` allows one. Its digits, or empty.
  std::string_view Count(bool fraction) {
    std::size_t length = 0;
    while (length < text_.size() && IsDigit(text_[length])) ++length;
    if (length == 0) return {};
    if (fraction && length + 1 < text_.size() && text_[length] == '.' &&
        IsDigit(text_[length + 1])) {
      length += 1;
      while (length < text_.size() && IsDigit(text_[length])) ++length;
    }
    const std::string_view digits = text_.substr(0, length);
    text_.remove_prefix(length);
    return digits;
  }

 private:
  std::string_view text_;
};

// The value of a count, which Count has checked to be digits with at most one point in them.
// Whole counts of up to 15 digits, the most common by far, are summed directly: exact in a double.
double CountValue(std::string_view digits) {
  if (digits.size() <= 15 && digits.find('.') == std::string_view::npos) {
    double value = 0;
    for (const char digit : digits) value = value * 10 + (digit - '0');
    return value;
  }
  return decimal_reading::ReadDecimal(digits).value_or(0.0);
}

// Sets the count of `unit`, where it was not set before.
bool SetCount(CalendarSpan& span, Unit unit, double count, std::array<bool, 5>& seen) {
  auto& taken = seen[static_cast<std::size_t>(unit)];
  if (taken) return false;
  taken = true;
  switch (unit) {
    case Unit::Years:
      span.years = count;
      break;
    case Unit::Months:
      span.months = count;
      break;
    case Unit::Weeks:
      span.weeks = count;
      break;
    case Unit::Days:
      span.days = count;
      break;
    case Unit::Weekdays:
      span.weekdays = count;
      span.in_weekdays = true;
      break;
  }
  return true;
}

// P then nY nM nW nD, in that order, at least one.
std::optional<CalendarSpan> ReadIso(Scanner scan, CalendarSpan span) {
  constexpr std::array<std::pair<char, Unit>, 4> kDesignators{
      {{'y', Unit::Years}, {'m', Unit::Months}, {'w', Unit::Weeks}, {'d', Unit::Days}}};
  std::array<bool, 5> seen{};
  std::size_t next = 0;
  bool any = false;
  while (!scan.AtEnd()) {
    // Years and months whole; a fraction is read for weeks and days only.
    const std::string_view digits = scan.Count(true);
    if (digits.empty()) return std::nullopt;
    std::size_t designator = next;
    while (designator < kDesignators.size() && !scan.Take(kDesignators[designator].first))
      ++designator;
    if (designator == kDesignators.size()) return std::nullopt;
    const Unit unit = kDesignators[designator].second;
    const bool whole = unit == Unit::Years || unit == Unit::Months;
    if (whole && digits.find('.') != std::string_view::npos) return std::nullopt;
    SetCount(span, unit, CountValue(digits), seen);
    next = designator + 1;
    any = true;
  }
  if (!any) return std::nullopt;
  return span;
}

// The unit named next, with the blanks before it; none where no unit is named.
std::optional<Unit> ReadUnit(Scanner& scan) {
  scan.SkipBlanks();
  const std::string_view word = scan.Word();
  for (const std::string_view first : kTwoWordWeekdays) {
    if (!SameLetters(word, first)) continue;
    scan.SkipBlanks();
    if (scan.TakeWord("days") || scan.TakeWord("day")) return Unit::Weekdays;
    return std::nullopt;
  }
  for (const UnitName& name : kUnitNames)
    if (SameLetters(word, name.name)) return name.unit;
  return std::nullopt;
}

// Between two terms: blanks, a comma, "and", a comma and "and", or nothing.
void SkipSeparator(Scanner& scan) {
  scan.SkipBlanks();
  if (scan.Take(',')) scan.SkipBlanks();
  if (scan.TakeWord("and")) scan.SkipBlanks();
}

std::optional<CalendarSpan> ReadTerms(Scanner scan, CalendarSpan span) {
  std::array<bool, 5> seen{};
  int terms = 0;
  while (true) {
    // A count: digits, with a point only where the unit allows a fraction (checked below).
    const std::string_view digits = scan.Count(true);
    if (digits.empty()) return std::nullopt;
    const auto unit = ReadUnit(scan);
    if (!unit) return std::nullopt;
    const bool fraction_allowed = *unit == Unit::Weeks || *unit == Unit::Days;
    if (!fraction_allowed && digits.find('.') != std::string_view::npos) return std::nullopt;
    if (!SetCount(span, *unit, CountValue(digits), seen)) return std::nullopt;
    ++terms;
    scan.SkipBlanks();
    if (scan.AtEnd()) break;
    SkipSeparator(scan);
    if (!IsDigit(scan.Peek())) return std::nullopt;
  }
  // Weekdays stand alone.
  if (span.in_weekdays && terms > 1) return std::nullopt;
  return span;
}

}  // namespace

std::optional<CalendarSpan> ReadCalendarSpan(std::string_view text) {
  Scanner scan(text_scan::TrimBlanks(text));
  CalendarSpan span;
  if (scan.Take('-'))
    span.sign = -1;
  else
    scan.Take('+');
  scan.SkipBlanks();
  if (scan.Take('p')) return ReadIso(scan, span);
  return ReadTerms(scan, span);
}

}  // namespace tessavel
