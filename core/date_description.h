// The date that a date box holds, in words, for the windows to show beside the box (a tooltip,
// an accessible description). It reads the box with ReadDateBox, the very reading that the
// Calculate command makes, so the words never disagree with what Calculate computes.
//   "12/01/1997"  -> "Monday, December 1, 1997"
//   "3/15/800"    -> "Wednesday, March 15, 0800"   (the year in four digits, as the box writes it)
//   "Dec 1"       -> that day of the current year
//   "02/30/1997", "", "abc" -> none: Calculate would say the box is in error
// It changes nothing and runs no calculation.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessavel {

std::optional<std::string> DescribeDateBox(std::string_view box_text);

}  // namespace tessavel
