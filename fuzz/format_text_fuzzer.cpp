// Any text through the date reading: it comes back unchanged, or as a date in the written form
// that reads back as itself.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/box_conversions.h"
#include "services/calendar_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string formatted = tessavel::FormatText(text, 2026);
  if (formatted == text) return 0;
  if (formatted.size() != 10 || formatted[2] != '/' || formatted[5] != '/') std::abort();
  if (tessavel::FormatText(formatted, 2026) != formatted) std::abort();
  if (!tessavel::ReadDateBox(formatted)) std::abort();
  return 0;
}
