#include "date_description.h"

#include "box_conversions.h"
#include "user_texts.h"

namespace tessavel {

std::string NotADateWords() {
  return std::string(texts::kNotADateSuchAs) + FormatDateBox(BuildDate(2026, 12, 25)) +
         std::string(texts::kNotADateOtherExamples);
}

std::string BeyondRangeWords() {
  return std::string(texts::kBeyond) + FormatDateBox(DateValue{kFirstDateSerial}) +
         std::string(texts::kTo) + FormatDateBox(DateValue{kLastDateSerial});
}

std::optional<std::string> DescribeDateBox(std::string_view box_text) {
  const auto date = ReadDateBox(box_text);
  if (!date) return std::nullopt;
  return DateInWords(*date);
}

}  // namespace tessavel
