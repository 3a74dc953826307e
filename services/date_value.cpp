// DateValue arithmetic, building and writing dates.
#include <array>
#include <string>
#include <string_view>

#include "catalogue.h"
#include "date_line.h"
#include "date_value.h"

namespace tessavel {

using namespace std::chrono;

DateValue WholeDays(DateValue value) {
  return DateValue{date_line::DayNumber(value)};
}

std::optional<DateValue> BuildDate(std::int16_t year, std::int16_t month, std::int16_t day) {
  if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1) return std::nullopt;
  const year_month_day date{std::chrono::year{year},
                            std::chrono::month{static_cast<unsigned>(month)},
                            std::chrono::day{static_cast<unsigned>(day)}};
  // ok() also checks the length of the month, leap years included: 29 February passes for 1996 and
  // fails for 1997.
  if (!date.ok()) return std::nullopt;
  return DateValue{static_cast<double>((sys_days{date} - date_line::kEpoch).count())};
}

std::optional<DateValue> AddDays(DateValue value, double days) {
  if (!std::isfinite(value.serial) || !std::isfinite(days)) return std::nullopt;
  // Adding to the serial itself would go wrong below zero: -1.25 (06:00) plus 0.5 would give
  // -0.75, a moment on the next day. On the line, -0.75 + 0.5 = -0.25, which turns back into
  // -1.75, 18:00 of the same day.
  const double linear = date_line::ToLinear(value) + days;
  // The day is tested, not the moment, so that the last day counts whole: 2958465.75 floors to
  // 2958465 and passes.
  if (!date_line::InRange(std::floor(linear))) return std::nullopt;
  return date_line::FromLinear(linear);
}

// Negative when `to` is the earlier. From -1.25 to 0.5 is 0.5 - (-0.75) = 1.25 days, where the
// bare serials would differ by 1.75.
double DaysBetween(DateValue from, DateValue to) {
  return date_line::ToLinear(to) - date_line::ToLinear(from);
}

namespace {
// `value` (below 100) as two digits at `out`.
void PutPair(char* out, unsigned value) {
  out[0] = static_cast<char>('0' + value / 10);
  out[1] = static_cast<char>('0' + value % 10);
}

// `year` (0 to 9999) as four digits at `out`.
void PutYear(char* out, unsigned year) {
  PutPair(out, year / 100);
  PutPair(out + 2, year % 100);
}

// Keeps the leading zeros that std::to_string would drop: the week-year 99 is written "0099".
std::string FourDigits(int year) {
  std::string text(4, '0');
  PutYear(text.data(), static_cast<unsigned>(year));
  return text;
}
}  // namespace

std::string FormatDateValue(std::optional<DateValue> value, DateForm form) {
  const auto date = value ? date_line::CivilDateOf(*value) : std::nullopt;
  if (!date) return {};
  std::array<char, kWrittenDateLength> text{};
  const DatePlaces places = DatePlacesOf(form.order, 4, 1);
  const auto at = [&](DateField field) { return text.data() + StartOf(field, text.size()); };
  PutPair(at(places.month), static_cast<unsigned>(date->month()));
  PutPair(at(places.day), static_cast<unsigned>(date->day()));
  PutYear(at(places.year), static_cast<unsigned>(static_cast<int>(date->year())));
  // The eight digits leave two of the ten characters for the separator: 4 and 7 in "2026-12-25", 2
  // and 5 in "12/25/2026".
  text[FirstMark(form.order)] = text[SecondMark(form.order)] = form.separator;
  // The length is passed because the array has no closing zero.
  return std::string(text.data(), text.size());
}

std::optional<IsoWeek> WeekOf(DateValue value) {
  const auto date = date_line::CivilDateOf(value);
  if (!date) return std::nullopt;
  // The Thursday of the date's week, Monday to Sunday, names the week's year and its place.
  const sys_days day{*date};
  // Subtracting weekdays gives 0 to 6 days, so a Sunday goes back six days to its Monday. Friday
  // 01/01/2027 goes back four and forward three, to 12/31/2026.
  const sys_days thursday = day - (weekday{day} - Monday) + (Thursday - Monday);
  const year_month_day thursday_date{thursday};
  const sys_days first_day{thursday_date.year() / January / 1};
  // Thursday 12/31/2026 is 364 days after January 1: 364 / 7 + 1 = week 53.
  return IsoWeek{static_cast<int>(thursday_date.year()),
                 static_cast<int>((thursday - first_day).count() / 7 + 1)};
}

std::string DateWithWeekday(DateValue value, const Catalogue& words) {
  const auto date = date_line::CivilDateOf(value);
  if (!date) return {};
  // c_encoding() counts from Sunday as 0, while the month below counts from 1.
  const weekday day_of_week{sys_days{*date}};
  return Fill(words.Say(Phrase::kDateWithWeekday),
              {{"weekday", words.WeekdayName(day_of_week.c_encoding())},
               {"month", words.MonthName(static_cast<unsigned>(date->month()))},
               {"day", std::to_string(static_cast<unsigned>(date->day()))},
               {"year", FourDigits(static_cast<int>(date->year()))}});
}

int DayOfYear(DateValue value) {
  const auto date = date_line::CivilDateOf(value);
  if (!date) return 0;
  // Day 0 of January converts to December 31 of the year before, so January 1 counts as 1.
  return static_cast<int>((sys_days{*date} - sys_days{date->year() / January / 0}).count());
}

std::string DateInWords(DateValue value, const Catalogue& words) {
  const auto date = date_line::CivilDateOf(value);
  const auto week = WeekOf(value);
  if (!date || !week) return {};
  std::string week_said = std::to_string(week->week);
  // 12/29/2025 lies in week 1 of 2026; a bare "1" beside a date in 2025 would name the wrong week.
  if (week->year != static_cast<int>(date->year()))
    week_said = Fill(words.Say(Phrase::kWeekOfYear),
                     {{"week", week_said}, {"year", FourDigits(week->year)}});
  return Fill(words.Say(Phrase::kDateInWords), {{"date", DateWithWeekday(value, words)},
                                                {"week", week_said},
                                                {"day", std::to_string(DayOfYear(value))}});
}

}  // namespace tessavel
