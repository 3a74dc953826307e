#include "link_dates.h"

#include "box_conversions.h"
#include "services/date_reading.h"

namespace tessavel {
namespace {

constexpr DateForm kIsoForm{DateOrder::YearFirst, '-'};
constexpr DateForm kMonthFirstForm{DateOrder::MonthFirst, '/'};

// Digits with marks between them: a date in numbers, whose order depends on who wrote it.
bool InNumbers(std::string_view text) {
  bool digits = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9')
      digits = true;
    else if (c != '/' && c != '-' && c != '.' && c != ',' && c != ' ' && c != '\t')
      return false;
  }
  return digits;
}

}  // namespace

std::string LinkText(std::string_view box_text, const Settings& settings) {
  if (!InNumbers(box_text)) return std::string(box_text);
  const auto date = ReadDate(box_text, settings);
  return date ? FormatDateValue(date, kIsoForm) : std::string(box_text);
}

std::string BoxTextFromLink(std::string_view link_text, const Settings& settings) {
  if (!InNumbers(link_text)) return std::string(link_text);
  // Four digits first are a year, as the links of today write it; any other date in numbers in a
  // link was written month first, as links were before.
  const std::string_view text = link_text.substr(link_text.find_first_not_of(" \t"));
  const bool year_first = text.size() > 4 && text.substr(0, 4).find_first_not_of("0123456789") ==
                                                 std::string_view::npos;
  Settings in_link = settings;
  in_link.form = year_first ? kIsoForm : kMonthFirstForm;
  const auto date = ReadDate(text, in_link);
  return date ? FormatDateBox(date, settings) : std::string(link_text);
}

}  // namespace tessavel
