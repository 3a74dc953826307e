// Sub-texts and character replacement, counted in characters of UTF-8 text.
#include <algorithm>
#include <array>
#include <cstdint>

#include "utf8_text.h"

namespace tessavel {
namespace {

// The byte just past the character that starts at `at`.
std::size_t CharEnd(std::string_view text, std::size_t at) {
  // The end is at least `at` + 1 even for a malformed byte, which is what makes the loops that
  // step with this come to an end. `at` must be below the text's size, since the decoder reads
  // that byte without a check.
  return DecodeUtf8(text, at).end;
}

// The byte offset of character `index` (from 0); the text's size when it has fewer.
std::size_t OffsetOf(std::string_view text, std::size_t index) {
  // In ASCII a character is a byte, so the index is already the offset and no walk is needed. Both
  // ways stop at the text's size, so the result can go to substr as it is.
  if (IsAscii(text)) return std::min(index, text.size());
  std::size_t at = 0;
  for (std::size_t n = 0; n < index && at < text.size(); ++n) at = CharEnd(text, at);
  return at;
}

std::size_t CharCount(std::string_view text) {
  if (IsAscii(text)) return text.size();
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at = CharEnd(text, at)) ++count;
  return count;
}

}  // namespace

Utf8Char DecodeUtf8(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  std::size_t length = 0;
  char32_t code = 0;
  // The range that the second byte must fall in; the later ones are plain continuations.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // C0 and C1 could only start overlong forms, and F5 to FF only codes past the last one, so they
  // match no branch and keep length 0.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // below is an overlong form
    if (lead == 0xED) high = 0x9F;  // above are the surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;   // below is an overlong form
    if (lead == 0xF4) high = 0x8F;  // above lies past U+10FFFF
  }
  // The order matters: the length is checked before byte(at + 1) is read, so a sequence cut off by
  // the end of the text is not read past it.
  if (length == 0 || at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high)
    return {lead, at + 1, false};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return {lead, at + 1, false};
    // Each continuation adds six bits: for C3 A9 the lead leaves 3, then 3 << 6 | 0x29 = 0xE9.
    code = code << 6 | (byte(at + i) & 0x3F);
  }
  return {code, at + length, true};
}

void AppendUtf8(char32_t code, std::string& out) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | code >> 6);
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    // U+20AC gives E2 82 AC: the top four bits go in the lead byte, then six in each continuation.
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

bool IsAscii(std::string_view text) {
  // Where char is signed, bytes from 0x80 up are negative and would pass the comparison without
  // the cast.
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string Left(std::string_view text, std::size_t count) {
  return std::string(text.substr(0, OffsetOf(text, count)));
}

std::string Mid(std::string_view text, std::size_t start, std::size_t count) {
  // Without this, start - 1 would wrap to the largest size and the result would be empty.
  if (start == 0) start = 1;
  const std::size_t first = OffsetOf(text, start - 1);
  const std::string_view rest = text.substr(first);
  return std::string(rest.substr(0, OffsetOf(rest, count)));
}

std::string Right(std::string_view text, std::size_t count) {
  const std::size_t total = CharCount(text);
  // Equal counts mean that each character is one byte, so the offset needs no second walk. The
  // comparison keeps total - count from wrapping when more is asked for than there is.
  if (total == text.size()) return std::string(text.substr(total > count ? total - count : 0));
  return std::string(text.substr(OffsetOf(text, total > count ? total - count : 0)));
}

std::string CharFromCode(std::uint8_t code) {
  // Windows-1252 differs from Latin-1 only in 0x80-0x9F.
  static constexpr std::array<char16_t, 32> kHighControls{
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  // 0x85 takes entry 5, U+2026; 0xA9 lies outside the table and is its own code point.
  const char32_t code_point = (code >= 0x80 && code <= 0x9F) ? kHighControls[code - 0x80] : code;
  std::string out;
  AppendUtf8(code_point, out);
  return out;
}

std::string ReplaceInText(std::string_view text, std::size_t start, std::size_t count,
                          std::string_view replacement) {
  const std::size_t length = CharCount(text);
  // An empty text has length 0, so it returns here for any start. Past this line length - start +
  // 1 is at least 1 and start - 1 cannot wrap.
  if (start < 1 || start > length) return std::string(text);
  std::size_t n = count;
  n = std::min(n, CharCount(replacement));
  n = std::min(n, length - start + 1);
  const std::size_t first = OffsetOf(text, start - 1);
  // The same n characters may take different numbers of bytes in the text and in the replacement,
  // so each gets its own offset.
  const std::size_t last = first + OffsetOf(text.substr(first), n);
  std::string out(text.substr(0, first));
  out += replacement.substr(0, OffsetOf(replacement, n));
  out += text.substr(last);
  return out;
}

}  // namespace tessavel
