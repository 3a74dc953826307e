// Any text through ReadDateBox: a date read lies in the calendar's range, has no time of day,
// and the text that FormatDateBox writes for it reads back as the same date. A text that is no
// date is told why in a line, never more.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/box_conversions.h"
#include "services/refusal_reasons.h"
#include "support/box_texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const tessavel::Settings settings = tessavel::testing_support::SettingsOn(2026, 12, 13);
  const auto date = tessavel::ReadDateBox(text, settings);
  if (!date) {
    if (tessavel::WhyNotADate(text, settings).size() > 200) std::abort();
    return 0;
  }
  if (date->serial < tessavel::kFirstDateSerial || date->serial > tessavel::kLastDateSerial ||
      date->serial != static_cast<double>(static_cast<long>(date->serial)))
    std::abort();
  const auto again = tessavel::ReadDateBox(tessavel::FormatDateBox(date, settings), settings);
  if (!again || *again != *date) std::abort();
  return 0;
}
