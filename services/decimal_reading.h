// Reading a decimal number in the C locale's form ("-12.5e3"), exactly rounded, on every
// standard library: fast_float does what a floating std::from_chars does, and libc++ before 17
// has none. Shared by the number services.
//
// In the web page the C library's strtod does it instead: emscripten's is musl's, which rounds
// exactly and knows no locale but the C one, and it spares the page fast_float's table of the
// powers of five (10 KB that no compression shrinks). Elsewhere strtod follows the locale that a
// window sets (a decimal comma in de_DE), so fast_float it is.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#ifdef __EMSCRIPTEN__
#include <cstdlib>
#include <string>
#else
#include "fast_float/fast_float.h"
#endif

namespace tessavel::decimal_reading {

// The double nearest to `number`, which must be whole: an optional '-', digits with an optional
// point, an optional exponent. None for any other text, and for a value beyond a finite double
// ("1e400") or too small to hold apart from zero ("1e-400"), as std::from_chars says.
inline std::optional<double> ReadDecimal(std::string_view number) {
#ifdef __EMSCRIPTEN__
  // strtod reads more than a decimal ("0x1p3", "inf", blanks first): nothing but a decimal's
  // characters is given it.
  const auto decimal = [](char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+';
  };
  if (number.empty() || !std::all_of(number.begin(), number.end(), decimal) ||
      number.front() == '+')
    return std::nullopt;
  const std::string text(number);
  char* stop = nullptr;
  const double value = std::strtod(text.c_str(), &stop);
  if (stop != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
#else
  double value = 0.0;
  const char* end = number.data() + number.size();
  const auto [stop, error] = fast_float::from_chars(number.data(), end, value);
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
#endif
  if (value == 0.0) {
    // Zero only when every digit before the exponent is zero, not when a tiny value underflowed.
    const std::string_view digits = number.substr(0, number.find_first_of("eE"));
    if (std::any_of(digits.begin(), digits.end(), [](char c) { return c >= '1' && c <= '9'; }))
      return std::nullopt;
  }
  return value;
}

}  // namespace tessavel::decimal_reading
