// Character tests and trimming shared by the services that read typed text, in its reading form
// (reading_form.h: full-width digits and marks, and blanks of other widths, are ASCII there).
// Blanks are spaces and tabs; digits are ASCII, whatever the locale; a letter is an ASCII letter,
// or a byte of a character beyond ASCII (the reading form's letters of every script, in their
// small letters), and ASCII letters compare in any case.
#pragma once

#include <string_view>

namespace tessavel::text_scan {

constexpr bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
constexpr char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr bool IsLetter(char c) {
  // Setting bit 5 turns an ASCII capital into its small letter and leaves small letters as they
  // are: one comparison for both cases.
  return static_cast<unsigned char>((c | 0x20) - 'a') < 26 || static_cast<unsigned char>(c) >= 0x80;
}
// Whether `text` is `lower` in any case: SameLetters("Dec", "dec").
constexpr bool SameLetters(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (LowerAscii(text[i]) != lower[i]) return false;
  return true;
}

// The value of a run of ASCII digits, which the caller has checked and kept short enough for
// `Integer`: DigitsValue("0800") = 800.
template <typename Integer = int>
constexpr Integer DigitsValue(std::string_view digits) {
  Integer value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

// Whether every character of `text` is an ASCII digit (true for the empty text).
constexpr bool AllDigits(std::string_view text) {
  for (char c : text)
    if (!IsDigit(c)) return false;
  return true;
}

// A run of up to this many digits is a whole number that a double holds exactly (below 2^53), so
// that it may be summed with DigitsValue rather than read by the decimal reader.
inline constexpr std::size_t kDigitsExactInDouble = 15;

// The run of letters that `text` begins with: LeadingWord("next friday") = "next".
constexpr std::string_view LeadingWord(std::string_view text) {
  std::size_t length = 0;
  while (length < text.size() && IsLetter(text[length])) ++length;
  return text.substr(0, length);
}

constexpr std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The text trimmed, without the comma or full stop that a sentence puts after a date or a span:
// "Dec 25. " -> "Dec 25", "30 days," -> "30 days". One mark only: "30,," keeps one.
constexpr std::string_view WithoutClosingMark(std::string_view text) {
  text = TrimBlanks(text);
  if (!text.empty() && (text.back() == ',' || text.back() == '.'))
    text = TrimBlanks(text.substr(0, text.size() - 1));
  return text;
}

}  // namespace tessavel::text_scan
