// Character tests and trimming shared by the services that read typed text. Blanks are spaces
// and tabs; digits and letters are ASCII, whatever the locale, and letters compare in any case.
#pragma once

#include <string_view>

namespace tessavel::text_scan {

inline bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
inline bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
inline char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
inline bool IsLetter(char c) {
  return LowerAscii(c) >= 'a' && LowerAscii(c) <= 'z';
}
// Whether `text` is `lower` in any case: SameLetters("Dec", "dec").
inline bool SameLetters(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (LowerAscii(text[i]) != lower[i]) return false;
  return true;
}

// The value of a run of ASCII digits, which the caller has checked and kept short enough for an
// int: DigitsValue("0800") = 800.
inline int DigitsValue(std::string_view digits) {
  int value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

inline std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace tessavel::text_scan
