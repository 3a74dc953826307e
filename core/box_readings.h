// The main window's three values as one keystroke or one press of Calculate sees them: each
// box's text, and what it reads as, each box read at most once, when first asked for. The
// Calculate command and the words beside the boxes read the same readings, so they never
// disagree about a box, and a date said from today is read against one today for both.
//   BoxReadings boxes({"12/01/1997", "", "30"});
//   boxes.Date(Box::FromDate)  -> 12/01/1997         boxes.Date(Box::ToDate) -> none (empty)
//   boxes.Span()               -> 30 days            boxes.Empty(Box::ToDate) -> true
#pragma once

#include <optional>
#include <string>

#include "box_conversions.h"
#include "boxes.h"

namespace tessavel {

class BoxReadings {
 public:
  explicit BoxReadings(PerBox<std::string> texts) : texts_(std::move(texts)) {}
  // The boxes whose texts `text_of(box)` gives, each asked once, kept where they are read.
  template <typename TextOf>
  static BoxReadings Read(const TextOf& text_of) {
    BoxReadings boxes;
    for (const Box box : kBoxes) boxes.texts_[box] = text_of(box);
    return boxes;
  }

  // The box's text as read.
  const std::string& Text(Box box) const { return texts_[box]; }
  // Only the empty text is empty: a box of blanks is filled.
  bool Empty(Box box) const { return texts_[box].empty(); }
  // What a date box reads as (ReadDateBox); none where it is no date.
  std::optional<DateValue> Date(Box box) const {
    Reading& read = dates_[box];
    if (read == Reading::Unread) {
      const std::optional<DateValue> date = ReadDateBox(texts_[box]);
      read = date ? Reading::Date : Reading::NoDate;
      if (date) date_values_[box] = *date;
    }
    if (read == Reading::NoDate) return std::nullopt;
    return date_values_[box];
  }
  // What the Span box reads as (ReadSpanInTerms); none where it is no span.
  const std::optional<CalendarSpan>& Span() const {
    if (!span_) span_ = ReadSpanInTerms(texts_[Box::Span]);
    return *span_;
  }

 private:
  BoxReadings() = default;
  PerBox<std::string> texts_;
  // Each date box once read: kept as a plain value and a mark, which reads back in the pieces
  // it was written in.
  enum class Reading : unsigned char { Unread, NoDate, Date };
  mutable PerBox<Reading> dates_{};
  mutable PerBox<DateValue> date_values_{};
  mutable std::optional<std::optional<CalendarSpan>> span_;
};

}  // namespace tessavel
