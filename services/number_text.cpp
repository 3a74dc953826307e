// Reading and writing numbers.
#include <array>
#include <charconv>
#include <cmath>

#include "decimal_reading.h"
#include "number_text.h"
#include "shortest_decimal.h"
#include "text_scan.h"

namespace tessavel {
namespace {

using text_scan::IsDigit;
using text_scan::TrimBlanks;

// True when the trimmed text has the form of a number; `grouped` tells whether it has commas.
bool HasNumberForm(std::string_view text, bool& grouped) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  // Whole part: plain digits, or groups of three after a first group of one to three.
  std::size_t group = 0;  // digits in the group being read
  std::size_t whole_digits = 0;
  grouped = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      ++group;
      ++whole_digits;
      if (grouped && group > 3) return false;
    } else if (text[i] == ',') {
      if (group == 0 || group > 3 || (grouped && group != 3)) return false;
      grouped = true;
      group = 0;
    } else {
      break;
    }
  }
  if (grouped && group != 3) return false;
  std::size_t fraction_digits = 0;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i) ++fraction_digits;
  }
  if (whole_digits + fraction_digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t exponent_digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  return i == text.size();
}

// A trimmed text of an optional sign and 1 to 15 digits: any such number is a double exactly.
// None for any other text, which the full reading takes. "-0" is -0, as the full reading has it.
std::optional<double> ReadPlainWhole(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  if (text.empty() || text.size() > text_scan::kDigitsExactInDouble || !text_scan::AllDigits(text))
    return std::nullopt;
  const auto magnitude = static_cast<double>(text_scan::DigitsValue<std::int64_t>(text));
  return negative ? -magnitude : magnitude;
}

}  // namespace

std::optional<double> TextToDouble(std::string_view text) {
  text = TrimBlanks(text);
  // A whole number of up to 15 digits, as most spans are typed, is its own double exactly: read
  // so, a Calculate in days takes 1,920 instructions rather than 2,070 (callgrind).
  if (const auto whole = ReadPlainWhole(text)) return *whole;
  bool grouped = false;
  if (!HasNumberForm(text, grouped)) return std::nullopt;
  // The decimal reading takes neither a leading '+' nor group commas.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (!grouped) return decimal_reading::ReadDecimal(text);
  std::string plain;
  plain.reserve(text.size());
  for (char c : text)
    if (c != ',') plain += c;
  return decimal_reading::ReadDecimal(plain);
}

std::optional<std::int16_t> TextToInteger(std::string_view text) {
  // Plain digits, as in the parts of a date, need no floating point.
  const std::string_view trimmed = TrimBlanks(text);
  if (!trimmed.empty() && trimmed.size() <= 5 && text_scan::AllDigits(trimmed)) {
    const int whole = text_scan::DigitsValue(trimmed);
    if (whole > 32767) return std::nullopt;
    return static_cast<std::int16_t>(whole);
  }
  const auto value = TextToDouble(text);
  if (!value) return std::nullopt;
  // Half to even, whatever the floating-point rounding mode is.
  const double below = std::floor(*value);
  const double rest = *value - below;
  double rounded = below;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0)) rounded = below + 1.0;
  if (rounded < -32768.0 || rounded > 32767.0) return std::nullopt;
  return static_cast<std::int16_t>(rounded);
}

std::string NumberToText(double value) {
  if (value == 0.0) return "0";  // -0 too
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
  const double size = std::fabs(value);
  if (size < 1e15 && value == std::trunc(value)) {
    std::array<char, 24> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<long long>(value));
    return std::string(buffer.data(), written.ptr);
  }
  const shortest_decimal::Decimal decimal = shortest_decimal::Shortest(size);
  std::string out = value < 0 ? "-" : "";
  const auto& digits = decimal.digits;
  if (size >= 1e-5 && size < 1e15) {
    // Plain decimal: the point falls inside the digits or before them.
    if (decimal.point <= 0) {
      out += "0.";
      out.append(static_cast<std::size_t>(-decimal.point), '0');
      out += digits;
    } else {
      const auto point = static_cast<std::size_t>(decimal.point);
      out.append(digits, 0, point);
      if (point < digits.size()) {
        out += '.';
        out.append(digits, point);
      }
      out.append(point > digits.size() ? point - digits.size() : 0, '0');
    }
    return out;
  }
  // With an exponent of at least two digits: 1e+20, 2.5e-07.
  out += digits.front();
  if (digits.size() > 1) {
    out += '.';
    out.append(digits, 1);
  }
  const int exponent = decimal.point - 1;
  const std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
  out += exponent < 0 ? "e-" : "e+";
  if (magnitude.size() < 2) out += '0';
  return out + magnitude;
}

}  // namespace tessavel
