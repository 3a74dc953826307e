// Runs the Calculate command on box texts read from standard input, one case a line: the From
// Date, To Date and Span texts apart by tabs. Writes the three texts after the command and what
// it showed ("-" for nothing, "BEEP", or the message), apart by tabs, one line a case.
//
// With --every-day it reads nothing and writes, for every day of the range, the date box text
// that FormatDateBox writes and that text described in words, apart by a tab.
#include <iostream>
#include <string>
#include <string_view>

#include "core/box_conversions.h"
#include "core/date_description.h"
#include "fake_calculate_window.h"

namespace {

void WriteEveryDay() {
  for (double day = tessavel::kFirstDateSerial; day <= tessavel::kLastDateSerial; ++day) {
    const std::string text = tessavel::FormatDateBox(tessavel::DateValue{day});
    std::cout << text << '\t' << tessavel::DescribeDateBox(text).value_or("-") << '\n';
  }
}

void CalculateLines() {
  std::string line;
  while (std::getline(std::cin, line)) {
    const auto first = line.find('\t');
    const auto second = line.find('\t', first + 1);
    if (first == std::string::npos || second == std::string::npos) {
      std::cout << "malformed\n";
      continue;
    }
    tessavel::testing_support::FakeCalculateWindow window(
        line.substr(0, first), line.substr(first + 1, second - first - 1), line.substr(second + 1));
    tessavel::Calculate(window);
    std::cout << window.boxes[0] << '\t' << window.boxes[1] << '\t' << window.boxes[2] << '\t'
              << (window.shown.empty() ? std::string("-") : window.shown.front().prompt) << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  if (argc > 1 && std::string_view(argv[1]) == "--every-day")
    WriteEveryDay();
  else
    CalculateLines();
}
