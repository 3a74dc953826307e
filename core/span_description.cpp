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
#include "services/date_line.h"
#include "services/number_text.h"
#include "services/public_holidays.h"
#include "user_texts.h"

namespace tessavel {
namespace {

constexpr std::int64_t kMinutesPerDay = 24 * 60;
// The most days that two dates of the range lie apart; no calculation moves a date further.
constexpr double kLongestSpan = kLastDateSerial - kFirstDateSerial;

// "1 day", "2 days", "28612 weeks".
std::string Count(std::int64_t count, std::string_view unit) {
  std::string text = std::to_string(count);
  text += ' ';
  text += unit;
  if (count != 1) text += 's';
  return text;
}

// Terms joined "A", "A and B", "A, B and C".
std::string JoinSaid(const std::vector<std::string>& said) {
  std::string text;
  for (std::size_t i = 0; i < said.size(); ++i) {
    if (i > 0) text += i + 1 == said.size() ? " and " : ", ";
    text += said[i];
  }
  return text;
}

// The parts that are not zero, joined as JoinSaid joins them.
std::string JoinParts(const std::vector<std::pair<std::int64_t, std::string_view>>& parts) {
  std::vector<std::string> said;
  for (const auto& [count, unit] : parts)
    if (count != 0) said.push_back(Count(count, unit));
  return JoinSaid(said);
}

// "no weekdays", "1 weekday", "21 weekdays".
std::string Weekdays(std::int64_t count) {
  return count == 0 ? std::string("no weekdays") : Count(count, "weekday");
}

std::string Beyond(const Settings& settings) {
  return BeyondRangeWords(settings);
}

// A count said with both dates counted: "23 weekdays, 24 counting both".
std::string CountingBoth(std::int64_t count) {
  return ", " + std::to_string(count) + std::string(texts::kCountingBoth);
}

// Where business days are counted: " in the US", " in England and Wales".
std::string InRegion(Region region) {
  return std::string(texts::kIn) + std::string(FactsOf(region).said_as);
}

// "no business days", "1 business day", "21 business days".
std::string BusinessDays(std::int64_t count) {
  return count == 0 ? std::string(texts::kNoBusinessDays) : Count(count, "business day");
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
std::string HolidayWords(const HolidaysOnDay& on_day) {
  std::vector<std::string> names;
  for (const Holiday& holiday : on_day) names.emplace_back(holiday.name);
  std::string text = JoinSaid(names);
  text += " (";
  if (on_day.Moved()) text += texts::kObserved;
  text += DateWithWeekday(DateValue{static_cast<double>(on_day.day)});
  return text + ')';
}

// The business days from the earlier day to the later in `region`, with the holidays skipped:
// "; 21 business days in the US, 22 counting both, skipping Christmas Day (Friday, December 25,
// 2026)"; "" where a holiday is told only when one falls between and none does.
std::string BusinessDaysWords(DateValue earlier, DateValue later, std::int64_t weekdays,
                              const HolidaysTold& told) {
  if (!told.region) return {};
  const Region region = *told.region;
  const auto first = static_cast<std::int32_t>(earlier.serial) + 1;
  const auto last = static_cast<std::int32_t>(later.serial);
  std::vector<std::string> named;
  std::int64_t skipped = 0;
  ForEachDayKept(region, first, last, [&](const HolidaysOnDay& on_day) {
    if (named.size() < texts::kHolidaysNamed) named.push_back(HolidayWords(on_day));
    ++skipped;
    return true;
  });
  if (skipped == 0 && !told.always) return {};
  const std::int64_t business = weekdays - skipped;
  std::string text = "; " + BusinessDays(business) + InRegion(region);
  text += CountingBoth(business + (IsBusinessDay(earlier, region) ? 1 : 0));
  if (skipped > 0) {
    const auto more = skipped - static_cast<std::int64_t>(named.size());
    if (more > 0) named.push_back(std::to_string(more) + std::string(texts::kMore));
    text += std::string(texts::kSkipping) + JoinSaid(named);
  }
  // Before the region's first year its holidays are not known: those days count as weekdays.
  const int first_year = FactsOf(region).first_year;
  if (static_cast<int>(date_line::CivilDate(earlier.serial).year()) < first_year)
    text += std::string(texts::kHolidaysNotKnownBefore) + std::to_string(first_year);
  return text;
}

// How the leading part says the whole days: as the calendar counts them between the two days
// (years, months and days), or as days alone.
enum class Say { CalendarTerms, Days };

// `span` days laid on the calendar from `anchor` in `direction` (+1 from the From Date, -1 back
// from the To Date), or on none; the business days told as `business` says.
std::string DescribeSpan(double span, std::optional<DateValue> anchor, double direction, Say say,
                         const HolidaysTold& business, const Settings& settings) {
  if (span == 0) return std::string(texts::kSameDay);
  if (std::fabs(span) >= kLongestSpan + 1) return Beyond(settings);
  // Calculate would beep: the result lies beyond the range.
  if (anchor && !AddDays(*anchor, direction * span)) return Beyond(settings);
  const std::string_view side = span > 0 ? texts::kLater : texts::kEarlier;
  // Half a minute rounds away from zero.
  const auto signed_minutes = static_cast<std::int64_t>(std::round(span * kMinutesPerDay));
  if (signed_minutes == 0) return std::string(texts::kLessThanAMinute) + std::string(side);
  const std::int64_t minutes = signed_minutes < 0 ? -signed_minutes : signed_minutes;
  const std::int64_t days = minutes / kMinutesPerDay;
  const std::int64_t hours = minutes % kMinutesPerDay / 60;
  const std::int64_t minute = minutes % 60;

  CalendarPeriod period{0, 0, static_cast<int>(days)};
  std::optional<std::int64_t> weekdays;
  // Counted between two dates: the same counts with both dates counted, and the business days.
  std::string both;
  std::string weekdays_both;
  std::string business_days;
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
      weekdays = WeekdaysBetween(start, *other);
      const DateValue earlier = step < 0 ? *other : start;
      const DateValue later = step < 0 ? start : *other;
      // "11 days later; 12 counting both dates", the unit said again where the days are not alone
      // before it: "1 month and 1 day later; 32 days counting both dates".
      const bool days_alone = period.years == 0 && period.months == 0 && hours == 0 && minute == 0;
      both = "; " + (days_alone ? std::to_string(days + 1) : Count(days + 1, "day")) +
             std::string(texts::kCountingBothDates);
      weekdays_both = CountingBoth(*weekdays + (date_line::IsWeekday(earlier.serial) ? 1 : 0));
      business_days = BusinessDaysWords(earlier, later, *weekdays, business);
    }
  }
  std::string text = JoinParts({{period.years, "year"},
                                {period.months, "month"},
                                {period.days, "day"},
                                {hours, "hour"},
                                {minute, "minute"}});
  text += side;
  text += both;
  if (days >= 7) {
    text += " (";
    text += JoinParts({{days / 7, "week"}, {days % 7, "day"}, {hours, "hour"}, {minute, "minute"}});
    if (weekdays) text += "; " + Weekdays(*weekdays) + weekdays_both + business_days;
    text += ')';
  } else if (weekdays) {
    text += " (" + Weekdays(*weekdays) + weekdays_both + business_days + ")";
  }
  return text;
}

// A span in years, months or weekdays with no date to lay it from: its terms as said, weeks in
// days: "1 year, 2 months and 10 days later", "10 weekdays later".
std::string DescribeTerms(const CalendarSpan& span, const Settings& settings) {
  const std::string_view side = span.sign > 0 ? texts::kLater : texts::kEarlier;
  if (span.in_weekdays) {
    if (span.weekdays == 0) return std::string(texts::kSameDay);
    if (span.weekdays > kLongestSpan) return Beyond(settings);
    const auto count = static_cast<std::int64_t>(span.weekdays);
    const auto region = HolidaysSkipped(span, settings.region);
    // "10 business days later in the US", "10 weekdays later, counting both dates".
    std::string text = region ? BusinessDays(count) : Count(count, "weekday");
    text += side;
    if (region) text += InRegion(*region);
    if (span.counting_both) text += ',' + std::string(texts::kCountingBothDates);
    return text;
  }
  const double days = span.weeks * 7 + span.days;
  // Longer than the range itself: no date has room for it.
  if (span.years * 12 + span.months > kMostMonthsApart || days > kLongestSpan)
    return Beyond(settings);
  const auto minutes = static_cast<std::int64_t>(std::round(days * kMinutesPerDay));
  const std::string parts = JoinParts({{static_cast<std::int64_t>(span.years), "year"},
                                       {static_cast<std::int64_t>(span.months), "month"},
                                       {minutes / kMinutesPerDay, "day"},
                                       {minutes % kMinutesPerDay / 60, "hour"},
                                       {minutes % 60, "minute"}});
  if (parts.empty()) return std::string(texts::kSameDay);
  return parts + std::string(side);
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
std::string Term(double count, std::string_view unit) {
  std::string text = NumberToText(count);
  text += ' ';
  text += unit;
  if (count != 1) text += 's';
  return text;
}

// The span in its own terms, without its sign: "90 days", "3 months", "1 year and 2 weeks",
// "2 weeks and 1 day", "10 weekdays".
std::string SpanTerms(const CalendarSpan& span, const Settings& settings) {
  const std::string both = span.counting_both ? std::string(texts::kCountingBothDates) : "";
  if (span.in_weekdays) {
    if (const auto region = HolidaysSkipped(span, settings.region))
      return Term(span.weekdays, "business day") + InRegion(*region) + both;
    return Term(span.weekdays, "weekday") + both;
  }
  if (span.counting_both) return Term(span.days, "day") + both;
  if (span.InDaysAlone() && span.weeks == 0) return Term(std::fabs(span.SignedDays()), "day");
  std::vector<std::string> said;
  for (const auto& [count, unit] : {std::pair{span.years, "year"},
                                    {span.months, "month"},
                                    {span.weeks, "week"},
                                    {span.days, "day"}})
    if (count != 0) said.push_back(Term(count, unit));
  return JoinSaid(said);
}

// How to ask for the date that the span gives from the From Date: "For the date 90 days after the
// From Date, empty the To Date first" (no full stop).
std::string AskForTheDate(const CalendarSpan& span, const Settings& settings) {
  const bool back = span.InDaysAlone() ? span.SignedDays() < 0 : span.sign < 0;
  std::string text(texts::kForTheDate);
  text += SpanTerms(span, settings);
  text += back ? texts::kBeforeTheFromDate : texts::kAfterTheFromDate;
  text += texts::kEmptyTheToDateFirst;
  return text;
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
  std::string text = std::string(texts::kEnterWillPut) + decision.written_text +
                     std::string(texts::kDaysBetweenInTheSpan);
  if (const auto& span = boxes.Span())
    text += ' ' + AskForTheDate(*span, boxes.UserSettings()) + '.';
  return text;
}

namespace {

// "Ctrl+Z in the Span brings back your 90 days" and how Enter took it: the span in its own terms,
// or the text as typed where it is no span.
std::string BringsBack(std::string_view span_text, std::string_view how, const Settings& settings) {
  const auto span = ReadSpanInTerms(span_text);
  std::string text = std::string(texts::kCtrlZBringsBack);
  text += span ? SpanTerms(*span, settings) : "\u201c" + std::string(span_text) + "\u201d";
  text += how;
  return text;
}

}  // namespace

std::string DescribeSpanReplaced(std::string_view span_text, const Settings& settings) {
  return BringsBack(span_text, texts::kWhichEnterReplaced, settings);
}

std::string DescribeSpanEmptied(std::string_view span_text, const Settings& settings) {
  return BringsBack(span_text, texts::kWhichEnterTookOut, settings);
}

}  // namespace tessavel
