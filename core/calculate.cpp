// The Calculate command, step by step. Each step that can fail runs under the handler armed
// before it; arming a handler replaces the one armed before. The message handlers end the
// command; BeepAndResume beeps and lets the command go on with its next step.
#include "calculate.h"

#include "box_conversions.h"

namespace tessavel {
namespace {

enum class Handler { None, FromDateError, ToDateError, SpanError, BeepAndResume };

class CalculateRun {
 public:
  explicit CalculateRun(CalculateWindow& window) : window_(window) {}

  void Execute() {
    // Each box is read once, here: a road writes only the box that it fills in, which it read
    // as empty, so the later steps see the texts as they were, but for the Span emptied below.
    for (Box box : kValues) texts_[box] = window_.BoxText(box);
    int MissingCount = 0;
    for (Box box : kValues)
      if (texts_[box].empty()) ++MissingCount;
    // All three filled: the Span is computed again from the two dates.
    if (MissingCount == 0) {
      window_.SetBoxText(Box::Span, "");
      texts_[Box::Span].clear();
    }
    if (MissingCount > 1) return Complain(kTooManyFieldsMissing);
    if (texts_[Box::FromDate].empty() && !FromDateRoad()) return;
    if (texts_[Box::ToDate].empty() && !ToDateRoad()) return;
    if (texts_[Box::Span].empty()) SpanRoad();
  }

 private:
  void Arm(Handler handler) { armed_ = handler; }

  // Runs the armed handler for the step that just failed. True when the command goes on.
  bool Raise() {
    switch (armed_) {
      case Handler::FromDateError:
        Complain(kFromDateInError);
        return false;
      case Handler::ToDateError:
        Complain(kToDateInError);
        return false;
      case Handler::SpanError:
        window_.ShowMessage(kSpanInvalid, std::nullopt, std::nullopt);
        return false;
      case Handler::BeepAndResume:
        window_.Beep();
        return true;
      case Handler::None:
        break;
    }
    return false;  // no step fails without a handler armed
  }

  void Complain(std::string_view message) {
    window_.ShowMessage(message, kExclamationOk, kComplainTitle);
  }

  // Reads a date box: its parts are split before the box's handler is armed, and the date is
  // built under it. False when the box is in error, which ends the command.
  bool ReadDate(Box box, Handler error, std::optional<DateValue>& date) {
    const DateBoxParts texts = SplitDateBox(texts_[box]);
    Arm(error);
    date = BuildDateBox(texts);
    return date || Raise();
  }

  // From = To - Span. False when the command ends here.
  bool FromDateRoad() {
    return DateRoad(Box::ToDate, Handler::ToDateError, to_, -1, Box::FromDate, from_);
  }

  // To = From + Span. False when the command ends here.
  bool ToDateRoad() {
    return DateRoad(Box::FromDate, Handler::FromDateError, from_, +1, Box::ToDate, to_);
  }

  // The two date roads are one sequence on mirrored boxes: read the given date, then the
  // Span (days, or a span in calendar terms), move the date by the Span in `direction` (months
  // first, then days), and write the result. Beyond the calendar
  // the beep sounds and the unset result is written, which is the empty text.
  bool DateRoad(Box given_box, Handler given_error, std::optional<DateValue>& given, int direction,
                Box result_box, std::optional<DateValue>& result) {
    if (!ReadDate(given_box, given_error, given)) return false;
    Arm(Handler::SpanError);
    const std::optional<CalendarSpan> span = ReadSpanInTerms(texts_[Box::Span]);
    if (!span) return Raise();
    Arm(Handler::BeepAndResume);
    result = MoveBySpan(*given, *span, direction);
    if (!result && !Raise()) return false;
    window_.SetBoxText(result_box, FormatDateBox(result));
    return true;
  }

  // Span = To - From; the command ends after it.
  void SpanRoad() {
    if (!ReadDate(Box::FromDate, Handler::FromDateError, from_)) return;
    if (!ReadDate(Box::ToDate, Handler::ToDateError, to_)) return;
    window_.SetBoxText(Box::Span, FormatSpan(DaysBetween(*from_, *to_)));
  }

  CalculateWindow& window_;
  Handler armed_ = Handler::None;
  PerBox<std::string> texts_;  // the boxes as the run read them
  // Working values: unset at the start of every run.
  std::optional<DateValue> from_;
  std::optional<DateValue> to_;
};

}  // namespace

void Calculate(CalculateWindow& window) {
  CalculateRun(window).Execute();
}

}  // namespace tessavel
