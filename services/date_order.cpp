#include "date_order.h"

namespace tessavel {

DateForm DateFormFromPattern(std::string_view pattern) {
  char order[3] = {};  // d, M and y as they first appear
  int letters = 0;
  char separator = 0;
  char previous = 0;
  int run = 0;
  for (const char c : pattern) {
    if (c == 'd' || c == 'M' || c == 'y') {
      run = c == previous ? run + 1 : 1;
      // A month of three letters or more is its name: no date in numbers.
      if (c == 'M' && run >= 3) return {};
      bool known = false;
      for (int i = 0; i < letters; ++i) known = known || order[i] == c;
      if (!known) order[letters++] = c;
    } else if (letters > 0 && separator == 0 && (c == '/' || c == '-' || c == '.' || c == ' ')) {
      separator = c;
    }
    previous = c;
  }
  if (letters != 3 || separator == 0) return {};
  if (order[0] == 'M' && order[1] == 'd') return {DateOrder::MonthFirst, separator};
  if (order[0] == 'd' && order[1] == 'M') return {DateOrder::DayFirst, separator};
  if (order[0] == 'y' && order[1] == 'M') return {DateOrder::YearFirst, separator};
  return {};
}

}  // namespace tessavel
