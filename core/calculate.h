// The Calculate command: given any two of From Date, To Date and Span, fills in the third;
// given all three, throws the Span away and computes it again from the two dates.
//
//   From Date empty:  From = To - Span     (To Date read before Span)
//   To Date empty:    To = From + Span     (From Date read before Span)
//   Span empty:       Span = To - From     (From Date read before To Date)
//
// The Span is a number of days, or a span in calendar terms ("6 months", "P1Y2M", "10 weekdays"),
// which the two date roads lay months first, then days (services/calendar_span.h); the Span box
// keeps it as typed. The Span road always writes days.
//
// The first bad input ends the command with a message box: "Too many fields missing!", "The
// From Date is in error" and "The To Date is in error" with the exclamation icon under "You
// blew it!"; "The span that you entered is invalid" with no icon under the application title.
// A result beyond the calendar's range gives a beep and leaves the result box empty. No box
// other than the one that was empty is written; with all three filled and a bad date the Span
// box is left empty.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "boxes.h"
#include "user_texts.h"

namespace tessavel {

// The values that the command reads and writes; any other box of the window is not its own.
inline constexpr std::array kValues{Box::FromDate, Box::ToDate, Box::Span};

// The main window as the command sees it: its boxes' texts, message boxes and the beep.
class CalculateWindow {
 public:
  virtual ~CalculateWindow() = default;
  virtual std::string BoxText(Box box) const = 0;
  virtual void SetBoxText(Box box, const std::string& text) = 0;
  // A modal message box with an OK button; returns once the user has dismissed it. Without
  // flags it has no icon; without a title it carries the application title.
  virtual void ShowMessage(std::string_view prompt, std::optional<int> flags,
                           std::optional<std::string_view> title) = 0;
  virtual void Beep() = 0;
};

inline constexpr int kExclamationOk = 48;  // the exclamation icon and an OK button alone
using texts::kComplainTitle;
using texts::kFromDateInError;
using texts::kSpanInvalid;
using texts::kToDateInError;
using texts::kTooManyFieldsMissing;

void Calculate(CalculateWindow& window);

}  // namespace tessavel
