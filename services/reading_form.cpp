// Typed text made the form that the readers read: Unicode's own data, generated.
#include "reading_form.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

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

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The code point that starts at `at` and the byte past it; none (the byte alone) for a byte that
// starts no well-formed sequence.
struct Decoded {
  char32_t code = 0;
  std::size_t end = 0;
  bool well_formed = false;
};
Decoded Decode(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  char32_t code = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  }
  if (length == 0 || at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high)
    return {lead, at + 1, false};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return {lead, at + 1, false};
    code = code << 6 | (byte(at + i) & 0x3F);
  }
  return {code, at + length, true};
}

void Encode(char32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | code >> 6);
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | code >> 12);
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | code >> 18);
    out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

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
    const Decoded decoded = Decode(text, at);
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
      Encode(SmallLetterOf(code), out);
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
      Encode(code, out);
  });
}

}  // namespace tessavel
