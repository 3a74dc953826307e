#include "refusal_reasons.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "calendar_span.h"
#include "catalogue.h"
#include "date_line.h"
#include "date_reading.h"
#include "number_text.h"
#include "public_holidays.h"
#include "reading_form.h"
#include "relative_date.h"
#include "text_scan.h"

namespace tessavel {
namespace {

using text_scan::IsBlank;
using text_scan::IsDigit;
using text_scan::IsLetter;
using text_scan::LowerAscii;

// The words that a date box reads beside numbers, month names and weekday names.
constexpr std::array<std::string_view, 19> kDateWords{
    "today", "tomorrow", "yesterday", "now",  "next",  "last", "this", "ago",   "from",  "week",
    "weeks", "month",    "months",    "year", "years", "day",  "days", "after", "before"};

// The units of a span.
constexpr std::array<std::string_view, 14> kSpanUnits{
    "year", "years",   "month",    "months",  "week",     "weeks",    "day",
    "days", "weekday", "weekdays", "workday", "workdays", "business", "working"};

// Every name of a region in one word that a Span reads (kRegionTable), for one mistyped. The names
// are walked by index and taken by reference: GCC 12 refuses to copy the table's unused (empty)
// names in a constant expression.
constexpr bool OneWord(const std::string_view& name) {
  if (name.empty()) return false;
  for (std::size_t i = 0; i < name.size(); ++i)
    if (!IsLetter(name[i])) return false;
  return true;
}
template <typename Take>
constexpr void ForEachRegionWord(const Take& take) {
  for (std::size_t region = 0; region < kRegionTable.size(); ++region) {
    const RegionFacts& facts = kRegionTable[region];
    for (std::size_t i = 0; i < facts.names.size(); ++i)
      if (OneWord(facts.names[i])) take(facts.names[i]);
    for (std::size_t i = 0; i < facts.before.size(); ++i)
      if (OneWord(facts.before[i])) take(facts.before[i]);
  }
}
constexpr std::size_t CountRegionWords() {
  std::size_t count = 0;
  ForEachRegionWord([&count](const std::string_view&) { ++count; });
  return count;
}
constexpr auto kRegionWords = [] {
  std::array<std::string_view, CountRegionWords()> words{};
  std::size_t at = 0;
  ForEachRegionWord([&](const std::string_view& name) { words[at++] = name; });
  return words;
}();

// Longer than any date or span as people write them ("Wednesday, September 30, 2026 (week 40 of
// 2026)" has 47 characters): a paste, which is not explained piece by piece.
constexpr std::size_t kLongestPutRight = 80;
// The longest count that a reason quotes: longer ones are a paste too.
constexpr std::size_t kLongestCount = 20;

// The most keys that a word of this length may be off by and still be put right.
std::size_t KeysAllowed(std::size_t length) {
  return length <= 2 ? 0 : length <= 4 ? 1 : 2;
}

// How many keys apart a typed word and a name are, in any case, where no more than `allowed`: a
// letter added, left out or changed, or two side by side swapped, each one key. Further apart is
// kFarApart, found as soon as every way of matching the letters so far is further apart (a
// word's length alone often tells). Names have at most 9 letters.
constexpr std::size_t kLongestName = 9;
constexpr std::size_t kFarApart = 99;
std::size_t KeysApart(std::string_view typed, std::string_view name, std::size_t allowed) {
  const std::size_t n = typed.size();
  const std::size_t m = name.size();
  if (m > kLongestName || n > m + allowed || m > n + allowed) return kFarApart;
  // Each key puts at most one letter into the word that the name lacks: more such letters than
  // `allowed` is far apart, found without matching them up.
  // The letters a to z each have a count; every other byte (of a letter beyond ASCII) shares one.
  const auto slot = [](char c) {
    const auto small = static_cast<unsigned char>(LowerAscii(c));
    return small >= 'a' && small <= 'z' ? static_cast<std::size_t>(small - 'a') : 26;
  };
  std::array<int, 27> count{};
  for (const char c : name) ++count[slot(c)];
  std::size_t lacked = 0;
  for (const char c : typed)
    if (--count[slot(c)] < 0 && ++lacked > allowed) return kFarApart;
  // Only the cells within `allowed` of the diagonal can lead to a match near enough; the others
  // stay far apart.
  std::array<std::array<std::size_t, kLongestName + 1>, kLongestName + 3> keys;
  for (auto& row : keys) row.fill(kFarApart);
  const auto same = [&](std::size_t i, std::size_t j) {
    return LowerAscii(typed[i]) == LowerAscii(name[j]);
  };
  for (std::size_t j = 0; j <= std::min(m, allowed); ++j) keys[0][j] = j;
  for (std::size_t i = 1; i <= n; ++i) {
    if (i <= allowed) keys[i][0] = i;
    std::size_t nearest = i <= allowed ? i : kFarApart;
    const std::size_t first = i > allowed ? i - allowed : 1;
    const std::size_t last = std::min(m, i + allowed);
    for (std::size_t j = first; j <= last; ++j) {
      std::size_t& cell = keys[i][j];
      cell = std::min({keys[i - 1][j] + 1, keys[i][j - 1] + 1,
                       keys[i - 1][j - 1] + (same(i - 1, j - 1) ? 0 : 1)});
      if (i > 1 && j > 1 && same(i - 1, j - 2) && same(i - 2, j - 1))
        cell = std::min(cell, keys[i - 2][j - 2] + 1);
      nearest = std::min(nearest, cell);
    }
    if (nearest > allowed) return kFarApart;
  }
  return keys[n][m] <= allowed ? keys[n][m] : kFarApart;
}

// A word of the text put right: what kind of word it should be, as typed, and the name.
struct Suggestion {
  Phrase kind = Phrase::kKindWord;  // a weekday, a month, a word, a unit, a region
  std::string_view typed;
  std::string_view name;
  std::size_t keys = kFarApart;
};

// Whether the text, a word of it put right, reads.
using Reads = bool (*)(const std::string& mended, const Settings& settings);

// The nearest of `names` to a word of `text` that makes the text read, where nearer than `best`;
// the first word of the text first, where two are as near.
void Nearest(std::string_view text, Phrase kind, std::span<const std::string_view> names,
             Reads reads, const Settings& settings, Suggestion& best) {
  for (std::size_t i = 0; i < text.size();) {
    if (!IsLetter(text[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < text.size() && IsLetter(text[i])) ++i;
    const std::string_view word = text.substr(start, i - start);
    // A nearer word than the best found so far, or none.
    const std::size_t allowed = std::min(KeysAllowed(word.size()), best.keys - 1);
    for (const std::string_view name : names) {
      const std::size_t keys = KeysApart(word, name, allowed);
      if (keys == 0 || keys == kFarApart || keys >= best.keys) continue;
      std::string mended(text);
      mended.replace(start, word.size(), name);
      if (reads(mended, settings)) best = {kind, word, name, keys};
    }
  }
}

std::string Said(const Suggestion& suggestion, const Catalogue& words) {
  std::string name;
  for (const char c : suggestion.name) name += LowerAscii(c);
  return Fill(words.Say(Phrase::kDidYouMean),
              {{"kind", words.Say(suggestion.kind)}, {"typed", suggestion.typed}, {"name", name}});
}

bool ReadsAsADate(const std::string& text, const Settings& settings) {
  return ReadDate(text, settings).has_value();
}

bool ReadsAsASpan(const std::string& text, const Settings&) {
  return ReadCalendarSpan(text).has_value();
}

// A date with a weekday first that is not its own: "12/18/2026 is a Friday".
std::string NotItsWeekday(std::string_view text, const Settings& settings) {
  text = text_scan::TrimBlanks(text);
  const std::string_view word = text_scan::LeadingWord(text);
  if (!date_line::NamedIn<date_line::kWeekdayNames, date_line::kWeekdayAbbreviations>(word))
    return {};
  std::string_view rest = text.substr(word.size());
  if (!rest.empty() && rest.front() == ',') rest.remove_prefix(1);
  rest = text_scan::TrimBlanks(rest);
  const auto date = ReadDate(rest, settings);
  if (!date) return {};
  const std::chrono::weekday weekday = date_line::WeekdayOf(date->serial);
  const Catalogue& words = CatalogueOf(settings.language);
  return Fill(words.Say(Phrase::kIsAWeekday),
              {{"date", rest}, {"weekday", words.WeekdayName(weekday.c_encoding())}});
}

bool OneOf(std::string_view word, std::initializer_list<std::string_view> lower) {
  return std::any_of(lower.begin(), lower.end(),
                     [&](std::string_view each) { return text_scan::SameLetters(word, each); });
}

// A day with the ending of another ordinal than its own, where its own makes the text a date:
// "Dec 25st" -> "25th, not 25st".
std::string WrongOrdinal(std::string_view text, const Settings& settings) {
  for (std::size_t i = 0; i < text.size();) {
    if (!IsDigit(text[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    // A day has one digit or two.
    if (i - start > 2 || i + 2 > text.size() || (i + 2 < text.size() && IsLetter(text[i + 2])))
      continue;
    const int number = text_scan::DigitsValue(text.substr(start, i - start));
    const std::string_view ending = text.substr(i, 2);
    const std::string_view own = date_line::OrdinalEnding(number);
    if (!OneOf(ending, {"st", "nd", "rd", "th"}) || text_scan::SameLetters(ending, own)) continue;
    std::string mended(text.substr(0, i));
    mended += own;
    mended += text.substr(i + 2);
    if (!ReadsAsADate(mended, settings)) continue;
    const std::string digits(text.substr(start, i - start));
    return Fill(CatalogueOf(settings.language).Say(Phrase::kOrdinalNotThat),
                {{"right", digits + std::string(own)}, {"typed", digits + std::string(ending)}});
  }
  return {};
}

// Why a count and the word after it are no term of a span: a fraction of years or months, or
// hours and minutes, which the Span counts in days.
std::string WhyNotATerm(std::string_view count, bool fraction, std::string_view word,
                        const Catalogue& words) {
  // A count longer than any that people type is no term mistyped, and is not told back.
  if (count.size() > kLongestCount) return {};
  const std::string said = std::string(count) + ' ' + std::string(word);
  if (fraction && OneOf(word, {"y", "yr", "yrs", "year", "years", "m", "mo", "mos", "mon", "mons",
                               "month", "months"}))
    return Fill(words.Say(Phrase::kYearsAndMonthsWhole), {{"term", said}, {"count", count}});
  const bool hours = OneOf(word, {"h", "hr", "hrs", "hour", "hours"});
  if (!hours && !OneOf(word, {"min", "mins", "minute", "minutes"})) return {};
  std::string number(count);
  std::replace(number.begin(), number.end(), ',', '.');
  const auto value = TextToDouble(number);
  if (!value) return {};
  return Fill(words.Say(Phrase::kSpanCountsDays),
              {{"term", said}, {"days", NumberToText(*value / (hours ? 24.0 : 24.0 * 60.0))}});
}

// Where `text` holds `lower` (small letters), in any case; npos where it does not.
std::size_t Find(std::string_view text, std::string_view lower) {
  for (std::size_t at = 0; at + lower.size() <= text.size(); ++at)
    if (text_scan::SameLetters(text.substr(at, lower.size()), lower)) return at;
  return std::string_view::npos;
}
bool Holds(std::string_view text, std::string_view lower) {
  return Find(text, lower) != std::string_view::npos;
}

// Words that each read in a span but not together: counting both dates of what is no count of
// days; weekdays given a region, which would read as business days there.
std::string WhyNotTogether(std::string_view text, const Catalogue& words) {
  if (Holds(text, "counting both") || Holds(text, "inclusive"))
    return std::string(words.Say(Phrase::kCountingBothCountsDays));
  if (const std::size_t at = Find(text, "weekday"); at != std::string_view::npos) {
    std::string business(text);
    business.replace(at, 7, "business day");
    const auto span = ReadCalendarSpan(business);
    if (span && span->region) return std::string(words.Say(Phrase::kWeekdaysEverywhere));
  }
  return {};
}

}  // namespace

std::string WhyNotADate(std::string_view typed, const Settings& settings) {
  if (std::string why = WhyNoDateForm(typed, settings); !why.empty()) return why;
  std::string reading;
  const std::string_view text = ReadingFormOf(typed, reading);
  if (text.size() > kLongestPutRight) return {};
  if (std::string why = NotItsWeekday(text, settings); !why.empty()) return why;
  if (std::string why = WrongOrdinal(text, settings); !why.empty()) return why;
  Suggestion best;
  Nearest(text, Phrase::kKindWeekday, date_line::kWeekdayNames, ReadsAsADate, settings, best);
  Nearest(text, Phrase::kKindMonth, date_line::kMonthNames, ReadsAsADate, settings, best);
  Nearest(text, Phrase::kKindWord, kDateWords, ReadsAsADate, settings, best);
  return best.keys == kFarApart ? std::string() : Said(best, CatalogueOf(settings.language));
}

std::string WhyNotASpan(std::string_view typed, const Settings& settings) {
  const Catalogue& words = CatalogueOf(settings.language);
  std::string reading;
  const std::string_view text = ReadingFormOf(typed, reading);
  if (text.size() > kLongestPutRight) return {};
  // Each count, with a decimal point or comma in it or not, and the word after it.
  for (std::size_t i = 0; i < text.size();) {
    if (!IsDigit(text[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    bool fraction = false;
    for (; i < text.size(); ++i) {
      if (IsDigit(text[i])) continue;
      const bool mark = text[i] == '.' || text[i] == ',';
      if (!mark || fraction || i + 1 == text.size() || !IsDigit(text[i + 1])) break;
      fraction = true;
    }
    const std::string_view count = text.substr(start, i - start);
    while (i < text.size() && IsBlank(text[i])) ++i;
    const std::size_t word_start = i;
    while (i < text.size() && IsLetter(text[i])) ++i;
    std::string why = WhyNotATerm(count, fraction, text.substr(word_start, i - word_start), words);
    if (!why.empty()) return why;
  }
  if (std::string why = WhyNotTogether(text, words); !why.empty()) return why;
  Suggestion best;
  Nearest(text, Phrase::kKindUnit, kSpanUnits, ReadsAsASpan, settings, best);
  Nearest(text, Phrase::kKindRegion, kRegionWords, ReadsAsASpan, settings, best);
  if (best.keys != kFarApart) return Said(best, words);
  // Business days in a region whose holidays are not known: the regions that are.
  if ((Holds(text, "business") || Holds(text, "working") || Holds(text, "workday")) &&
      Holds(text, " in ")) {
    std::vector<std::string> known;
    for (const RegionFacts& facts : kRegionTable)
      known.push_back(Fill(words.Say(Phrase::kInAKnownRegion), {{"region", facts.said_as}}));
    return Fill(words.Say(Phrase::kHolidaysKnownIn), {{"regions", words.List(known)}});
  }
  return {};
}

}  // namespace tessavel
