// The main window's three values as one keystroke or one press of Calculate sees them: each
// box's text, and what it reads as, each box read at most once, when first asked for. The
// Calculate command and the words beside the boxes read the same readings, so they never
// disagree about a box, and a date said from today is read against one today for both: the
// settings' (services/settings.h), which every reading of the boxes takes.
//   BoxReadings boxes({"12/01/1997", "", "30"}, settings);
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
  BoxReadings(PerBox<std::string> texts, const Settings& settings)
      : texts_(std::move(texts)), settings_(settings) {}
  // The boxes whose texts `text_of(box)` gives, each asked once, kept where they are read.
  template <typename TextOf>
  static BoxReadings Read(const TextOf& text_of, const Settings& settings) {
    BoxReadings boxes(settings);
    for (const Box box : kBoxes) boxes.texts_[box] = text_of(box);
    return boxes;
  }

  // The settings that the boxes are read with, and that what is said of them follows.
  const Settings& UserSettings() const { return settings_; }
  // The box's text as read.
  const std::string& Text(Box box) const { return texts_[box]; }
  // Only the empty text is empty: a box of blanks is filled.
  bool Empty(Box box) const { return texts_[box].empty(); }
  // What a date box reads as (ReadDateBox); none where it is no date.
  std::optional<DateValue> Date(Box box) const {
    Reading& read = dates_[box];
    if (read == Reading::Unread) {
      const std::optional<DateValue> date = ReadDateBox(texts_[box], settings_);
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
  // The Span laid as the date roads lay it: from the From Date (`direction` +1), or back from the
  // To Date (-1); none where that date or the Span is none, or the day reached is beyond the
  // calendar. Each direction is laid once, for Calculate and the words alike.
  std::optional<DateValue> Laid(int direction) const {
    std::optional<std::optional<DateValue>>& laid = laid_[direction > 0 ? 0 : 1];
    if (!laid) {
      const auto date = Date(direction > 0 ? Box::FromDate : Box::ToDate);
      const auto& span = Span();
      laid = date && span ? MoveBySpan(*date, *span, direction, settings_.region) : std::nullopt;
    }
    return *laid;
  }

 private:
  explicit BoxReadings(const Settings& settings) : settings_(settings) {}

  PerBox<std::string> texts_;
  Settings settings_;
  // Each date box once read: kept as a plain value and a mark, which reads back in the pieces
  // it was written in.
  enum class Reading : unsigned char { Unread, NoDate, Date };
  mutable PerBox<Reading> dates_{};
  mutable PerBox<DateValue> date_values_{};
  mutable std::optional<std::optional<CalendarSpan>> span_;
  mutable std::optional<std::optional<DateValue>> laid_[2];
};

}  // namespace tessavel
