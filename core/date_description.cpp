#include "date_description.h"

#include "box_conversions.h"
#include "user_texts.h"

namespace tessavel {

std::string NotADateWords(const Settings& settings) {
  return std::string(texts::kNotADateSuchAs) + FormatDateBox(BuildDate(2026, 12, 25), settings) +
         std::string(texts::kNotADateOtherExamples);
}

std::string BeyondRangeWords(const Settings& settings) {
  return std::string(texts::kBeyond) + FormatDateBox(DateValue{kFirstDateSerial}, settings) +
         std::string(texts::kTo) + FormatDateBox(DateValue{kLastDateSerial}, settings);
}

}  // namespace tessavel
