// Reading a span in calendar terms: ISO 8601 durations and terms such as "1 year, 2 months".
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <utility>

#include "calendar_span.h"
#include "decimal_reading.h"
#include "public_holidays.h"
#include "text_scan.h"

namespace tessavel {
namespace {

using text_scan::IsBlank;
using text_scan::IsDigit;
using text_scan::IsLetter;
using text_scan::SameLetters;

enum class Unit { Years, Months, Weeks, Days, Weekdays, BusinessDays };
constexpr std::size_t kUnits = 6;

// Every spelling of a unit, in small letters. "business day" and "working day" are read as their
// first word, then "day" or "days" (see ReadUnit); a workday is a working day.
struct UnitSpelling {
  std::string_view spelling;
  Unit unit;
};
constexpr UnitSpelling kUnitSpellings[] = {
    {"y", Unit::Years},
    {"yr", Unit::Years},
    {"yrs", Unit::Years},
    {"year", Unit::Years},
    {"years", Unit::Years},
    {"m", Unit::Months},
    {"mo", Unit::Months},
    {"mos", Unit::Months},
    {"mon", Unit::Months},
    {"mons", Unit::Months},
    {"month", Unit::Months},
    {"months", Unit::Months},
    {"w", Unit::Weeks},
    {"wk", Unit::Weeks},
    {"wks", Unit::Weeks},
    {"week", Unit::Weeks},
    {"weeks", Unit::Weeks},
    {"weekday", Unit::Weekdays},
    {"weekdays", Unit::Weekdays},
    {"workday", Unit::BusinessDays},
    {"workdays", Unit::BusinessDays},
    {"d", Unit::Days},
    {"day", Unit::Days},
    {"days", Unit::Days},
};

// The unit that a word (any case, any length) spells; none for any other word. Only the
// spellings that begin with the word's first letter are compared.
std::optional<Unit> UnitNamed(std::string_view word) {
  if (word.empty()) return std::nullopt;
  const char first = text_scan::LowerAscii(word.front());
  for (const UnitSpelling& unit : kUnitSpellings)
    if (unit.spelling.front() == first && SameLetters(word, unit.spelling)) return unit.unit;
  return std::nullopt;
}
bool NamesBusinessDays(std::string_view word) {
  return SameLetters(word, "business") || SameLetters(word, "working");
}

// A count said in words, as people say a span: "a" and "an" are one, and one to twelve ("two
// weeks"); none for any other word.
std::optional<int> CountNamed(std::string_view word) {
  constexpr std::string_view kNumbers[] = {"zero", "one",    "two",   "three", "four",
                                           "five", "six",    "seven", "eight", "nine",
                                           "ten",  "eleven", "twelve"};
  if (SameLetters(word, "a") || SameLetters(word, "an")) return 1;
  for (std::size_t number = 1; number < std::size(kNumbers); ++number)
    if (SameLetters(word, kNumbers[number])) return static_cast<int>(number);
  return std::nullopt;
}

// A count as typed: its digits, and whether a decimal point is among them.
struct Count {
  std::string_view digits;
  bool fraction = false;
};

// Reads through a text, left to right. It keeps where it is as two pointers, so that each loop
// over the characters runs on a local pointer and writes back once.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

  bool AtEnd() const { return at_ == end_; }
  char Peek() const { return at_ == end_ ? '\0' : *at_; }
  void SkipBlanks() { at_ = Skip(at_, IsBlank); }
  bool Take(char c) {
    if (at_ == end_ || text_scan::LowerAscii(*at_) != c) return false;
    ++at_;
    return true;
  }
  // A run of letters.
  std::string_view Word() {
    const char* const start = at_;
    at_ = Skip(at_, IsLetter);
    return {start, static_cast<std::size_t>(at_ - start)};
  }
  // Takes `word` (any case) where it stands as a whole word next.
  bool TakeWord(std::string_view word) {
    const auto left = static_cast<std::size_t>(end_ - at_);
    if (left < word.size() || !SameLetters({at_, word.size()}, word)) return false;
    if (left > word.size() && IsLetter(at_[word.size()])) return false;
    at_ += word.size();
    return true;
  }
  // Takes `phrase` (small letters; any case in the text) where it stands whole next: a blank in it
  // stands for one blank or more, and a closing full stop may be missing at the text's end
  // ("U.S", the span's own full stop taken off).
  bool TakePhrase(std::string_view phrase) {
    const char* at = at_;
    for (std::size_t i = 0; i < phrase.size(); ++i) {
      const char want = phrase[i];
      if (want == ' ') {
        if (at == end_ || !IsBlank(*at)) return false;
        at = Skip(at, IsBlank);
        continue;
      }
      if (at == end_) {
        if (want == '.' && i + 1 == phrase.size()) break;
        return false;
      }
      if (text_scan::LowerAscii(*at) != want) return false;
      ++at;
    }
    // "the us" is no part of "the U.S.": a name ends where no letter or point follows.
    if (at != end_ && (IsLetter(*at) || *at == '.')) return false;
    at_ = at;
    return true;
  }
  // A count in words (CountNamed), apart from the unit after it by a blank: "a week", "two
  // weeks"; none, and nothing taken, where the next word is none.
  std::optional<int> TakeCountWord() {
    const char* const start = at_;
    const auto count = CountNamed(Word());
    if (!count || AtEnd() || !IsBlank(Peek())) {
      at_ = start;
      return std::nullopt;
    }
    return count;
  }
  // A count: digits, with a decimal fraction where `fraction` allows one. Its digits, empty
  // where there are none.
  Count TakeCount(bool fraction) {
    Count count;
    const char* at = Skip(at_, IsDigit);
    if (at == at_) return count;
    if (fraction && end_ - at > 1 && at[0] == '.' && IsDigit(at[1])) {
      count.fraction = true;
      at = Skip(at + 1, IsDigit);
    }
    count.digits = {at_, static_cast<std::size_t>(at - at_)};
    at_ = at;
    return count;
  }

 private:
  // The first character from `at` that is not `kind`.
  const char* Skip(const char* at, bool (*kind)(char)) const {
    while (at != end_ && kind(*at)) ++at;
    return at;
  }

  const char* at_;
  const char* end_;
};

// The value of a count. Whole counts of up to 15 digits, the most common by far, are summed
// directly: exact in a double.
double CountValue(const Count& count) {
  if (!count.fraction && count.digits.size() <= text_scan::kDigitsExactInDouble)
    return static_cast<double>(text_scan::DigitsValue<std::int64_t>(count.digits));
  return decimal_reading::ReadDecimal(count.digits).value_or(0.0);
}

// Sets the count of `unit`, where it was not set before.
bool SetCount(CalendarSpan& span, Unit unit, double count, std::array<bool, kUnits>& seen) {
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
    case Unit::BusinessDays:
      span.weekdays = count;
      span.in_weekdays = true;
      span.in_business_days = true;
      break;
  }
  return true;
}

// P then nY nM nW nD, in that order, at least one.
std::optional<CalendarSpan> ReadIso(Scanner scan, CalendarSpan span) {
  constexpr std::array<std::pair<char, Unit>, 4> kDesignators{
      {{'y', Unit::Years}, {'m', Unit::Months}, {'w', Unit::Weeks}, {'d', Unit::Days}}};
  std::array<bool, kUnits> seen{};
  std::size_t next = 0;
  bool any = false;
  while (!scan.AtEnd()) {
    // Years and months whole; a fraction is read for weeks and days only.
    const Count count = scan.TakeCount(true);
    if (count.digits.empty()) return std::nullopt;
    std::size_t designator = next;
    while (designator < kDesignators.size() && !scan.Take(kDesignators[designator].first))
      ++designator;
    if (designator == kDesignators.size()) return std::nullopt;
    const Unit unit = kDesignators[designator].second;
    const bool whole = unit == Unit::Years || unit == Unit::Months;
    if (whole && count.fraction) return std::nullopt;
    SetCount(span, unit, CountValue(count), seen);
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
  if (NamesBusinessDays(word)) {
    scan.SkipBlanks();
    if (scan.TakeWord("days") || scan.TakeWord("day")) return Unit::BusinessDays;
    return std::nullopt;
  }
  return UnitNamed(word);
}

// Between two terms: blanks, a comma, "and", a comma and "and", or nothing.
void SkipSeparator(Scanner& scan) {
  scan.SkipBlanks();
  if (scan.Take(',')) scan.SkipBlanks();
  if (scan.TakeWord("and")) scan.SkipBlanks();
}

// A region named next, as the names of kRegionTable (`names`) or the words before a unit
// (`before`) have it; none where no region is named.
template <std::size_t N>
std::optional<Region> TakeRegion(Scanner& scan,
                                 std::array<std::string_view, N> RegionFacts::*spellings) {
  for (const RegionFacts& facts : kRegionTable)
    for (const std::string_view name : facts.*spellings)
      if (!name.empty() && scan.TakePhrase(name)) return facts.region;
  return std::nullopt;
}

// "counting both dates", "counting both days" or "inclusive", next.
bool TakeCountingBoth(Scanner& scan) {
  return scan.TakePhrase("counting both dates") || scan.TakePhrase("counting both days") ||
         scan.TakePhrase("inclusive");
}

std::optional<CalendarSpan> ReadTerms(Scanner scan, CalendarSpan span) {
  std::array<bool, kUnits> seen{};
  int terms = 0;
  while (true) {
    // A count: digits, with a point only where the unit allows a fraction (checked below), or
    // a count in words.
    const Count count = scan.TakeCount(true);
    std::optional<int> said_count;
    if (count.digits.empty() && !(said_count = scan.TakeCountWord())) return std::nullopt;
    // A region before business days: "10 US business days".
    scan.SkipBlanks();
    const auto region_before = TakeRegion(scan, &RegionFacts::before);
    const auto unit = ReadUnit(scan);
    if (!unit) return std::nullopt;
    if (region_before && *unit != Unit::BusinessDays) return std::nullopt;
    const bool fraction_allowed = *unit == Unit::Weeks || *unit == Unit::Days;
    if (!fraction_allowed && count.fraction) return std::nullopt;
    const double value = said_count ? *said_count : CountValue(count);
    if (!SetCount(span, *unit, value, seen)) return std::nullopt;
    span.region = region_before;
    ++terms;
    scan.SkipBlanks();
    // After business days, the region that they are counted in: "in the US", "in England".
    if (*unit == Unit::BusinessDays && !region_before && scan.TakeWord("in")) {
      scan.SkipBlanks();
      span.region = TakeRegion(scan, &RegionFacts::names);
      if (!span.region) return std::nullopt;
      scan.SkipBlanks();
    }
    if (TakeCountingBoth(scan)) {
      span.counting_both = true;
      scan.SkipBlanks();
      if (!scan.AtEnd()) return std::nullopt;
    }
    if (scan.AtEnd()) break;
    SkipSeparator(scan);
  }
  // Weekdays stand alone.
  if (span.in_weekdays && terms > 1) return std::nullopt;
  // Counting both dates counts whole days, weekdays or business days alone, from 1.
  if (span.counting_both) {
    const double count = span.in_weekdays ? span.weekdays : span.days;
    if (terms > 1 || span.years != 0 || span.months != 0 || span.weeks != 0 || count < 1 ||
        std::floor(count) != count)
      return std::nullopt;
  }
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
