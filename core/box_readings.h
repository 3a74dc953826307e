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

  const std::string& Text(Box box) const { return texts_[box]; }
  // Only the empty text is empty: a box of blanks is filled.
  bool Empty(Box box) const { return texts_[box].empty(); }
  // What a date box reads as (ReadDateBox); none where it is no date.
  const std::optional<DateValue>& Date(Box box) const {
    auto& read = dates_[box];
    if (!read) read = ReadDateBox(texts_[box]);
    return *read;
  }
  // What the Span box reads as (ReadSpanInTerms); none where it is no span.
  const std::optional<CalendarSpan>& Span() const {
    if (!span_) span_ = ReadSpanInTerms(texts_[Box::Span]);
    return *span_;
  }

 private:
  PerBox<std::string> texts_;
  mutable PerBox<std::optional<std::optional<DateValue>>> dates_;
  mutable std::optional<std::optional<CalendarSpan>> span_;
};

}  // namespace tessavel
