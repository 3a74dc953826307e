// Runs the Calculate command on box texts read from standard input, one case a line: the From
// Date, To Date and Span texts apart by tabs. Writes the three texts after the command and what
// it showed ("-" for nothing, "BEEP", or the message), apart by tabs, one line a case.
//
// With --describe-span it reads the same lines and writes the Span's description in calendar
// terms for each, or "-" for none.
//
// With --every-day it reads nothing and writes, for every day of the range, the date box text
// that FormatDateBox writes and that text described in words, apart by a tab.
//
// With --read-date it reads lines of today ("mm/dd/yyyy") and a date box's text apart by a tab,
// and writes the text as the date box reads it on that day: "mm/dd/yyyy", or "-" for no date.
//
// With --holidays FIRST LAST it reads nothing and writes, for each day from the first of January
// of the year FIRST to the last of December of LAST that is a weekday kept as a holiday of the
// region, the day as yyyy-mm-dd and the name of each holiday kept on it, apart by tabs (a day of
// two holidays is one line with both names).
//
// --region TERRITORY first ("US", "GB", "DE") gives the user's own region, whose holidays
// business days skip; without it, none.
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "core/box_conversions.h"
#include "core/date_description.h"
#include "fake_calculate_window.h"
#include "services/date_reading.h"
#include "services/local_time.h"
#include "services/public_holidays.h"
#include "support/box_texts.h"

namespace {

using tessavel::Settings;

void WriteEveryDay(const Settings& settings) {
  for (double day = tessavel::kFirstDateSerial; day <= tessavel::kLastDateSerial; ++day) {
    const std::string text = tessavel::FormatDateBox(tessavel::DateValue{day}, settings);
    std::cout << text << '\t' << tessavel::DescribeDateBox(text, settings).value_or("-") << '\n';
  }
}

// The three box texts of a line apart by tabs; false for a line without two tabs.
bool SplitLine(const std::string& line, std::string (&texts)[3]) {
  const auto first = line.find('\t');
  const auto second = first == std::string::npos ? first : line.find('\t', first + 1);
  if (second == std::string::npos) return false;
  texts[0] = line.substr(0, first);
  texts[1] = line.substr(first + 1, second - first - 1);
  texts[2] = line.substr(second + 1);
  return true;
}

void DescribeSpanLines(const Settings& settings) {
  std::string line;
  std::string texts[3];
  while (std::getline(std::cin, line)) {
    if (!SplitLine(line, texts)) {
      std::cout << "malformed\n";
      continue;
    }
    std::cout << tessavel::DescribeSpanBox(texts[0], texts[1], texts[2], settings).value_or("-")
              << '\n';
  }
}

void ReadDateLines(const Settings& settings) {
  std::string line;
  while (std::getline(std::cin, line)) {
    const auto tab = line.find('\t');
    const auto today = tab == std::string::npos
                           ? std::nullopt
                           : tessavel::ReadDateBox(line.substr(0, tab), settings);
    if (!today) {
      std::cout << "malformed\n";
      continue;
    }
    Settings on_the_day = settings;
    on_the_day.today = *today;
    const auto date = tessavel::ReadDateBox(line.substr(tab + 1), on_the_day);
    std::cout << (date ? tessavel::FormatDateBox(date, settings) : "-") << '\n';
  }
}

void CalculateLines(const Settings& settings) {
  std::string line;
  while (std::getline(std::cin, line)) {
    std::string texts[3];
    if (!SplitLine(line, texts)) {
      std::cout << "malformed\n";
      continue;
    }
    tessavel::testing_support::FakeCalculateWindow window(texts[0], texts[1], texts[2]);
    tessavel::Calculate(window, settings);
    using tessavel::Box;
    std::cout << window.boxes[Box::FromDate] << '\t' << window.boxes[Box::ToDate] << '\t'
              << window.boxes[Box::Span] << '\t'
              << (window.shown.empty() ? std::string("-") : window.shown.front().prompt) << '\n';
  }
}

}  // namespace

void WriteHolidays(int first_year, int last_year, const tessavel::Settings& settings) {
  const auto region = settings.region;
  const auto first = tessavel::BuildDate(static_cast<std::int16_t>(first_year), 1, 1);
  const auto last = tessavel::BuildDate(static_cast<std::int16_t>(last_year), 12, 31);
  if (!region || !first || !last) return;
  tessavel::ForEachDayKept(
      *region, static_cast<std::int32_t>(first->serial), static_cast<std::int32_t>(last->serial),
      [](const tessavel::HolidaysOnDay& on_day) {
        std::cout << tessavel::FormatDateValue(tessavel::DateValue{static_cast<double>(on_day.day)},
                                               {tessavel::DateOrder::YearFirst, '-'});
        for (const tessavel::Holiday& holiday : on_day) std::cout << '\t' << holiday.name;
        std::cout << '\n';
        return true;
      });
}

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  int next = 1;
  // Month first, today the clock's, the region the one named.
  Settings settings;
  settings.today = tessavel::PresentDay();
  if (argc > 2 && std::string_view(argv[1]) == "--region") {
    settings.region = tessavel::RegionOfTerritory(argv[2]);
    next = 3;
  }
  const std::string_view mode = argc > next ? argv[next] : "";
  if (mode == "--holidays" && argc > next + 2)
    WriteHolidays(std::atoi(argv[next + 1]), std::atoi(argv[next + 2]), settings);
  else if (mode == "--every-day")
    WriteEveryDay(settings);
  else if (mode == "--describe-span")
    DescribeSpanLines(settings);
  else if (mode == "--read-date")
    ReadDateLines(settings);
  else
    CalculateLines(settings);
}
