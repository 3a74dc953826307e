// Reading a typed text as a date ("format a text").
#include <array>

#include "catalogue.h"
#include "date_line.h"
#include "date_reading.h"
#include "reading_form.h"
#include "relative_date.h"
#include "text_scan.h"

namespace tessavel {
namespace {

using text_scan::IsBlank;
using text_scan::IsDigit;
using text_scan::IsLetter;
using text_scan::LowerAscii;
using text_scan::TrimBlanks;

struct Part {
  bool is_month_name = false;
  int value = 0;
  int digits = 0;        // for numbers
  bool ordinal = false;  // a number with its ordinal's ending: "25th", "1st"
};

struct TypedDate {
  int month = 0;
  int day = 0;
  std::optional<int> year;  // as typed; none when the text gives no year
  int year_digits = 0;
};

bool IsPunctuation(char c) {
  return c == '/' || c == '-' || c == '.' || c == ',';
}

// 1-12 for an English month name or its three-letter abbreviation, in any case; 0 otherwise.
int MonthFromName(std::string_view word) {
  const auto month =
      date_line::NamedIn<date_line::kMonthNames, date_line::kMonthAbbreviations>(word);
  return month ? static_cast<int>(*month) + 1 : 0;
}

// Cuts the text into at most three parts, each pair apart by blanks and at most one of / - . ,
// Gives the number of parts, or 0 when the text is not of that shape.
std::size_t SplitParts(std::string_view text, std::array<Part, 3>& parts) {
  std::size_t count = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    if (count == parts.size()) return 0;
    Part& part = parts[count++];
    const std::size_t start = i;
    if (IsDigit(text[i])) {
      while (i < text.size() && IsDigit(text[i])) {
        if (i - start == 4) return 0;
        part.value = part.value * 10 + (text[i] - '0');
        ++i;
      }
      part.digits = static_cast<int>(i - start);
      // A day's ordinal ending, the right one for the number, as a word's end: "25th".
      const std::string_view ending = date_line::OrdinalEnding(part.value);
      if (i + 2 <= text.size() && text_scan::SameLetters(text.substr(i, 2), ending) &&
          (i + 2 == text.size() || !IsLetter(text[i + 2]))) {
        part.ordinal = true;
        i += 2;
      }
    } else if (IsLetter(text[i])) {
      while (i < text.size() && IsLetter(text[i])) ++i;
      part.is_month_name = true;
      part.value = MonthFromName(text.substr(start, i - start));
      if (part.value == 0) return 0;
    } else {
      return 0;
    }
    if (i == text.size()) break;
    // The separator: blanks, at most one punctuation mark, blanks; never nothing.
    const std::size_t separator_start = i;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i < text.size() && IsPunctuation(text[i])) ++i;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i == separator_start || i == text.size()) return 0;
  }
  return count;
}

// A month or day in numbers: one or two digits, no ordinal ending.
bool IsShortNumber(const Part& part) {
  return !part.is_month_name && part.digits <= 2 && !part.ordinal;
}
// A day beside a month's name, which may have its ordinal's ending: "Dec 25th", "1st January".
bool IsDayBesideName(const Part& part) {
  return !part.is_month_name && part.digits <= 2;
}
// A year: digits alone.
bool IsNumber(const Part& part) {
  return !part.is_month_name && !part.ordinal;
}

std::optional<TypedDate> Interpret(const std::array<Part, 3>& p, std::size_t count,
                                   DateOrder order) {
  auto with_year = [](int month, int day, const Part& year) {
    return TypedDate{month, day, year.value, year.digits};
  };
  if (count == 3) {
    // A year of four digits first is year, month, day in every order (ISO 8601: 2026-12-25).
    if (IsNumber(p[0]) && p[0].digits >= 3 && IsShortNumber(p[1]) && IsShortNumber(p[2]))
      return with_year(p[1].value, p[2].value, p[0]);
    if (order == DateOrder::YearFirst) {
      if (IsNumber(p[0]) && IsShortNumber(p[1]) && IsShortNumber(p[2]))
        return with_year(p[1].value, p[2].value, p[0]);
    } else if (IsShortNumber(p[0]) && IsShortNumber(p[1]) && IsNumber(p[2])) {
      if (order == DateOrder::DayFirst) return with_year(p[1].value, p[0].value, p[2]);
      return with_year(p[0].value, p[1].value, p[2]);
    }
    if (p[0].is_month_name && IsDayBesideName(p[1]) && IsNumber(p[2]))
      return with_year(p[0].value, p[1].value, p[2]);
    if (IsDayBesideName(p[0]) && p[1].is_month_name && IsNumber(p[2]))
      return with_year(p[1].value, p[0].value, p[2]);
  } else if (count == 2) {
    // Month and day: the day first where the user writes it first.
    if (IsShortNumber(p[0]) && IsShortNumber(p[1])) {
      if (order == DateOrder::DayFirst) return TypedDate{p[1].value, p[0].value, std::nullopt, 0};
      return TypedDate{p[0].value, p[1].value, std::nullopt, 0};
    }
    if (p[0].is_month_name && IsDayBesideName(p[1]))
      return TypedDate{p[0].value, p[1].value, std::nullopt, 0};
    if (IsDayBesideName(p[0]) && p[1].is_month_name)
      return TypedDate{p[1].value, p[0].value, std::nullopt, 0};
  }
  return std::nullopt;
}

std::optional<TypedDate> ReadTypedDate(std::string_view text, DateOrder order) {
  std::array<Part, 3> parts{};
  const std::size_t count = SplitParts(TrimBlanks(text), parts);
  return Interpret(parts, count, order);
}

// One- and two-digit years fall in 1950-2049.
int FullYear(int year, int digits) {
  if (digits > 2) return year;
  return year < 50 ? 2000 + year : 1900 + year;
}

// The date of a typed date; a text without a year falls in today's year. A year has two digits
// or four: one or three are a key too few or too many ("12/25/202"), never a year far off.
std::optional<DateValue> TypedDateValue(const TypedDate& typed, const Settings& settings) {
  if (typed.year && typed.year_digits != 2 && typed.year_digits != 4) return std::nullopt;
  const int year = typed.year
                       ? FullYear(*typed.year, typed.year_digits)
                       : static_cast<int>(date_line::CivilDate(settings.today.serial).year());
  if (year < 100 || year > 9999) return std::nullopt;
  // Month and day have at most two digits, so every part fits the 16-bit date building.
  return BuildDate(static_cast<std::int16_t>(year), static_cast<std::int16_t>(typed.month),
                   static_cast<std::int16_t>(typed.day));
}

// The month, day and year of a text of digits whose fields stand at `places` (date_order.h).
struct PlacedFields {
  int month = 0, day = 0, year = 0;
};
PlacedFields FieldsByPlace(std::string_view digits, const DatePlaces& places) {
  const auto number = [&](DateField field) {
    return text_scan::DigitsValue(digits.substr(StartOf(field, digits.size()), field.count));
  };
  return {number(places.month), number(places.day), number(places.year)};
}

// True when the text is a date already written as the program writes it, in the user's form
// ("12/25/2026", "25.12.2026", "2026-12-25"), which reads back as itself: the form the program
// writes, and so the one it reads most.
bool IsWrittenDate(std::string_view text, DateForm form) {
  if (text.size() != kWrittenDateLength) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool mark = i == FirstMark(form.order) || i == SecondMark(form.order);
    if (mark ? text[i] != form.separator : !IsDigit(text[i])) return false;
  }
  const PlacedFields fields = FieldsByPlace(text, DatePlacesOf(form.order, 4, 1));
  const std::chrono::year_month_day date{std::chrono::year{fields.year},
                                         std::chrono::month{static_cast<unsigned>(fields.month)},
                                         std::chrono::day{static_cast<unsigned>(fields.day)}};
  return fields.year >= 100 && date.ok();
}

// A date typed without separators: eight digits or six, month, day and year in the user's order
// (mmddyyyy and mmddyy month first, ddmmyyyy day first, yyyymmdd year first). Anything else, or
// a date the calendar refuses, is none.
std::optional<DateValue> ReadCompactDate(std::string_view text, DateOrder order) {
  text = TrimBlanks(text);
  if ((text.size() != 6 && text.size() != 8) || !text_scan::AllDigits(text)) return std::nullopt;
  const PlacedFields fields = FieldsByPlace(text, DatePlacesOf(order, text.size() - 4, 0));
  const int year = text.size() == 6 ? FullYear(fields.year, 2) : fields.year;
  // Every part has at most four digits, so it fits the 16-bit date building.
  return BuildDate(static_cast<std::int16_t>(year), static_cast<std::int16_t>(fields.month),
                   static_cast<std::int16_t>(fields.day));
}

// A date in one of the forms of numbers and month names, not said from today.
std::optional<DateValue> ReadDateForm(std::string_view text, const Settings& settings) {
  if (const auto compact = ReadCompactDate(text, settings.form.order)) return compact;
  const auto typed = ReadTypedDate(text, settings.form.order);
  if (!typed) return std::nullopt;
  return TypedDateValue(*typed, settings);
}

// What the brackets after a date in words say of it: its week, and its day of the year or not.
struct WeekAndDay {
  IsoWeek week;
  std::optional<int> day;
};

// "week 51", "week 53 of 2026", and either with ", day 359" after it, in any case, blanks between
// the words one or more.
std::optional<WeekAndDay> ReadWeek(std::string_view text, int date_year) {
  const auto word = [&](std::string_view expected) {
    if (text.size() < expected.size() ||
        !text_scan::SameLetters(text.substr(0, expected.size()), expected))
      return false;
    text.remove_prefix(expected.size());
    const std::string_view rest = TrimBlanks(text);
    const bool apart = rest.size() < text.size();
    text = rest;
    return apart;
  };
  const auto digits = [&](std::size_t fewest, std::size_t most) -> std::optional<int> {
    std::size_t count = 0;
    while (count < text.size() && IsDigit(text[count])) ++count;
    if (count < fewest || count > most) return std::nullopt;
    const int value = text_scan::DigitsValue(text.substr(0, count));
    text = TrimBlanks(text.substr(count));
    return value;
  };
  if (!word("week")) return std::nullopt;
  const auto week = digits(1, 2);
  if (!week) return std::nullopt;
  WeekAndDay said{IsoWeek{date_year, *week}, std::nullopt};
  if (!text.empty() && text.front() != ',') {
    if (!word("of")) return std::nullopt;
    const auto year = digits(4, 4);
    if (!year) return std::nullopt;
    said.week.year = *year;
  }
  if (text.empty()) return said;
  if (text.front() != ',') return std::nullopt;
  text = TrimBlanks(text.substr(1));
  if (!word("day")) return std::nullopt;
  said.day = digits(1, 3);
  if (!said.day || !text.empty()) return std::nullopt;
  return said;
}

// A date with its weekday first, and its ISO week after it or not, as the words write it:
// "Friday, December 25, 2026 (week 52, day 359)", "fri 12/25/2026". Not so where the text does not
// begin with a weekday's name and a date after it; no date where the weekday or the week is not the
// date's own.
FormReading ReadWithWeekday(std::string_view text, const Settings& settings) {
  text = TrimBlanks(text);
  const std::string_view word = text_scan::LeadingWord(text);
  const auto weekday = WeekdayNamed(word);
  if (!weekday) return FormReading::OtherForm();
  // The weekday's name stands apart from the date, by blanks or a comma: "friday12/25/2026" is
  // no date with its weekday.
  std::string_view rest = text.substr(word.size());
  if (rest.empty() || !(IsBlank(rest.front()) || rest.front() == ','))
    return FormReading::OtherForm();
  rest = TrimBlanks(rest);
  if (!rest.empty() && rest.front() == ',') rest = TrimBlanks(rest.substr(1));
  if (rest.empty()) return FormReading::OtherForm();
  const FormReading none = FormReading::NoDate();
  // Brackets after the date hold its week, and never nothing: "(week 52)", not "()".
  std::optional<std::string_view> week_text;
  if (rest.back() == ')') {
    const std::size_t open = rest.rfind('(');
    if (open == std::string_view::npos) return none;
    week_text = TrimBlanks(rest.substr(open + 1, rest.size() - open - 2));
    rest = TrimBlanks(rest.substr(0, open));
  }
  const auto date = ReadDateForm(rest, settings);
  if (!date) return none;
  if (date_line::WeekdayOf(date->serial) != *weekday) return none;
  if (week_text) {
    const auto year = static_cast<int>(date_line::CivilDate(date->serial).year());
    const auto said = ReadWeek(*week_text, year);
    if (!said || said->week != WeekOf(*date)) return none;
    if (said->day && *said->day != DayOfYear(*date)) return none;
  }
  return FormReading::Of(date);
}

// A text of digits with nothing but blanks and / - . , among them: the form of a date in numbers,
// whose typos ("1225", "12/25/202", "12/25/20266") are no dates, never texts to be cut by
// position into a date far off.
bool IsNumbersOnly(std::string_view text) {
  bool digits = false;
  for (char c : text) {
    if (IsDigit(c))
      digits = true;
    else if (!IsBlank(c) && !IsPunctuation(c))
      return false;
  }
  return digits;
}

// The date of a text that IsWrittenDate.
DateValue WrittenDateValue(std::string_view written, DateForm form) {
  const PlacedFields fields = FieldsByPlace(written, DatePlacesOf(form.order, 4, 1));
  return *BuildDate(static_cast<std::int16_t>(fields.year), static_cast<std::int16_t>(fields.month),
                    static_cast<std::int16_t>(fields.day));
}

}  // namespace

FormReading ReadText(std::string_view typed, const Settings& settings) {
  if (IsWrittenDate(typed, settings.form))
    return FormReading::Of(WrittenDateValue(typed, settings.form));
  // Read in its reading form: "１２/２５" as "12/25". A sentence's comma or full stop after the
  // date is no part of it: "Dec 25." is December 25.
  std::string reading_form;
  const std::string_view text = text_scan::WithoutClosingMark(ReadingFormOf(typed, reading_form));
  // Those forms begin with a digit or a month's name; a text of words ("next friday") is read
  // as said from today without trying them.
  const std::string_view word = text_scan::LeadingWord(text);
  if (word.empty() || MonthFromName(word) != 0)
    if (const auto date = ReadDateForm(text, settings)) return FormReading::Of(date);
  // Said from today, or with its weekday first: a text that is one of those forms and names no
  // date is no date, rather than a text read by position.
  FormReading reading = ReadFromToday(text, settings);
  if (!reading.OfTheForm()) reading = ReadWithWeekday(text, settings);
  if (reading.OfTheForm()) return reading;
  if (IsNumbersOnly(text)) return FormReading::NoDate();
  return FormReading::OtherForm();
}

namespace {

// What is wrong with a date's month, day and year as typed, in the calendar's own terms; the empty
// text where they make a date.
std::string WhatIsWrong(int month, int day, std::optional<int> typed_year, int year_digits,
                        const Settings& settings) {
  const Catalogue& words = CatalogueOf(settings.language);
  if (typed_year && year_digits != 2 && year_digits != 4)
    return std::string(words.Say(Phrase::kYearHasTwoOrFourDigits));
  if (month < 1 || month > 12) return std::string(words.Say(Phrase::kMonthIsOneToTwelve));
  const int year = typed_year
                       ? FullYear(*typed_year, year_digits)
                       : static_cast<int>(date_line::CivilDate(settings.today.serial).year());
  if (year < 100 || year > 9999) return std::string(words.Say(Phrase::kYearIsInRange));
  const std::chrono::year_month_day_last last{std::chrono::year{year} /
                                              std::chrono::month{static_cast<unsigned>(month)} /
                                              std::chrono::last};
  const int days = static_cast<int>(static_cast<unsigned>(last.day()));
  if (day < 1 || day > days)
    return Fill(words.Say(Phrase::kMonthHasDays),
                {{"month", words.MonthName(static_cast<std::size_t>(month))},
                 {"year", std::to_string(year)},
                 {"days", std::to_string(days)}});
  return {};
}

}  // namespace

std::string WhyNoDateForm(std::string_view typed, const Settings& settings) {
  std::string reading;
  const std::string_view text =
      TrimBlanks(text_scan::WithoutClosingMark(ReadingFormOf(typed, reading)));
  const DateOrder order = settings.form.order;
  if (text_scan::AllDigits(text) && !text.empty()) {
    if (text.size() != 6 && text.size() != 8)
      return std::string(CatalogueOf(settings.language)
                             .Say(order == DateOrder::DayFirst ? Phrase::kDigitsAloneDayFirst
                                  : order == DateOrder::YearFirst
                                      ? Phrase::kDigitsAloneYearFirst
                                      : Phrase::kDigitsAloneMonthFirst));
    const PlacedFields fields = FieldsByPlace(text, DatePlacesOf(order, text.size() - 4, 0));
    return WhatIsWrong(fields.month, fields.day, fields.year, static_cast<int>(text.size()) - 4,
                       settings);
  }
  if (const auto date = ReadTypedDate(text, order))
    return WhatIsWrong(date->month, date->day, date->year, date->year_digits, settings);
  // Numbers with a run of more digits than any part has: a year typed with a key too many.
  if (IsNumbersOnly(text)) {
    std::size_t run = 0;
    for (const char c : text) {
      run = IsDigit(c) ? run + 1 : 0;
      if (run > 4)
        return std::string(CatalogueOf(settings.language).Say(Phrase::kYearHasTwoOrFourDigits));
    }
  }
  return {};
}

std::string FormatText(std::string_view text, const Settings& settings) {
  // A date as the program writes it is its own reading, the one read most.
  if (IsWrittenDate(text, settings.form)) return std::string(text);
  const FormReading reading = ReadText(text, settings);
  switch (reading.outcome) {
    case FormReading::Outcome::Date:
      return FormatDateValue(reading.date, settings.form);
    case FormReading::Outcome::NoDate:
      return {};
    case FormReading::Outcome::OtherForm:
      break;
  }
  return std::string(text);
}

std::optional<DateValue> ReadDate(std::string_view text, const Settings& settings) {
  return ReadText(text, settings).Date();
}

}  // namespace tessavel
