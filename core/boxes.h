// The main window's boxes, and what each one is: one row of kBoxTable a box. Everything that a
// front end, the words or the page's address asks of a box is a column here, so that a box is
// added by adding its row (and its control to the window's table), and every array kept per box
// is a PerBox, sized by this table.
//
//   Box::FromDate   txtFromDate   ?from=   "From: Monday, December 1, 1997 (week 49, ...)"  a date
//   Box::ToDate     txtToDate     ?to=     "To: ..."                                        a date
//   Box::Span       txtSpan       ?span=   "Span: 30 days later"                            a span
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tessavel {

enum class Box { FromDate, ToDate, Span };

// What a box holds, which decides how its text is read and told in words.
enum class BoxHolds {
  Date,  // read as a date; told as the date in words with its weekday
  Span,  // read as days or a span in calendar terms; told as the span in calendar terms
};

struct BoxFacts {
  Box box;
  std::string_view control;    // its text box in the main window's table
  std::string_view parameter;  // its name in the web page's address
  std::string_view said_as;    // how the answer line names it ("From: ...")
  int answer_line_row;         // which line of the answer line tells it, from 1
  BoxHolds holds;
};

// clang-format off
inline constexpr std::array kBoxTable{
  //       box            control        parameter  said as  row  holds
  BoxFacts{Box::FromDate, "txtFromDate", "from",    "From",  1,   BoxHolds::Date},
  BoxFacts{Box::ToDate,   "txtToDate",   "to",      "To",    1,   BoxHolds::Date},
  BoxFacts{Box::Span,     "txtSpan",     "span",    "Span",  2,   BoxHolds::Span},
};
// clang-format on

inline constexpr std::size_t kBoxCount = kBoxTable.size();

constexpr std::size_t BoxIndex(Box box) {
  return static_cast<std::size_t>(box);
}

// The rows are in the order of the enum, so that a box's row is found by its value.
static_assert([] {
  for (std::size_t i = 0; i < kBoxCount; ++i)
    if (BoxIndex(kBoxTable[i].box) != i) return false;
  return true;
}());

// Every box, in the order of the enum and of the table.
inline constexpr std::array<Box, kBoxCount> kBoxes = [] {
  std::array<Box, kBoxCount> boxes{};
  for (std::size_t i = 0; i < kBoxCount; ++i) boxes[i] = kBoxTable[i].box;
  return boxes;
}();

constexpr const BoxFacts& FactsOf(Box box) {
  return kBoxTable[BoxIndex(box)];
}

// The box whose text box is `control`; none for any other control.
constexpr std::optional<Box> BoxNamed(std::string_view control) {
  for (const BoxFacts& facts : kBoxTable)
    if (facts.control == control) return facts.box;
  return std::nullopt;
}

// A value for each box, indexed by Box: PerBox<std::string> words; words[Box::Span].
template <typename T>
struct PerBox {
  using value_type = T;
  using iterator = typename std::array<T, kBoxCount>::iterator;
  using const_iterator = typename std::array<T, kBoxCount>::const_iterator;
  std::array<T, kBoxCount> values{};

  constexpr T& operator[](Box box) { return values[BoxIndex(box)]; }
  constexpr const T& operator[](Box box) const { return values[BoxIndex(box)]; }
  constexpr auto begin() { return values.begin(); }
  constexpr auto end() { return values.end(); }
  constexpr auto begin() const { return values.begin(); }
  constexpr auto end() const { return values.end(); }
  friend bool operator==(const PerBox&, const PerBox&) = default;
};

}  // namespace tessavel
