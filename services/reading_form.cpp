// Typed text made the form that the readers read: Unicode's own data, generated.
#include "reading_form.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "utf8_text.h"

namespace tessavel {
namespace {

// Eight bytes a run: its first letter, its count and stride, and how far its small letters lie.
struct SmallLetterRun {
  std::uint32_t first : 21;             // every code point fits 21 bits
  std::uint32_t count_and_stride : 11;  // count << 1 | (stride - 1)
  std::int32_t delta;
};
static_assert(sizeof(SmallLetterRun) == 8);
struct AsciiForm {
  char16_t code;
  char ascii;
};

#include "reading_tables.inc"

// The ASCII character that `code` is a form of in `table` (sorted by code); none as 0.
char AsciiOf(char32_t code, const AsciiForm* begin, const AsciiForm* end) {
  if (code > 0xFFFF) return 0;
  const auto found = std::lower_bound(
      begin, end, code, [](const AsciiForm& form, char32_t c) { return form.code < c; });
  return found != end && found->code == code ? found->ascii : 0;
}

// Every character of `text` through `map`, which gives its replacement or none; ASCII text as
// it is.
template <typename Map>
std::string Mapped(std::string_view text, const Map& map) {
  if (IsAscii(text)) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Char decoded = DecodeUtf8(text, at);
    if (!decoded.well_formed || decoded.code < 0x80)
      out.append(text.substr(at, decoded.end - at));
    else
      map(decoded.code, out);
    at = decoded.end;
  }
  return out;
}

}  // namespace

char32_t SmallLetterOf(char32_t letter) {
  // The last run that starts at or before the letter.
  const auto after =
      std::upper_bound(std::begin(kSmallLetters), std::end(kSmallLetters), letter,
                       [](char32_t c, const SmallLetterRun& run) { return c < run.first; });
  if (after == std::begin(kSmallLetters)) return letter;
  const SmallLetterRun& run = *std::prev(after);
  const char32_t offset = letter - run.first;
  const char32_t stride = (run.count_and_stride & 1) + 1;
  const char32_t count = run.count_and_stride >> 1;
  if (offset % stride != 0 || offset / stride >= count) return letter;
  return static_cast<char32_t>(static_cast<std::int32_t>(letter) + run.delta);
}

std::string ReadingForm(std::string_view typed) {
  return Mapped(typed, [](char32_t code, std::string& out) {
    if (const char ascii = AsciiOf(code, std::begin(kAsciiForms), std::end(kAsciiForms)))
      out += ascii;
    else
      AppendUtf8(SmallLetterOf(code), out);
  });
}

std::string_view ReadingFormOf(std::string_view typed, std::string& storage) {
  // A text of ASCII alone, the one typed most, is its own reading form.
  if (IsAscii(typed)) return typed;
  storage = ReadingForm(typed);
  return storage;
}

std::string LettersWithoutMarks(std::string_view text) {
  return Mapped(text, [](char32_t code, std::string& out) {
    if (const char base = AsciiOf(code, std::begin(kBaseLetters), std::end(kBaseLetters)))
      out += base;
    else
      AppendUtf8(code, out);
  });
}

}  // namespace tessavel
