// Reading a decimal number in the C locale's form ("-12.5e3"), exactly rounded, on every
// standard library: fast_float does what a floating std::from_chars does, and libc++ before 17
// has none. Shared by the number services.
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "fast_float/fast_float.h"

namespace tessavel::decimal_reading {

// The double nearest to `number`, which must be whole: an optional '-', digits with an optional
// point, an optional exponent. None for any other text, and for a value beyond a finite double
// ("1e400") or too small to hold apart from zero ("1e-400"), as std::from_chars says.
inline std::optional<double> ReadDecimal(std::string_view number) {
  double value = 0.0;
  const char* end = number.data() + number.size();
  const auto [stop, error] = fast_float::from_chars(number.data(), end, value);
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  if (value == 0.0) {
    // Zero only when every digit before the exponent is zero, not when a tiny value underflowed.
    const std::string_view digits = number.substr(0, number.find_first_of("eE"));
    if (std::any_of(digits.begin(), digits.end(), [](char c) { return c >= '1' && c <= '9'; }))
      return std::nullopt;
  }
  return value;
}

}  // namespace tessavel::decimal_reading
