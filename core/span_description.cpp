// The Span box in calendar terms.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "box_conversions.h"
#include "calculate.h"
#include "date_description.h"
#include "services/business_days.h"
#include "services/calendar_period.h"
#include "services/catalogue.h"
#include "services/date_line.h"
#include "services/number_text.h"
#include "services/public_holidays.h"

namespace tessavel {
namespace {

constexpr std::int64_t kMinutesPerDay = 24 * 60;
// The holidays skipped named first, by name and day; the rest are counted.
constexpr std::size_t kHolidaysNamed = 3;
// The most days that two dates of the range lie apart; no calculation moves a date further.
constexpr double kLongestSpan = kLastDateSerial - kFirstDateSerial;

// The parts that are not zero, counted and joined as the language lists them: "1 year, 2 months
// and 3 days".
std::string JoinParts(const Catalogue& words,
                      std::initializer_list<std::pair<std::int64_t, Counted>> parts) {
  std::vector<std::string> said;
  for (const auto& [count, unit] : parts)
    if (count != 0) said.push_back(words.Count(unit, count));
  return words.List(said);
}

std::string Beyond(const Settings& settings) {
  return BeyondRangeWords(settings);
}

// A count said with both dates counted, after `text`: ", 24 counting both".
void AddCountingBoth(std::string& text, const Catalogue& words, std::int64_t count) {
  FillTo(text, words.Say(Phrase::kCountingBoth), {{"count", std::to_string(count)}});
}

// Where business days are counted, after `text`: " in the US", " in England and Wales".
void AddInRegion(std::string& text, const Catalogue& words, Region region) {
  FillTo(text, words.Say(Phrase::kInRegion), {{"region", FactsOf(region).said_as}});
}

// Whose business days the words tell: the region of a Span said in business days, told always;
// else the user's own, told where a holiday of it falls between the two days.
struct HolidaysTold {
  std::optional<Region> region;
  bool always = false;
};

HolidaysTold TellBusinessDays(const CalendarSpan* span, const Settings& settings) {
  if (span)
    if (const auto region = HolidaysSkipped(*span, settings.region)) return {region, true};
  return {settings.region, false};
}

// The holidays of a day as they are named among the days skipped: "Christmas Day (Friday, December
// 25, 2026)", "Labour Day and Ascension Day (Thursday, May 1, 2008)", or, kept on a weekday
// instead of its own weekend day, "Independence Day (observed Friday, July 3, 2026)".
std::string HolidayWords(const Catalogue& words, const HolidaysOnDay& on_day) {
  std::vector<std::string> names;
  for (const Holiday& holiday : on_day) names.emplace_back(holiday.name);
  return Fill(words.Say(on_day.Moved() ? Phrase::kObservedOn : Phrase::kHolidayOn),
              {{"names", words.List(names)},
               {"date", DateWithWeekday(DateValue{static_cast<double>(on_day.day)}, words)}});
}

// The business days from the earlier day to the later in `region`, with the holidays skipped:
// "21 business days in the US, 22 counting both, skipping Christmas Day (Friday, December 25,
// 2026)"; "" where a holiday is told only when one falls between and none does.
std::string BusinessDaysWords(DateValue earlier, DateValue later, std::int64_t weekdays,
                              const HolidaysTold& told, const Catalogue& words) {
  if (!told.region) return {};
  const Region region = *told.region;
  const auto first = static_cast<std::int32_t>(earlier.serial) + 1;
  const auto last = static_cast<std::int32_t>(later.serial);
  std::vector<std::string> named;
  std::int64_t skipped = 0;
  ForEachDayKept(region, first, last, [&](const HolidaysOnDay& on_day) {
    if (named.size() < kHolidaysNamed) named.push_back(HolidayWords(words, on_day));
    ++skipped;
    return true;
  });
  if (skipped == 0 && !told.always) return {};
  const std::int64_t business = weekdays - skipped;
  std::string text = words.CountOrNone(Counted::kBusinessDays, business);
  AddInRegion(text, words, region);
  AddCountingBoth(text, words, business + (IsBusinessDay(earlier, region) ? 1 : 0));
  if (skipped > 0) {
    const auto more = skipped - static_cast<std::int64_t>(named.size());
    if (more > 0)
      named.push_back(Fill(words.Say(Phrase::kMoreHolidays), {{"count", std::to_string(more)}}));
    FillTo(text, words.Say(Phrase::kSkipping), {{"list", words.List(named)}});
  }
  // Before the region's first year its holidays are not known: those days count as weekdays.
  const int first_year = FactsOf(region).first_year;
  if (static_cast<int>(date_line::CivilDate(earlier.serial).year()) < first_year)
    FillTo(text, words.Say(Phrase::kHolidaysNotKnownBefore),
           {{"year", std::to_string(first_year)}});
  return text;
}

// How the leading part says the whole days: as the calendar counts them between the two days
// (years, months and days), or as days alone.
enum class Say { CalendarTerms, Days };

// `span` days laid on the calendar from `anchor` in `direction` (+1 from the From Date, -1 back
// from the To Date), or on none; the business days told as `business` says.
std::string DescribeSpan(double span, std::optional<DateValue> anchor, double direction, Say say,
                         const HolidaysTold& business, const Settings& settings) {
  const Catalogue& words = CatalogueOf(settings.language);
  if (span == 0) return std::string(words.Say(Phrase::kSameDay));
  if (std::fabs(span) >= kLongestSpan + 1) return Beyond(settings);
  // Calculate would beep: the result lies beyond the range.
  if (anchor && !AddDays(*anchor, direction * span)) return Beyond(settings);
  const std::string_view side = words.Say(span > 0 ? Phrase::kLater : Phrase::kEarlier);
  // Half a minute rounds away from zero.
  const auto signed_minutes = static_cast<std::int64_t>(std::round(span * kMinutesPerDay));
  if (signed_minutes == 0) return Fill(side, {{"span", words.Say(Phrase::kLessThanAMinute)}});
  const std::int64_t minutes = signed_minutes < 0 ? -signed_minutes : signed_minutes;
  const std::int64_t days = minutes / kMinutesPerDay;
  const std::int64_t hours = minutes % kMinutesPerDay / 60;
  const std::int64_t minute = minutes % 60;

  CalendarPeriod period{0, 0, static_cast<int>(days)};
  // Counted between two dates: the days again with both dates counted (the count, or the days
  // with their unit), the weekdays likewise, and the business days.
  std::string_view both;
  std::string both_count;
  std::string counts;
  if (anchor) {
    // The other day, whole days away from the day counted from, toward the other date.
    const DateValue start = WholeDays(*anchor);
    const double step = direction * (signed_minutes < 0 ? -1.0 : 1.0) * static_cast<double>(days);
    const auto other = AddDays(start, step);
    if (!other) return Beyond(settings);
    if (say == Say::CalendarTerms) {
      const auto between = step < 0 ? PeriodBetween(*other, start) : PeriodBetween(start, *other);
      if (!between) return Beyond(settings);
      period = *between;
    }
    if (days >= 1) {
      const std::int64_t weekdays = WeekdaysBetween(start, *other);
      const DateValue earlier = step < 0 ? *other : start;
      const DateValue later = step < 0 ? start : *other;
      // "11 days later; 12 counting both dates", the unit said again where the days are not alone
      // before it: "1 month and 1 day later; 32 days counting both dates".
      const bool days_alone = period.years == 0 && period.months == 0 && hours == 0 && minute == 0;
      both = words.Say(days_alone ? Phrase::kCountingBothDays : Phrase::kCountingBothDates);
      both_count = days_alone ? std::to_string(days + 1) : words.Count(Counted::kDays, days + 1);
      counts = words.CountOrNone(Counted::kWeekdays, weekdays);
      AddCountingBoth(counts, words, weekdays + (date_line::IsWeekday(earlier.serial) ? 1 : 0));
      const std::string business_days =
          BusinessDaysWords(earlier, later, weekdays, business, words);
      if (!business_days.empty())
        counts = Fill(words.Say(Phrase::kCountsAndBusinessDays),
                      {{"weekdays", counts}, {"business", business_days}});
    }
  }
  std::string text = Fill(side, {{"span", JoinParts(words, {{period.years, Counted::kYears},
                                                            {period.months, Counted::kMonths},
                                                            {period.days, Counted::kDays},
                                                            {hours, Counted::kHours},
                                                            {minute, Counted::kMinutes}})}});
  if (!both.empty()) FillTo(text, both, {{"count", both_count}, {"days", both_count}});
  std::string inner;
  if (days >= 7) {
    inner = JoinParts(words, {{days / 7, Counted::kWeeks},
                              {days % 7, Counted::kDays},
                              {hours, Counted::kHours},
                              {minute, Counted::kMinutes}});
    if (!counts.empty())
      inner = Fill(words.Say(Phrase::kBracketCounts), {{"weeks", inner}, {"counts", counts}});
  } else {
    inner = counts;
  }
  if (!inner.empty()) FillTo(text, words.Say(Phrase::kInBrackets), {{"inner", inner}});
  return text;
}

// A span in years, months or weekdays with no date to lay it from: its terms as said, weeks in
// days: "1 year, 2 months and 10 days later", "10 weekdays later".
std::string DescribeTerms(const CalendarSpan& span, const Settings& settings) {
  const Catalogue& words = CatalogueOf(settings.language);
  const std::string_view side = words.Say(span.sign > 0 ? Phrase::kLater : Phrase::kEarlier);
  if (span.in_weekdays) {
    if (span.weekdays == 0) return std::string(words.Say(Phrase::kSameDay));
    if (span.weekdays > kLongestSpan) return Beyond(settings);
    const auto count = static_cast<std::int64_t>(span.weekdays);
    const auto region = HolidaysSkipped(span, settings.region);
    // "10 business days later in the US", "10 weekdays later, counting both dates".
    std::string text = Fill(
        side, {{"span", words.Count(region ? Counted::kBusinessDays : Counted::kWeekdays, count)}});
    if (region) AddInRegion(text, words, *region);
    if (span.counting_both)
      text = Fill(words.Say(Phrase::kToldCountingBothDates), {{"span", text}});
    return text;
  }
  const double days = span.weeks * 7 + span.days;
  // Longer than the range itself: no date has room for it.
  if (span.years * 12 + span.months > kMostMonthsApart || days > kLongestSpan)
    return Beyond(settings);
  const auto minutes = static_cast<std::int64_t>(std::round(days * kMinutesPerDay));
  const std::string parts =
      JoinParts(words, {{static_cast<std::int64_t>(span.years), Counted::kYears},
                        {static_cast<std::int64_t>(span.months), Counted::kMonths},
                        {minutes / kMinutesPerDay, Counted::kDays},
                        {minutes % kMinutesPerDay / 60, Counted::kHours},
                        {minutes % 60, Counted::kMinutes}});
  if (parts.empty()) return std::string(words.Say(Phrase::kSameDay));
  return Fill(side, {{"span", parts}});
}

bool SameDay(std::optional<DateValue> a, DateValue b) {
  return a && WholeDays(*a) == WholeDays(b);
}

// Whether the Span laid from the From Date reaches the day of the To Date, or laid back from the
// To Date the day of the From Date.
bool Reaches(const BoxReadings& boxes, DateValue to) {
  return SameDay(boxes.Laid(+1), to);
}
bool ReachesBack(const BoxReadings& boxes, DateValue from) {
  return SameDay(boxes.Laid(-1), from);
}

// A count and its unit, the count as the box would write it: "1 day", "1.5 days", "3 months".
std::string Term(const Catalogue& words, double count, Counted unit) {
  return words.Count(unit, count, NumberToText(count));
}

// The span in its own terms, without its sign: "90 days", "3 months", "1 year and 2 weeks",
// "2 weeks and 1 day", "10 weekdays", "12 days counting both dates".
std::string SpanTerms(const CalendarSpan& span, const Settings& settings) {
  const Catalogue& words = CatalogueOf(settings.language);
  const auto both = [&](std::string terms) {
    return span.counting_both ? Fill(words.Say(Phrase::kNamedCountingBothDates), {{"span", terms}})
                              : terms;
  };
  if (span.in_weekdays) {
    if (const auto region = HolidaysSkipped(span, settings.region)) {
      std::string terms = Term(words, span.weekdays, Counted::kBusinessDays);
      AddInRegion(terms, words, *region);
      return both(std::move(terms));
    }
    return both(Term(words, span.weekdays, Counted::kWeekdays));
  }
  if (span.counting_both) return both(Term(words, span.days, Counted::kDays));
  if (span.InDaysAlone() && span.weeks == 0)
    return Term(words, std::fabs(span.SignedDays()), Counted::kDays);
  std::vector<std::string> said;
  for (const auto& [count, unit] : {std::pair{span.years, Counted::kYears},
                                    {span.months, Counted::kMonths},
                                    {span.weeks, Counted::kWeeks},
                                    {span.days, Counted::kDays}})
    if (count != 0) said.push_back(Term(words, count, unit));
  return words.List(said);
}

// How to ask for the date that the span gives from the From Date: "For the date 90 days after the
// From Date, empty the To Date first."
std::string AskForTheDate(const CalendarSpan& span, const Settings& settings) {
  const bool back = span.InDaysAlone() ? span.SignedDays() < 0 : span.sign < 0;
  return Fill(CatalogueOf(settings.language)
                  .Say(back ? Phrase::kForTheDateBefore : Phrase::kForTheDateAfter),
              {{"span", SpanTerms(span, settings)}});
}

}  // namespace

std::optional<std::string> DescribeSpanBox(const BoxReadings& boxes) {
  const Settings& settings = boxes.UserSettings();
  const auto from = boxes.Date(Box::FromDate);
  const auto to = boxes.Date(Box::ToDate);
  // An empty Span box: the days that Calculate would write there.
  if (boxes.Empty(Box::Span)) {
    if (!from || !to) return std::nullopt;
    return DescribeSpan(DaysBetween(*from, *to), from, +1.0, Say::CalendarTerms,
                        TellBusinessDays(nullptr, settings), settings);
  }
  const auto& span = boxes.Span();
  if (!span) return std::nullopt;
  const HolidaysTold business = TellBusinessDays(&*span, settings);
  const std::optional<DateValue> anchor = from ? from : to;
  const int direction = from ? +1 : -1;
  // Days alone (a number, weeks, days): told in calendar terms from the date.
  if (span->InDaysAlone()) {
    const double days = span->SignedDays();
    if (!std::isfinite(days)) return std::nullopt;
    return DescribeSpan(days, anchor, direction, Say::CalendarTerms, business, settings);
  }
  if (!anchor) return DescribeTerms(*span, settings);
  // Both dates, and a span that does not reach the To Date from the From Date but reaches the From
  // Date back from the To Date (as the From Date road laid it): told as laid back from the To
  // Date, its own length with its hours, as the To Date road's span is told laid from the From
  // Date ("3034 days and 12 hours later" on both roads, not the whole days between the dates).
  if (from && to && !Reaches(boxes, *to) && ReachesBack(boxes, *from))
    return DescribeSpan(DaysBetween(*boxes.Laid(-1), *to), to, -1, Say::Days, business, settings);
  // Years, months or weekdays: the days they lay from the date, told in days.
  const auto reached = boxes.Laid(direction);
  if (!reached) return Beyond(settings);
  const double days = direction * DaysBetween(*anchor, *reached);
  return DescribeSpan(days, anchor, direction, Say::Days, business, settings);
}

bool SpanOverwritten(const BoxReadings& boxes, const CalculateDecision& decision) {
  // Only a Span that the user gave is overwritten: Calculate empties it first, then the Span road
  // writes the days between the dates.
  if (decision.road != CalculateRoad::SpanRoad || boxes.Empty(Box::Span) ||
      decision.outcome != CalculateOutcome::Answered || !decision.from || !decision.to)
    return false;
  return !boxes.Span() || !(Reaches(boxes, *decision.to) || ReachesBack(boxes, *decision.from));
}

std::optional<std::string> DescribeSpanOverwrite(const BoxReadings& boxes,
                                                 const CalculateDecision& decision) {
  if (!SpanOverwritten(boxes, decision)) return std::nullopt;
  const Catalogue& words = CatalogueOf(boxes.UserSettings().language);
  std::string text = Fill(words.Say(Phrase::kEnterWillPut), {{"days", decision.written_text}});
  if (const auto& span = boxes.Span()) text += ' ' + AskForTheDate(*span, boxes.UserSettings());
  return text;
}

namespace {

// "Ctrl+Z in the Span brings back your 90 days", as Enter took it (`how`): the span in its own
// terms, or the text as typed, quoted, where it is no span.
std::string BringsBack(std::string_view span_text, Phrase how, const Settings& settings) {
  const Catalogue& words = CatalogueOf(settings.language);
  const auto span = ReadSpanInTerms(span_text);
  const std::string said =
      span ? SpanTerms(*span, settings) : Fill(words.Say(Phrase::kQuoted), {{"text", span_text}});
  return Fill(words.Say(how), {{"span", said}});
}

}  // namespace

std::string DescribeSpanReplaced(std::string_view span_text, const Settings& settings) {
  return BringsBack(span_text, Phrase::kBringsBackReplaced, settings);
}

std::string DescribeSpanEmptied(std::string_view span_text, const Settings& settings) {
  return BringsBack(span_text, Phrase::kBringsBackTookOut, settings);
}

}  // namespace tessavel
