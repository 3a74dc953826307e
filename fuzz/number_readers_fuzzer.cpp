// Any text through the two number readings: a number read is finite, writes back to a text
// that reads as the same number, and its integer reading is its value rounded half to even.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "services/calendar_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const auto value = tessavel::TextToDouble(text);
  const auto whole = tessavel::TextToInteger(text);
  if (!value) {
    if (whole) std::abort();  // nothing is an integer that is not a number
    return 0;
  }
  if (!std::isfinite(*value)) std::abort();
  const auto again = tessavel::TextToDouble(tessavel::NumberToText(*value));
  if (!again || *again != *value) std::abort();
  const double rounded = std::nearbyint(*value);  // the default mode rounds half to even
  const bool fits = rounded >= -32768.0 && rounded <= 32767.0;
  if (whole.has_value() != fits) std::abort();
  if (whole && *whole != rounded) std::abort();
  return 0;
}
