#include "date_description.h"

#include "box_conversions.h"

namespace tessavel {

std::optional<std::string> DescribeDateBox(std::string_view box_text) {
  const auto date = ReadDateBox(box_text);
  if (!date) return std::nullopt;
  return DateInWords(*date);
}

}  // namespace tessavel
