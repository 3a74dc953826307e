#include "date_description.h"

#include "box_conversions.h"
#include "services/catalogue.h"

namespace tessavel {

std::string NotADateWords(const Settings& settings) {
  return Fill(CatalogueOf(settings.language).Say(Phrase::kNotADateSuchAs),
              {{"example", FormatDateBox(BuildDate(2026, 12, 25), settings)}});
}

std::string BeyondRangeWords(const Settings& settings) {
  return Fill(CatalogueOf(settings.language).Say(Phrase::kBeyond),
              {{"first", FormatDateBox(DateValue{kFirstDateSerial}, settings)},
               {"last", FormatDateBox(DateValue{kLastDateSerial}, settings)}});
}

}  // namespace tessavel
