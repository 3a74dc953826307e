// Runs the Calculate command on box texts read from standard input, one case a line: the From
// Date, To Date and Span texts apart by tabs. Writes the three texts after the command and what
// it showed ("-" for nothing, "BEEP", or the message), apart by tabs, one line a case.
#include <iostream>
#include <string>

#include "fake_calculate_window.h"

int main() {
  std::ios::sync_with_stdio(false);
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
