// Filling a catalogue's templates: placeholders, plural forms and lists.
#include "catalogue.h"

#include "number_text.h"

namespace tessavel {

const Catalogue& EnglishCatalogue();

std::string Fill(std::string_view pattern, std::initializer_list<Filler> fillers) {
  std::string text;
  text.reserve(pattern.size() + 16);
  std::size_t at = 0;
  while (at < pattern.size()) {
    const std::size_t open = pattern.find('{', at);
    if (open == std::string_view::npos) break;
    const std::size_t close = pattern.find('}', open + 1);
    if (close == std::string_view::npos) break;
    const std::string_view name = pattern.substr(open + 1, close - open - 1);
    const Filler* filler = nullptr;
    for (const Filler& each : fillers)
      if (each.name == name) filler = &each;
    text.append(pattern.substr(at, open - at));
    if (filler)
      text.append(filler->value);
    else
      text.append(pattern.substr(open, close + 1 - open));
    at = close + 1;
  }
  text.append(pattern.substr(at));
  return text;
}

namespace {

std::string_view FormOf(const PluralForms& forms, PluralCategory category) {
  const char* form = forms[static_cast<std::size_t>(category)];
  return form ? form : forms[static_cast<std::size_t>(PluralCategory::Other)];
}

}  // namespace

std::string Catalogue::Count(Counted what, std::int64_t count) const {
  const std::string number = std::to_string(count);
  return Fill(
      FormOf(counted[static_cast<std::size_t>(what)], plural(static_cast<double>(count), false)),
      {{"count", number}});
}

std::string Catalogue::Count(Counted what, double number, std::string_view written) const {
  const bool fraction = written.find_first_not_of("-0123456789") != std::string_view::npos;
  return Fill(FormOf(counted[static_cast<std::size_t>(what)], plural(number, fraction)),
              {{"count", written}});
}

std::string Catalogue::CountOrNone(Counted what, std::int64_t count) const {
  const char* words = none[static_cast<std::size_t>(what)];
  if (count == 0 && words) return words;
  return Count(what, count);
}

std::string Catalogue::List(const std::vector<std::string>& items) const {
  if (items.empty()) return {};
  if (items.size() == 1) return items.front();
  if (items.size() == 2) return Fill(list.two, {{"0", items[0]}, {"1", items[1]}});
  // The last pair first, then each item before it joined to what follows.
  std::string text = Fill(list.end, {{"0", items[items.size() - 2]}, {"1", items.back()}});
  for (std::size_t i = items.size() - 2; i-- > 0;)
    text = Fill(i == 0 ? list.start : list.middle, {{"0", items[i]}, {"1", text}});
  return text;
}

const Catalogue& CatalogueOf(Language language) {
  switch (language) {
    case Language::English:
      break;
  }
  return EnglishCatalogue();
}

}  // namespace tessavel
