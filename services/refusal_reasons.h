// Why a text is no date, or no span, in words its writer can act on: what is wrong in the
// calendar's own terms, or the nearest word that would read, a key or two away. Asked only of a
// text that was refused; the empty text where nothing more can be said than that it was.
//
// A date:
//   "02/30/2026"   -> "February 2026 has 28 days"      (WhyNoDateForm, date_reading.h)
//   "next fryday"  -> "no weekday 'fryday' — did you mean friday?"
//   "Decmber 25"   -> "no month 'Decmber' — did you mean december?"
//   "tomorow"      -> "no word 'tomorow' — did you mean tomorrow?"
//   A word is put right only where the text then reads as a date: the suggestion always works.
//   Words of one or two letters are never put right; words up to four letters by one key
//   (a letter added, left out, changed, or two swapped), longer ones by two.
// A text longer than 80 characters is a paste, not a date or span mistyped: beyond the form of
// its numbers, nothing is said of it.
//   "monday 12/18/2026" -> "12/18/2026 is a Friday"
//   "Dec 25st", "25st December" -> "25th, not 25st"
// A span:
//   "1.5 years"    -> "1.5 years: years and months are whole; 1.5 days is a span"
//   "3 hours"      -> "the Span counts days: 3 hours is 0.125 days"
//   "3 mnths"      -> "no unit 'mnths' — did you mean months?"
//   "10 business days in Germny" -> "no region 'Germny' — did you mean germany?"
//   "10 business days in Scotland" -> "holidays are known in the US, in England and Wales and in
//                     Germany"
//   "10 weekdays in the US" -> "weekdays are Monday to Friday everywhere; business days in a region
//                     skip its holidays"
//   "1 month counting both dates" -> "counting both dates counts whole days, weekdays or business
//                     days alone, from 1"
#pragma once

#include <string>
#include <string_view>

#include "settings.h"

namespace tessavel {

// A date is read with the settings (its form, today).
std::string WhyNotADate(std::string_view text, const Settings& settings);

std::string WhyNotASpan(std::string_view text, const Settings& settings);

}  // namespace tessavel
