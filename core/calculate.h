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

#include "box_readings.h"
#include "boxes.h"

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

// The road that a run takes: none where it ends before one (too many fields missing).
enum class CalculateRoad { None, FromDateRoad, ToDateRoad, SpanRoad };

// How a run ends: its box written; a message box that ends it; the beep of a result beyond the
// calendar (the result box then written empty).
enum class CalculateOutcome { Answered, Refused, Beeped };

// A message box that ends a run: its text, its flags and title (none: no icon, the application
// title), in the words of the settings' language (services/catalogue.h).
struct CalculateMessage {
  std::string_view prompt;
  std::optional<int> flags;
  std::optional<std::string_view> title;
  friend bool operator==(const CalculateMessage&, const CalculateMessage&) = default;
};

// What Calculate does with three texts, decided once: everything that says what Calculate will
// do or did (the answer line, the words of the Span, the focus after a message, the page's
// answer to a link) reads this. A run does to the window, in this order: the Span emptied (all
// three filled); then the message that ends it, or the beep and the result box written (beyond
// the calendar: written empty), or the result box written.
//   "12/01/1997", "", "30"          ToDateRoad, Answered: To Date written "12/31/1997"
//   "12/01/1997", "12/31/1997", "9" SpanRoad, Answered: Span emptied, then written "30"
//   "", "13/45/1997", "30"          FromDateRoad, Refused, in error: the To Date
//   "", "", "30"                    None, Refused ("Too many fields missing!"), no box in error,
//                                   the focus in the From Date
struct CalculateDecision {
  CalculateRoad road = CalculateRoad::None;
  CalculateOutcome outcome = CalculateOutcome::Answered;
  std::optional<Box> in_error;  // the box that the message says is wrong
  // Where the person mends the boxes after the message: the box in error, or after "Too many
  // fields missing!" the first empty one.
  std::optional<Box> focus;
  bool span_emptied = false;  // all three were filled: the Span emptied first
  std::optional<CalculateMessage> message;
  std::optional<Box> written;  // the box that the road fills in, and its new text
  std::string written_text;
  // The dates that the road read or computed; none where it did not get that far.
  std::optional<DateValue> from;
  std::optional<DateValue> to;

  // The text that the run leaves in `box` where it writes it.
  const std::string* TextWritten(Box box) const;
  // Exactly two of the three values given: the question that Calculate answers from two (a
  // link's, answered as it opens); with three, the Span is computed again.
  bool TwoGiven() const { return road != CalculateRoad::None && !span_emptied; }
};

// Runs the Calculate command on the boxes as read, recording what it does instead of doing it.
CalculateDecision Decide(const BoxReadings& boxes);
// Does to the window what the decision says, in order.
void Perform(const CalculateDecision& decision, CalculateWindow& window);
// The command on a window: its boxes read once with the settings, the decision made and
// performed.
CalculateDecision Calculate(CalculateWindow& window, const Settings& settings);

}  // namespace tessavel
