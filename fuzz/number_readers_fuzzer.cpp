// Any text through the number readings: a number read is finite, writes back to a text that
// reads as the same number, and its integer reading is its value rounded half to even. And
// through the span reading: a span read has a sign of 1 or -1, counts that are finite and not
// negative, whole years, months and weekdays, weekdays alone, business days in a region and
// counting both dates only as they may be, and is laid from a date of the range without a fault,
// to a date of the range or none; a text that is no span is told why in a line, never more.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "services/calendar_span.h"
#include "services/number_text.h"
#include "services/refusal_reasons.h"

namespace {

void CheckSpan(const std::string& text) {
  const auto span = tessavel::ReadCalendarSpan(text);
  if (!span) {
    if (tessavel::WhyNotASpan(text, tessavel::Settings{}).size() > 200) std::abort();
    return;
  }
  if (span->sign != 1 && span->sign != -1) std::abort();
  for (const double count : {span->years, span->months, span->weeks, span->days, span->weekdays})
    if (!std::isfinite(count) || count < 0) std::abort();
  for (const double count : {span->years, span->months, span->weekdays})
    if (std::floor(count) != count) std::abort();
  if (span->in_weekdays &&
      (span->years != 0 || span->months != 0 || span->weeks != 0 || span->days != 0))
    std::abort();
  // Business days are weekdays less holidays, in a region only where they are business days.
  if ((span->in_business_days && !span->in_weekdays) || (span->region && !span->in_business_days))
    std::abort();
  // Counting both dates: whole days or weekdays alone, from 1.
  if (span->counting_both) {
    const double count = span->in_weekdays ? span->weekdays : span->days;
    if (count < 1 || std::floor(count) != count || span->years != 0 || span->months != 0 ||
        span->weeks != 0)
      std::abort();
  }
  for (const double from : {tessavel::kFirstDateSerial, 35765.0, tessavel::kLastDateSerial}) {
    for (const int direction : {1, -1}) {
      const auto laid =
          tessavel::MoveBySpan(tessavel::DateValue{from}, *span, direction, std::nullopt);
      if (laid && tessavel::FormatDateValue(*laid, {}).empty()) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckSpan(text);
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
