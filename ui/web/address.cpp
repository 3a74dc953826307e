#include "address.h"

#include "core/link_dates.h"

namespace tessavel::web {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A parameter's value decoded; none where an escape is invalid or a control character comes out.
std::optional<std::string> Decoded(std::string_view value) {
  std::string text;
  for (std::size_t i = 0; i < value.size(); ++i) {
    char c = value[i];
    if (c == '+') {
      c = ' ';
    } else if (c == '%') {
      if (i + 2 >= value.size()) return std::nullopt;
      const int high = HexValue(value[i + 1]);
      const int low = HexValue(value[i + 2]);
      if (high < 0 || low < 0) return std::nullopt;
      c = static_cast<char>(high * 16 + low);
      i += 2;
    }
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return std::nullopt;
    text += c;
  }
  return text;
}

bool Unreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~' || c == '/';
}

std::string Encoded(std::string_view text) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    if (Unreserved(c)) {
      out += c;
      continue;
    }
    const auto byte = static_cast<unsigned char>(c);
    out += '%';
    out += kHex[byte >> 4];
    out += kHex[byte & 0xF];
  }
  return out;
}

}  // namespace

PerBox<std::optional<std::string>> BoxesFromQuery(std::string_view query,
                                                  const Settings& settings) {
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  PerBox<std::optional<std::string>> boxes;
  PerBox<bool> seen{};
  while (!query.empty()) {
    const std::size_t end = query.find('&');
    const std::string_view pair = query.substr(0, end);
    query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
    const std::size_t equals = pair.find('=');
    const std::string_view name = pair.substr(0, equals);
    const std::string_view value =
        equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1);
    for (const BoxFacts& box : kBoxTable) {
      if (name != box.parameter || seen[box.box]) continue;
      seen[box.box] = true;
      boxes[box.box] = Decoded(value);
      // A date in numbers, in the reader's own order.
      if (boxes[box.box] && box.holds == BoxHolds::Date)
        boxes[box.box] = BoxTextFromLink(*boxes[box.box], settings);
    }
  }
  return boxes;
}

std::string QueryOfBoxes(const PerBox<std::optional<std::string>>& texts,
                         const Settings& settings) {
  std::string query;
  for (const BoxFacts& box : kBoxTable) {
    if (!texts[box.box]) continue;
    query += query.empty() ? '?' : '&';
    query += box.parameter;
    query += '=';
    // A date in numbers as yyyy-mm-dd, which means one date wherever the link is opened.
    query += Encoded(box.holds == BoxHolds::Date ? LinkText(*texts[box.box], settings)
                                                 : *texts[box.box]);
  }
  return query;
}

}  // namespace tessavel::web
