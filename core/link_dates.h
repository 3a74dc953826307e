// A date box's text as a link keeps it, and back again: a date in numbers travels as yyyy-mm-dd,
// which means one date in every country, and is shown in the reader's own order; any other text
// (a date in words, "next friday") travels as typed.
//   LinkText("25/12/2026")  (day first)  -> "2026-12-25"    LinkText("next friday") -> as typed
//   BoxTextFromLink("2026-12-25")        -> "25/12/2026" day first, "12/25/2026" month first
//   BoxTextFromLink("12/25/2026")        -> the same: a link written before links held ISO dates
//                                           was written month first
#pragma once

#include <string>
#include <string_view>

#include "services/settings.h"

namespace tessavel {

// In the settings' form of dates; a date said from today is read from the settings' today.
std::string LinkText(std::string_view box_text, const Settings& settings);
std::string BoxTextFromLink(std::string_view link_text, const Settings& settings);

}  // namespace tessavel
