// Parts of UTF-8 texts, counted in characters. Standard library only.
//
// Failure: an operation that can fail returns std::optional and gives std::nullopt instead of a
// value; it never throws, never shows anything and never changes its arguments. The others
// never fail, whatever text or value they are given.
//
// Texts are UTF-8. Left, Mid, Right and ReplaceInText count characters (code points) and never
// split one; a byte that is not part of a well-formed UTF-8 sequence (Unicode's table: no
// overlong forms, no surrogates, nothing past U+10FFFF) counts as a character of its own, so
// "\xED\xA0\x80" is three characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessavel {

// The character that starts at byte `at` (inside the text): its code point and the byte just past
// it. A byte that starts no well-formed sequence is a character of its own, whose code is the byte.
//   DecodeUtf8("\xC3\xA9", 0) = {U+00E9, 2, true}   DecodeUtf8("\xED\xA0\x80", 0) = {0xED, 1,
//   false}
struct Utf8Char {
  char32_t code = 0;
  std::size_t end = 0;
  bool well_formed = false;
};
Utf8Char DecodeUtf8(std::string_view text, std::size_t at);
// `code` (any code point) at the end of `out`, as UTF-8.
void AppendUtf8(char32_t code, std::string& out);
// Whether every byte of `text` is ASCII (true for the empty text).
bool IsAscii(std::string_view text);

// The first `count` characters; a shorter text gives all it has. Left("12/01/1997", 2) = "12".
std::string Left(std::string_view text, std::size_t count);
// `count` characters from `start` (from 1); what the text has of them. Mid("12/01/1997", 4, 2)
// = "01"; Mid("123", 4, 2) = "".
std::string Mid(std::string_view text, std::size_t start, std::size_t count);
// The last `count` characters. Right("12/01/1997", 4) = "1997".
std::string Right(std::string_view text, std::size_t count);
// The character that `code` stands for in Windows-1252, as UTF-8: 169 gives "©", 128 "€".
// The five codes that Windows-1252 leaves free give the C1 control of the same number.
std::string CharFromCode(std::uint8_t code);
// Overwrites characters of `text` from `start` (from 1) with those of `replacement`: as many as
// the least of `count`, the replacement's length and the characters left from `start`. The
// text keeps its length in characters. A start outside the text replaces nothing.
// ReplaceInText("a program from", 10, 1, "©") = "a program©from".
std::string ReplaceInText(std::string_view text, std::size_t start, std::size_t count,
                          std::string_view replacement);

}  // namespace tessavel
