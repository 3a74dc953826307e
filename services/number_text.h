// Numbers read from text and written as text. Standard library only.
//
// Failure: an operation that can fail returns std::optional and gives std::nullopt instead of a
// value; it never throws, never shows anything and never changes its arguments. The others
// never fail, whatever text or value they are given.
//
// Reading a text as a number (TextToDouble):
//   blanks around it, an optional sign, digits with an optional decimal point and fraction
//   (".5" and "5." too), an optional exponent ("1e3", "2.5E-2"), and commas between groups of
//   three digits before the point ("1,000", "-12,345.5"). Nothing else is a number: not "0x10",
//   "nan", "inf", "1,00", "1 000", the empty text or blanks alone, nor a value beyond a finite
//   double ("1e400") or too small to hold apart from zero ("1e-400").
// Reading a text as an integer (TextToInteger): the same form, rounded half to even (2.5 gives
//   2, 3.5 gives 4, -0.5 gives 0), then it must lie within -32768 to 32767.
// Writing a number (NumberToText): the shortest text that reads back as the same double.
//   Whole numbers below 10^15 in size are written in plain digits (30, -7, 1000000); other
//   numbers from 0.00001 to 10^15 in plain decimal (0.5, -1.25); the rest with an exponent
//   (1e+20, 2.5e-07). Zero is "0", never "-0".
//
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessavel {

std::optional<double> TextToDouble(std::string_view text);
std::optional<std::int16_t> TextToInteger(std::string_view text);
std::string NumberToText(double value);

}  // namespace tessavel
