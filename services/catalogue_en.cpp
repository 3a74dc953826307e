// The English catalogue: the program's own sentences, as it has always written them.
#include "catalogue.h"
#include "date_line.h"

namespace tessavel {
namespace {

// CLDR's English rule: one for 1 written without a fraction, other for every other number.
PluralCategory EnglishPlural(double number, bool fraction) {
  // The number is compared exactly, so 0 and -1 take Other ("0 days", "-1 days"). "1.0" does too:
  // Catalogue::Count sees its point and passes `fraction` as true, giving "1.0 days".
  return number == 1 && !fraction ? PluralCategory::One : PluralCategory::Other;
}

// Built at compile time and indexed by the value of Phrase, so the calls may stand in any order. A
// phrase without a call would stay null, and Say makes a string_view of the entry, which null does
// not allow.
constexpr std::array<const char*, kPhrases> kPhrasesEn = [] {
  std::array<const char*, kPhrases> phrases{};
  const auto say = [&](Phrase phrase, const char* text) {
    phrases[static_cast<std::size_t>(phrase)] = text;
  };
  say(Phrase::kComplainTitle, "You blew it!");
  say(Phrase::kTooManyFieldsMissing, "Too many fields missing!");
  say(Phrase::kFromDateInError, "The From Date is in error");
  say(Phrase::kToDateInError, "The To Date is in error");
  say(Phrase::kSpanInvalid, "The span that you entered is invalid");

  // {why} takes a reason that runs on after the colon, which is why the reasons further down start
  // small and have no full stop: "Not a date: a month is 1 to 12".
  say(Phrase::kNotADateBecause, "Not a date: {why}");
  say(Phrase::kNotASpanBecause, "Not a span: {why}");
  say(Phrase::kNotADateSuchAs, "Not a date: such as {example}, Dec 25 2026, today, next friday");
  say(Phrase::kNotASpan, "Not a span: days, or terms such as 3 months, 2 weeks, 10 weekdays");
  say(Phrase::kBeyond, "Beyond {first} to {last}");

  say(Phrase::kDateWithWeekday, "{weekday}, {month} {day}, {year}");
  // {week} may be a bare number or the text of kWeekOfYear: "53 of 2026" gives "(week 53 of 2026,
  // day 1)".
  say(Phrase::kDateInWords, "{date} (week {week}, day {day})");
  say(Phrase::kWeekOfYear, "{week} of {year}");

  say(Phrase::kLater, "{span} later");
  say(Phrase::kEarlier, "{span} earlier");
  say(Phrase::kSameDay, "The same day");
  say(Phrase::kLessThanAMinute, "Less than a minute");
  // Pieces put after other text carry their own separator, here "; ", since Fill adds nothing
  // around a value.
  say(Phrase::kCountingBothDays, "; {count} counting both dates");
  say(Phrase::kCountingBothDates, "; {days} counting both dates");
  say(Phrase::kCountingBoth, ", {count} counting both");
  say(Phrase::kInBrackets, " ({inner})");
  say(Phrase::kBracketCounts, "{weeks}; {counts}");
  say(Phrase::kCountsAndBusinessDays, "{weekdays}; {business}");
  say(Phrase::kInRegion, " in {region}");
  say(Phrase::kSkipping, ", skipping {list}");
  say(Phrase::kHolidayOn, "{names} ({date})");
  say(Phrase::kObservedOn, "{names} (observed {date})");
  say(Phrase::kMoreHolidays, "{count} more");
  say(Phrase::kHolidaysNotKnownBefore, "; holidays not known before {year}");
  say(Phrase::kToldCountingBothDates, "{span}, counting both dates");
  say(Phrase::kNamedCountingBothDates, "{span} counting both dates");

  say(Phrase::kEnterWillPut, "Enter will put {days}, the days between the dates, in the Span.");
  say(Phrase::kForTheDateAfter,
      "For the date {span} after the From Date, empty the To Date first.");
  say(Phrase::kForTheDateBefore,
      "For the date {span} before the From Date, empty the To Date first.");
  say(Phrase::kBringsBackReplaced,
      "Ctrl+Z in the Span brings back your {span}, which Enter replaced.");
  say(Phrase::kBringsBackTookOut,
      "Ctrl+Z in the Span brings back your {span}, which Enter took out.");
  // The curly quotation marks are escapes, so they do not depend on how the source file is
  // encoded.
  say(Phrase::kQuoted, "\u201c{text}\u201d");
  // The full stop comes from this template, so a {first} that ends in its own would show two.
  say(Phrase::kSentences, "{first}. {then}");
  say(Phrase::kBoxSaid, "{box}: {words}");
  say(Phrase::kBetweenBoxes, "; ");

  say(Phrase::kYearHasTwoOrFourDigits, "a year has 2 or 4 digits");
  say(Phrase::kMonthIsOneToTwelve, "a month is 1 to 12");
  say(Phrase::kYearIsInRange, "a year is 0100 to 9999");
  say(Phrase::kMonthHasDays, "{month} {year} has {days} days");
  say(Phrase::kDigitsAloneMonthFirst, "a date in digits alone is mmddyyyy or mmddyy");
  say(Phrase::kDigitsAloneDayFirst, "a date in digits alone is ddmmyyyy or ddmmyy");
  say(Phrase::kDigitsAloneYearFirst, "a date in digits alone is yyyymmdd or yymmdd");
  say(Phrase::kIsAWeekday, "{date} is a {weekday}");
  say(Phrase::kOrdinalNotThat, "{right}, not {typed}");
  // {kind} takes one of the kKind words below: "no month 'Decembr' — did you mean December?".
  say(Phrase::kDidYouMean, "no {kind} '{typed}' \u2014 did you mean {name}?");
  say(Phrase::kKindWeekday, "weekday");
  say(Phrase::kKindMonth, "month");
  say(Phrase::kKindWord, "word");
  say(Phrase::kKindUnit, "unit");
  say(Phrase::kKindRegion, "region");
  say(Phrase::kYearsAndMonthsWhole, "{term}: years and months are whole; {count} days is a span");
  say(Phrase::kSpanCountsDays, "the Span counts days: {term} is {days} days");
  say(Phrase::kCountingBothCountsDays,
      "counting both dates counts whole days, weekdays or business days alone, from 1");
  say(Phrase::kWeekdaysEverywhere,
      "weekdays are Monday to Friday everywhere; business days in a region skip its holidays");
  // No "in" stands before {regions}; kInAKnownRegion supplies it with the region's name.
  say(Phrase::kHolidaysKnownIn, "holidays are known {regions}");
  say(Phrase::kInAKnownRegion, "in {region}");

  // In a menu, "&" marks the next letter as the access key and is not shown: C here, A in the next
  // entry.
  say(Phrase::kCopy, "&Copy");
  say(Phrase::kSelectAll, "Select &All");
  say(Phrase::kFaceDescription, "Smiling face");
  say(Phrase::kDescription, "Days between two dates, or the date a number of days away");
  say(Phrase::kEnded, "Tessavel has ended. Close this tab, or start again.");
  say(Phrase::kStartAgain, "Start again");
  return phrases;
}();

// Zero, Two, Few and Many stay null, and FormOf would fall back to Other for them, so Other must
// be given for every counted thing.
constexpr std::array<PluralForms, kCounteds> kCountedEn = [] {
  std::array<PluralForms, kCounteds> counted{};
  const auto forms = [&](Counted what, const char* one, const char* other) {
    PluralForms& entry = counted[static_cast<std::size_t>(what)];
    entry[static_cast<std::size_t>(PluralCategory::One)] = one;
    entry[static_cast<std::size_t>(PluralCategory::Other)] = other;
  };
  // The placeholder must be spelt {count}, the one name that Catalogue::Count fills; another would
  // be left in the text as it is.
  forms(Counted::kYears, "{count} year", "{count} years");
  forms(Counted::kMonths, "{count} month", "{count} months");
  forms(Counted::kWeeks, "{count} week", "{count} weeks");
  forms(Counted::kDays, "{count} day", "{count} days");
  forms(Counted::kHours, "{count} hour", "{count} hours");
  forms(Counted::kMinutes, "{count} minute", "{count} minutes");
  forms(Counted::kWeekdays, "{count} weekday", "{count} weekdays");
  forms(Counted::kBusinessDays, "{count} business day", "{count} business days");
  return counted;
}();

// Null elsewhere makes CountOrNone write the number: zero weekdays is "no weekdays", but zero days
// is "0 days".
constexpr std::array<const char*, kCounteds> kNoneEn = [] {
  std::array<const char*, kCounteds> none{};
  none[static_cast<std::size_t>(Counted::kWeekdays)] = "no weekdays";
  none[static_cast<std::size_t>(Counted::kBusinessDays)] = "no business days";
  return none;
}();

// The values follow the order of Catalogue's members, and the list patterns that of ListPattern:
// two, start, middle, end. For three items List fills end first, "2 months and 3 days", then
// start, "1 year, 2 months and 3 days".
constexpr Catalogue kEnglish{
    Language::English,
    EnglishPlural,
    {"{0} and {1}", "{0}, {1}", "{0}, {1}", "{0} and {1}"},
    &date_line::kMonthNames,
    &date_line::kWeekdayNames,
    kPhrasesEn,
    kCountedEn,
    kNoneEn,
};

}  // namespace

// Outside the unnamed namespace because catalogue.cpp declares this function itself and links to
// it. The catalogue is a constant with static storage, so the reference holds for the whole run.
const Catalogue& EnglishCatalogue() {
  return kEnglish;
}

}  // namespace tessavel
