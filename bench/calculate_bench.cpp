// What one Calculate costs on each road, with days and with spans in calendar terms, in each order
// of dates, with business days in a region, ReadDateBox alone, and the Span's words. Not run by
// the tests.
#include <benchmark/benchmark.h>

#include "core/box_conversions.h"
#include "core/box_words.h"
#include "core/calculate.h"
#include "core/date_description.h"
#include "services/business_days.h"
#include "services/catalogue.h"
#include "services/local_time.h"
#include "services/public_holidays.h"
#include "services/weekdays.h"

namespace tessavel {
namespace {

// A window that keeps the boxes' texts and does nothing else, so that only the command is timed.
class BenchWindow : public CalculateWindow {
 public:
  std::string BoxText(Box box) const override { return boxes[box]; }
  void SetBoxText(Box box, const std::string& text) override { boxes[box] = text; }
  void ShowMessage(std::string_view, std::optional<int>, std::optional<std::string_view>) override {
  }
  void Beep() override {}
  PerBox<std::string> boxes;
};

PerBox<std::string> Typed(const char* from, const char* to, const char* span) {
  return {{from, to, span}};
}

// The user's settings with today read from the clock, as a window reads the boxes with them.
Settings Now(const Settings& users) {
  Settings now = users;
  now.today = PresentDay();
  return now;
}

void RunRoadWith(benchmark::State& state, const PerBox<std::string>& typed, Box result,
                 const Settings& users) {
  BenchWindow window;
  window.boxes = typed;
  for (auto _ : state) {
    window.boxes[result].clear();
    Calculate(window, Now(users));
    benchmark::DoNotOptimize(window.boxes);
  }
}

void RunRoad(benchmark::State& state, const PerBox<std::string>& typed, Box result) {
  RunRoadWith(state, typed, result, Settings{});
}

// The same road with dates in another order than month first.
void RunRoadInOrder(benchmark::State& state, const PerBox<std::string>& typed, Box result,
                    DateForm form) {
  Settings users;
  users.form = form;
  RunRoadWith(state, typed, result, users);
}

// The same road with business days in the user's own region.
void RunRoadInRegion(benchmark::State& state, const PerBox<std::string>& typed, Box result,
                     std::optional<Region> region) {
  Settings users;
  users.region = region;
  RunRoadWith(state, typed, result, users);
}

// Business days laid alone, in the US, over spans of 1 to 1000 years of business days: the cost
// grows with the years that a span covers, not with its days.
void BM_AddBusinessDays(benchmark::State& state) {
  const double count = static_cast<double>(state.range(0));
  const DateValue from = *BuildDate(2026, 12, 13);
  for (auto _ : state) benchmark::DoNotOptimize(AddBusinessDays(from, count, Region::UnitedStates));
}
// The same from a date in another year each time, so that no year's holidays are kept from the
// time before: what the first keystroke in a new year costs.
void BM_AddBusinessDaysInNewYears(benchmark::State& state) {
  const double count = static_cast<double>(state.range(0));
  const double first = BuildDate(2000, 6, 15)->serial;
  double day = first;
  for (auto _ : state) {
    benchmark::DoNotOptimize(AddBusinessDays(DateValue{day}, count, Region::UnitedStates));
    day = day > first + 365.25 * 3000 ? first : day + 365.25 * 17;
  }
}
void BM_AddWeekdays(benchmark::State& state) {
  const double count = static_cast<double>(state.range(0));
  const DateValue from = *BuildDate(2026, 12, 13);
  for (auto _ : state) benchmark::DoNotOptimize(AddWeekdays(from, count));
}

// What one keystroke tells: every box's words and the answer line, from the boxes as typed.
void KeystrokeWith(benchmark::State& state, const PerBox<std::string>& typed,
                   const Settings& users) {
  for (auto _ : state) {
    const BoxReadings boxes(typed, Now(users));
    benchmark::DoNotOptimize(AnswerLine(DescribeBoxes(boxes, Decide(boxes)).on_answer_line,
                                        CatalogueOf(boxes.UserSettings().language)));
  }
}
void Keystroke(benchmark::State& state, const PerBox<std::string>& typed) {
  KeystrokeWith(state, typed, Settings{});
}

// The Span's words alone, from the three texts.
std::optional<std::string> SpanWords(const char* from, const char* to, const char* span) {
  return DescribeSpanBox(BoxReadings(Typed(from, to, span), Now(Settings{})));
}

void BM_ReadSpanInTerms(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadSpanInTerms("1 year, 2 months and 3 days"));
}
// A date in words with its weekday and its ISO week, as every box tells it on each keystroke.
void BM_DescribeDateBoxWithTheWeek(benchmark::State& state) {
  for (auto _ : state) {
    const Settings now = Now(Settings{});
    benchmark::DoNotOptimize(
        DateInWords(*ReadDateBox("12/18/2026", now), CatalogueOf(now.language)));
  }
}
void BM_ReadDateBox(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadDateBox("12/01/1997", Now(Settings{})));
}
void BM_ReadDateBoxTypedForm(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadDateBox("December 1, 1997", Now(Settings{})));
}
// The Span's description is made again on every keystroke in any of the three boxes.
void BM_DescribeSpanFromDate(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SpanWords("12/01/1997", "", "397.75"));
}
void BM_DescribeSpanBetweenDates(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SpanWords("12/01/1997", "01/02/1999", ""));
}
void BM_DescribeSpanTypedForms(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(SpanWords("December 1, 1997", "Jan 2 1999", "-1,234.5"));
}

// The words of a span in calendar terms, and of the longest span with its weekdays counted.
void BM_DescribeSpanInMonths(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(SpanWords("01/31/2024", "", "1 year, 2 months and 3 days"));
}
void BM_DescribeSpanLongWithWeekdays(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SpanWords("01/01/0100", "12/31/9999", ""));
}

// Each road of Calculate: the boxes as typed, and the box it fills in.
BENCHMARK_CAPTURE(RunRoad, ToDate, Typed("12/01/1997", "", "30"), Box::ToDate);
BENCHMARK_CAPTURE(RunRoad, FromDate, Typed("", "12/31/1997", "30"), Box::FromDate);
BENCHMARK_CAPTURE(RunRoad, Span, Typed("12/01/1997", "12/31/1997", ""), Box::Span);
// The days roads with the day first (en-GB, de) and the year first (ja), as the one above.
BENCHMARK_CAPTURE(RunRoadInOrder, ToDateDayFirst, Typed("01/12/1997", "", "30"), Box::ToDate,
                  DateForm{DateOrder::DayFirst, '/'});
BENCHMARK_CAPTURE(RunRoadInOrder, SpanDayFirst, Typed("01.12.1997", "31.12.1997", ""), Box::Span,
                  DateForm{DateOrder::DayFirst, '.'});
BENCHMARK_CAPTURE(RunRoadInOrder, ToDateYearFirst, Typed("1997/12/01", "", "30"), Box::ToDate,
                  DateForm{DateOrder::YearFirst, '/'});
// Spans in calendar terms: read, then laid months first, then days; weekdays past the weekends.
BENCHMARK_CAPTURE(RunRoad, ToDateInMonths, Typed("01/31/2024", "", "1 year, 2 months and 3 days"),
                  Box::ToDate);
BENCHMARK_CAPTURE(RunRoad, ToDateIso, Typed("01/31/2024", "", "P1Y2M3W4D"), Box::ToDate);
BENCHMARK_CAPTURE(RunRoad, FromDateInWeekdays, Typed("", "12/25/2026", "10 business days"),
                  Box::FromDate);
// Weekdays against business days with the holidays of the US, over two weeks, a quarter and a
// year of business days.
BENCHMARK_CAPTURE(RunRoadInRegion, ToDateTenWeekdays, Typed("12/13/2026", "", "10 weekdays"),
                  Box::ToDate, std::nullopt);
BENCHMARK_CAPTURE(RunRoadInRegion, ToDateTenBusinessDaysUs,
                  Typed("12/13/2026", "", "10 business days"), Box::ToDate, Region::UnitedStates);
BENCHMARK_CAPTURE(RunRoadInRegion, ToDateQuarterWeekdays, Typed("12/13/2026", "", "65 weekdays"),
                  Box::ToDate, std::nullopt);
BENCHMARK_CAPTURE(RunRoadInRegion, ToDateQuarterBusinessDaysUs,
                  Typed("12/13/2026", "", "65 business days"), Box::ToDate, Region::UnitedStates);
BENCHMARK_CAPTURE(RunRoadInRegion, ToDateYearWeekdays, Typed("12/13/2026", "", "260 weekdays"),
                  Box::ToDate, std::nullopt);
BENCHMARK_CAPTURE(RunRoadInRegion, ToDateYearBusinessDaysUs,
                  Typed("12/13/2026", "", "260 business days"), Box::ToDate, Region::UnitedStates);
BENCHMARK_CAPTURE(RunRoadInRegion, FromDateYearBusinessDaysGermany,
                  Typed("", "12/13/2026", "260 business days"), Box::FromDate, Region::Germany);
BENCHMARK(BM_AddWeekdays)->Arg(260)->Arg(2600)->Arg(26000)->Arg(260000);
BENCHMARK(BM_AddBusinessDays)->Arg(260)->Arg(2600)->Arg(26000)->Arg(260000);
BENCHMARK(BM_AddBusinessDaysInNewYears)->Arg(10)->Arg(260)->Arg(2600);
// Dates said from today against the same kind of date written out (the clock is read for the
// ones said from today).
BENCHMARK_CAPTURE(RunRoad, ToDateWrittenDate, Typed("12/18/2026", "", "30"), Box::ToDate);
BENCHMARK_CAPTURE(RunRoad, ToDateNextFriday, Typed("next friday", "", "30"), Box::ToDate);
BENCHMARK_CAPTURE(RunRoad, ToDateInThreeWeeks, Typed("in 3 weeks", "", "30"), Box::ToDate);
// A keystroke's words: the window as it opens, a date and a span, two dates, and all three
// filled where the Span does not join the dates (the answer line says what Calculate will write).
BENCHMARK_CAPTURE(Keystroke, AtStart, Typed("12/14/2026", "12/14/2026", "0"));
BENCHMARK_CAPTURE(Keystroke, DateAndSpan, Typed("12/01/1997", "", "30"));
BENCHMARK_CAPTURE(Keystroke, TwoDates, Typed("12/01/1997", "01/02/1999", ""));
BENCHMARK_CAPTURE(Keystroke, AllThreeInMonths, Typed("12/14/2026", "12/25/2026", "3 months"));
// Two dates with holidays of the user's region between them, named in the words.
void KeystrokeInRegion(benchmark::State& state, const PerBox<std::string>& typed) {
  Settings users;
  users.region = Region::UnitedStates;
  KeystrokeWith(state, typed, users);
}
BENCHMARK_CAPTURE(KeystrokeInRegion, TwoDatesUs, Typed("12/01/1997", "01/02/1999", ""));
// Refused texts, each told why: the calendar's terms, a word put right, a span's hours.
BENCHMARK_CAPTURE(Keystroke, NoSuchDay, Typed("02/30/2026", "", "30"));
BENCHMARK_CAPTURE(Keystroke, WeekdayMistyped, Typed("next fryday", "", "30"));
BENCHMARK_CAPTURE(Keystroke, NoSuchWord, Typed("abcdefgh", "", "30"));
BENCHMARK_CAPTURE(Keystroke, SpanInHours, Typed("12/01/1997", "", "3 hours"));
BENCHMARK(BM_DescribeDateBoxWithTheWeek);
BENCHMARK(BM_ReadSpanInTerms);
BENCHMARK(BM_ReadDateBox);
BENCHMARK(BM_ReadDateBoxTypedForm);
BENCHMARK(BM_DescribeSpanFromDate);
BENCHMARK(BM_DescribeSpanBetweenDates);
BENCHMARK(BM_DescribeSpanTypedForms);
BENCHMARK(BM_DescribeSpanInMonths);
BENCHMARK(BM_DescribeSpanLongWithWeekdays);

}  // namespace
}  // namespace tessavel

BENCHMARK_MAIN();
