// The words of the program, one catalogue per language: every sentence that it writes is an entry,
// a template whose placeholders are named ("{count} days later"), with the forms that the
// language's plural rule chooses among (CLDR's categories), and lists joined by the language's
// list pattern, so that the word order is the template's, never the code's. Adding a language is
// adding a catalogue (catalogue_*.cpp, with every entry: tests/catalogue_test.cpp). Standard
// library only.
//
//   const Catalogue& words = CatalogueOf(Language::English);
//   Fill(words.Say(Phrase::kBeyond), {{"first", "01/01/0100"}, {"last", "12/31/9999"}})
//                                    -> "Beyond 01/01/0100 to 12/31/9999"
//   words.Count(Counted::kDays, 1)   -> "1 day"       words.Count(Counted::kDays, 30) -> "30 days"
//   words.List({"1 year", "2 months", "3 days"})      -> "1 year, 2 months and 3 days"
// A placeholder that no filler names is left as it is; a "{" without its "}" is text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "settings.h"

namespace tessavel {

// CLDR's plural categories, which a language's rule gives a number.
enum class PluralCategory : std::uint8_t { Zero, One, Two, Few, Many, Other };
inline constexpr std::size_t kPluralCategories = 6;

// The sentences and parts of sentences that the program writes; each entry's placeholders are
// in its comment.
enum class Phrase : std::uint8_t {
  // The Calculate command's messages: the title of the first three, then each message.
  kComplainTitle,
  kTooManyFieldsMissing,
  kFromDateInError,
  kToDateInError,
  kSpanInvalid,
  // The words beside the boxes: why a box holds no date or span ({why}), what does read
  // ({example}: 12/25/2026 in the user's order), the calendar's edges ({first}, {last}).
  kNotADateBecause,
  kNotASpanBecause,
  kNotADateSuchAs,
  kNotASpan,
  kBeyond,
  // A date in words: {weekday}, {month}, {day}, {year}; its week and day of the year ({date},
  // {week}, {day}), with the week's year where it is another ({week}, {year}).
  kDateWithWeekday,
  kDateInWords,
  kWeekOfYear,
  // A span: {span} later, {span} earlier; the same day; less than a minute. Between two dates,
  // the days again with both counted: {count} alone where the unit was said just before, else
  // {days} with it; the weekdays ({count}). The weeks and the counts in brackets: " ({inner})",
  // "{weeks}; {counts}", "{weekdays}; {business}". Business days in {region}; the holidays
  // skipped ({list}), one day's ({names} on {date}, or observed on it), the rest ({count}); not
  // known before {year}. A span in terms with counting both dates: "{span}, counting both dates"
  // told, "{span} counting both dates" named.
  kLater,
  kEarlier,
  kSameDay,
  kLessThanAMinute,
  kCountingBothDays,
  kCountingBothDates,
  kCountingBoth,
  kInBrackets,
  kBracketCounts,
  kCountsAndBusinessDays,
  kInRegion,
  kSkipping,
  kHolidayOn,
  kObservedOn,
  kMoreHolidays,
  kHolidaysNotKnownBefore,
  kToldCountingBothDates,
  kNamedCountingBothDates,
  // All three boxes filled: what Enter will put ({days}), how to ask for the date ({span}),
  // and once Enter has done it, how to get the Span back ({span}; {text}, quoted, where it is
  // no span).
  kEnterWillPut,
  kForTheDateAfter,
  kForTheDateBefore,
  kBringsBackReplaced,
  kBringsBackTookOut,
  kQuoted,
  // Two sentences one after the other ({first}, {then}); a box's words on the answer line ({box},
  // {words}), and between two boxes on one line.
  kSentences,
  kBoxSaid,
  kBetweenBoxes,
  // Why a text is no date or span, in the calendar's own terms.
  kYearHasTwoOrFourDigits,
  kMonthIsOneToTwelve,
  kYearIsInRange,
  kMonthHasDays,
  kDigitsAloneMonthFirst,
  kDigitsAloneDayFirst,
  kDigitsAloneYearFirst,
  kIsAWeekday,
  kOrdinalNotThat,
  kDidYouMean,
  kKindWeekday,
  kKindMonth,
  kKindWord,
  kKindUnit,
  kKindRegion,
  kYearsAndMonthsWhole,
  kSpanCountsDays,
  kCountingBothCountsDays,
  kWeekdaysEverywhere,
  kHolidaysKnownIn,
  kInAKnownRegion,
  // The context menu of a line that can be selected; the About window's picture; the web page.
  kCopy,
  kSelectAll,
  kFaceDescription,
  kDescription,
  kEnded,
  kStartAgain,
  kCount_
};
inline constexpr std::size_t kPhrases = static_cast<std::size_t>(Phrase::kCount_);

// What the program counts, each with the forms of its plural categories; {count} is the number.
enum class Counted : std::uint8_t {
  kYears,
  kMonths,
  kWeeks,
  kDays,
  kHours,
  kMinutes,
  kWeekdays,
  kBusinessDays,
  kCount_
};
inline constexpr std::size_t kCounteds = static_cast<std::size_t>(Counted::kCount_);

// The forms of an entry by plural category; a missing form (null) is the language's Other. The
// entries are held as C strings, half the room of views in the program's file.
using PluralForms = std::array<const char*, kPluralCategories>;

// How a language joins a list: two items, and of more the first pair, those between and the last.
struct ListPattern {
  std::string_view two, start, middle, end;
};

struct Filler {
  std::string_view name;
  std::string_view value;
};
// `pattern` with each "{name}" replaced by its filler's value.
std::string Fill(std::string_view pattern, std::initializer_list<Filler> fillers);
// The same put at the end of `text`, which then holds it without a text of its own.
void FillTo(std::string& text, std::string_view pattern, std::initializer_list<Filler> fillers);

struct Catalogue {
  Language language;
  // The category of a whole number, and of a number written with a fraction ("1.5").
  PluralCategory (*plural)(double number, bool fraction);
  ListPattern list;
  // The names of the months, January first, and of the weekdays, Sunday first: the names that the
  // readers read too, so that a date written reads back.
  const std::array<std::string_view, 12>* month_names;
  const std::array<std::string_view, 7>* weekday_names;
  std::string_view MonthName(std::size_t month_from_1) const {
    return (*month_names)[month_from_1 - 1];
  }
  std::string_view WeekdayName(unsigned c_encoding) const { return (*weekday_names)[c_encoding]; }
  std::array<const char*, kPhrases> phrases;
  std::array<PluralForms, kCounteds> counted;
  // "None" of a count, where the language says so in words ("no weekdays"); else null.
  std::array<const char*, kCounteds> none;

  std::string_view Say(Phrase phrase) const { return phrases[static_cast<std::size_t>(phrase)]; }
  // "1 day", "30 days": the count written as the words write numbers, in the form of its category.
  std::string Count(Counted what, std::int64_t count) const;
  // The same with the count written as given ("1.5"), of the category of `number`.
  std::string Count(Counted what, double number, std::string_view written) const;
  // The count, or where it is zero and the language has words for none, those: "no weekdays".
  std::string CountOrNone(Counted what, std::int64_t count) const;
  // "A", "A and B", "A, B and C".
  std::string List(const std::vector<std::string>& items) const;
};

const Catalogue& CatalogueOf(Language language);

}  // namespace tessavel
