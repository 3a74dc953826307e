// The whole Calculate command on three arbitrary texts (the input cut at its first two tabs:
// From Date, To Date, Span). Whatever they are, the command ends in exactly one of: a result in
// the one box that was empty, one of the four messages with its flags and title, or a beep; it
// writes no other box; and a result agrees with the two values it came from. The Span's
// description of the same texts never fails on a number.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/box_conversions.h"
#include "core/calculate.h"
#include "core/date_description.h"
#include "fake_calculate_window.h"
#include "support/box_texts.h"

namespace {

using tessavel::Box;
using tessavel::testing_support::FakeCalculateWindow;
using tessavel::testing_support::Shown;

// The program's own settings on a fixed day, for every reading of one input.
const tessavel::Settings kSettings = tessavel::testing_support::SettingsOn(2026, 12, 13);

void Require(bool condition) {
  if (!condition) std::abort();
}

bool IsComplaint(const Shown& shown) {
  return shown.flags == tessavel::kExclamationOk && shown.title == "You blew it!" &&
         (shown.prompt == "Too many fields missing!" ||
          shown.prompt == "The From Date is in error" || shown.prompt == "The To Date is in error");
}
bool IsSpanMessage(const Shown& shown) {
  return shown.prompt == "The span that you entered is invalid" && !shown.flags && !shown.title;
}
bool IsBeep(const Shown& shown) {
  return shown.prompt == "BEEP" && !shown.flags && !shown.title;
}

// The date that `days` after `start` falls on (a fraction moves it within that day); for a span
// in calendar terms, the date that it lays.
void RequireMovedBy(const std::string& start_text, const std::string& span_text,
                    const std::string& result_text, int sign) {
  const auto start = tessavel::ReadDateBox(start_text, kSettings);
  const auto result = tessavel::ReadDateBox(result_text, kSettings);
  Require(start && result);
  // The Span as the box reads it: a number, else a span in calendar terms (with a closing comma
  // or full stop, "1," is one day).
  const auto span = tessavel::ReadSpanInTerms(span_text);
  Require(span.has_value());
  if (span->InDaysAlone()) {
    const double days = span->SignedDays();
    if (const auto number = tessavel::ReadSpanBox(span_text)) Require(*number == days);
    const double rest = (start->serial + sign * days) - result->serial;
    Require(rest >= 0.0 && rest < 1.0);
    return;
  }
  const auto laid = tessavel::MoveBySpan(*start, *span, sign, kSettings.region);
  Require(laid && tessavel::FormatDateValue(*laid, kSettings.form) == result_text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const auto first = input.find('\t');
  const auto second = first == std::string::npos ? first : input.find('\t', first + 1);
  if (second == std::string::npos) return 0;
  const std::string before[3] = {input.substr(0, first),
                                 input.substr(first + 1, second - first - 1),
                                 input.substr(second + 1)};
  // The Span's description is made from the same texts before the command runs; it never fails
  // to describe a Span box that holds a span, of days or in calendar terms.
  const auto description = tessavel::DescribeSpanBox(before[0], before[1], before[2], kSettings);
  Require(description.has_value() || before[2].empty() || !tessavel::ReadSpanInTerms(before[2]));
  Require(!description || !description->empty());
  FakeCalculateWindow window(before[0], before[1], before[2]);
  tessavel::Calculate(window, kSettings);

  int empty = 0;
  int empty_box = 2;  // with none empty, the Span is computed again
  for (int i = 0; i < 3; ++i)
    if (before[i].empty()) {
      ++empty;
      empty_box = i;
    }
  // The boxes after the command, in the order of `before`.
  const auto after = [&](int i) -> const std::string& { return window.boxes[static_cast<Box>(i)]; };
  // No box but the result box is ever written.
  for (int i = 0; i < 3; ++i)
    if (i != empty_box) Require(after(i) == before[i]);
  Require(window.shown.size() <= 1);

  if (empty >= 2) {
    Require(window.shown.size() == 1 && window.shown[0].prompt == "Too many fields missing!");
    Require(after(empty_box).empty());
    return 0;
  }
  const std::string& result = after(empty_box);
  if (!window.shown.empty()) {
    const Shown& shown = window.shown[0];
    Require(IsComplaint(shown) || IsSpanMessage(shown) || IsBeep(shown));
    Require(result.empty());                     // a message or a beep writes no result
    if (IsBeep(shown)) Require(empty_box != 2);  // only a date can fall beyond the calendar
    return 0;
  }
  Require(!result.empty());
  switch (empty_box) {
    case 0:  // From = To - Span
      RequireMovedBy(before[1], before[2], result, -1);
      break;
    case 1:  // To = From + Span
      RequireMovedBy(before[0], before[2], result, +1);
      break;
    default: {  // Span = To - From, exactly
      const auto from = tessavel::ReadDateBox(before[0], kSettings);
      const auto to = tessavel::ReadDateBox(before[1], kSettings);
      const auto span = tessavel::ReadSpanBox(result);
      Require(from && to && span && *span == to->serial - from->serial);
    }
  }
  return 0;
}
