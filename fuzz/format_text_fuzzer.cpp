// Any text through the date reading, on a fixed day, in each order of dates (the input's first
// byte picks one): it comes back unchanged, as the empty text (a form that names no date), or as
// a date written in that order's form, which reads back as itself.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/box_conversions.h"
#include "services/date_reading.h"
#include "services/date_value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  constexpr tessavel::DateForm kForms[] = {{tessavel::DateOrder::MonthFirst, '/'},
                                           {tessavel::DateOrder::DayFirst, '/'},
                                           {tessavel::DateOrder::DayFirst, '.'},
                                           {tessavel::DateOrder::YearFirst, '-'}};
  const tessavel::DateForm form = kForms[data[0] % 4];
  tessavel::Settings settings;
  settings.form = form;
  settings.today = *tessavel::BuildDate(2026, 12, 13);
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::string formatted = tessavel::FormatText(text, settings);
  if (formatted == text) return 0;
  if (formatted.empty()) {
    // No date: whatever the text's characters, it never reads as one by position.
    if (tessavel::ReadDateBox(formatted, settings)) std::abort();
    return 0;
  }
  const bool year_first = form.order == tessavel::DateOrder::YearFirst;
  if (formatted.size() != 10 || formatted[year_first ? 4 : 2] != form.separator ||
      formatted[year_first ? 7 : 5] != form.separator)
    std::abort();
  if (tessavel::FormatText(formatted, settings) != formatted) std::abort();
  if (!tessavel::ReadDateBox(formatted, settings)) std::abort();
  return 0;
}
