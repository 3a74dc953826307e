// Any text through the date reading, on a fixed day: it comes back unchanged, as the empty text
// (a form that names no date), or as a date in the written form that reads back as itself.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/box_conversions.h"
#include "services/calendar_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const tessavel::DateValue today = *tessavel::BuildDate(2026, 12, 13);
  const std::string formatted = tessavel::FormatText(text, today);
  if (formatted == text) return 0;
  if (formatted.empty()) {
    // No date: whatever the text's characters, it never reads as one by position.
    if (tessavel::ReadDateBox(formatted)) std::abort();
    return 0;
  }
  if (formatted.size() != 10 || formatted[2] != '/' || formatted[5] != '/') std::abort();
  if (tessavel::FormatText(formatted, today) != formatted) std::abort();
  if (!tessavel::ReadDateBox(formatted)) std::abort();
  return 0;
}
