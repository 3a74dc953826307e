// Filling a catalogue's templates: placeholders, plural forms and lists.
#include "catalogue.h"

#include "number_text.h"

namespace tessavel {

const Catalogue& EnglishCatalogue();

namespace {

// Walks `pattern`, handing each run of its own text and each filler's value, in order, to `put`:
// a placeholder that no filler names is its own text.
template <typename Put>
void Walk(std::string_view pattern, std::initializer_list<Filler> fillers, const Put& put) {
  const char* at = pattern.data();
  const char* const end = at + pattern.size();
  const char* text = at;
  while (at != end) {
    if (*at != '{') {
      ++at;
      continue;
    }
    const char* close = at + 1;
    while (close != end && *close != '}') ++close;
    if (close == end) break;
    const std::string_view name(at + 1, static_cast<std::size_t>(close - at - 1));
    for (const Filler& filler : fillers) {
      // Names are a few letters: their first letter tells most apart without a call.
      if (filler.name.size() != name.size() || (!name.empty() && filler.name[0] != name[0]) ||
          filler.name != name)
        continue;
      put(std::string_view(text, static_cast<std::size_t>(at - text)));
      put(filler.value);
      text = close + 1;
      break;
    }
    at = close + 1;
  }
  put(std::string_view(text, static_cast<std::size_t>(end - text)));
}

}  // namespace

void FillTo(std::string& text, std::string_view pattern, std::initializer_list<Filler> fillers) {
  // Room for the pattern and every value once, so that the text most often grows once.
  std::size_t room = text.size() + pattern.size();
  for (const Filler& filler : fillers) room += filler.value.size();
  text.reserve(room);
  Walk(pattern, fillers, [&](std::string_view part) { text.append(part); });
}

std::string Fill(std::string_view pattern, std::initializer_list<Filler> fillers) {
  std::string text;
  FillTo(text, pattern, fillers);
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
