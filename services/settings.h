// The user's own settings, as one value that every reading, decision and word takes: nothing
// that they change is kept anywhere else. A front end makes it from its system's settings as a
// window starts (SettingsOf, ui/main_presenter.h), and each reading of the boxes takes it with
// the day of that moment as today; a test gives each part as it needs.
//   Settings{}                                  English, 12/25/2026, no region, today 12/30/1899
//   {.form = {DateOrder::DayFirst, '.'}, .region = Region::Germany, .today = 12/13/2026}
//                                               25.12.2026, business days less Germany's
//                                               holidays, "tomorrow" 14.12.2026
#pragma once

#include <optional>

#include "date_order.h"
#include "date_serial.h"
#include "region.h"

namespace tessavel {

// The language that the program writes its words in and reads them in.
enum class Language { English };

struct Settings {
  Language language = Language::English;
  // How dates in numbers are read and written: month first with "/" unless the user's own.
  DateForm form;
  // Whose holidays business days skip where a Span names no region; none where the user's
  // territory is none that the program knows (business days are then the weekdays).
  std::optional<Region> region;
  // The day that dates are said from ("tomorrow", "next friday"), and the year of a date typed
  // without one: the local date of the moment that a text is read.
  DateValue today;
};

}  // namespace tessavel
