// The Calculate command, step by step. Each step that can fail runs under the handler armed
// before it; arming a handler replaces the one armed before. The message handlers end the
// command; BeepAndResume beeps and lets the command go on with its next step. What the run does
// to the window is recorded in order, for the window to be given it (Perform) or for the words
// to tell it before it is done.
#include "calculate.h"

#include "services/catalogue.h"

namespace tessavel {
namespace {

enum class Handler { None, FromDateError, ToDateError, SpanError, BeepAndResume };

class CalculateRun {
 public:
  CalculateRun(const BoxReadings& boxes, CalculateDecision& decision)
      : boxes_(boxes), words_(CatalogueOf(boxes.UserSettings().language)), decision_(decision) {}

  void Execute() {
    int MissingCount = 0;
    for (Box box : kValues)
      if (boxes_.Empty(box)) ++MissingCount;
    // All three filled: the Span is computed again from the two dates.
    if (MissingCount == 0) decision_.span_emptied = true;
    if (MissingCount > 1) {
      // The first box to fill in.
      for (Box box : kValues)
        if (!decision_.focus && boxes_.Empty(box)) decision_.focus = box;
      return Complain(Phrase::kTooManyFieldsMissing);
    }
    if (IsEmpty(Box::FromDate) && !FromDateRoad()) return;
    if (IsEmpty(Box::ToDate) && !ToDateRoad()) return;
    if (IsEmpty(Box::Span)) SpanRoad();
  }

 private:
  // A road writes only the box that it fills in, which it found empty: the other boxes stay as
  // they were read, but for the Span emptied at the start.
  bool IsEmpty(Box box) const {
    return boxes_.Empty(box) || (box == Box::Span && decision_.span_emptied);
  }

  void Arm(Handler handler) { armed_ = handler; }

  // Runs the armed handler for the step that just failed. True when the command goes on.
  bool Raise() {
    switch (armed_) {
      case Handler::FromDateError:
        decision_.in_error = decision_.focus = Box::FromDate;
        Complain(Phrase::kFromDateInError);
        return false;
      case Handler::ToDateError:
        decision_.in_error = decision_.focus = Box::ToDate;
        Complain(Phrase::kToDateInError);
        return false;
      case Handler::SpanError:
        decision_.in_error = decision_.focus = Box::Span;
        Show(words_.Say(Phrase::kSpanInvalid), std::nullopt, std::nullopt);
        return false;
      case Handler::BeepAndResume:
        decision_.outcome = CalculateOutcome::Beeped;
        return true;
      case Handler::None:
        break;
    }
    return false;  // no step fails without a handler armed
  }

  void Complain(Phrase message) {
    Show(words_.Say(message), kExclamationOk, words_.Say(Phrase::kComplainTitle));
  }

  void Show(std::string_view message, std::optional<int> flags,
            std::optional<std::string_view> title) {
    decision_.outcome = CalculateOutcome::Refused;
    decision_.message = CalculateMessage{message, flags, title};
  }

  void Write(Box box, std::string text) {
    decision_.written = box;
    decision_.written_text = std::move(text);
  }

  // Reads a date box: its parts are split before the box's handler is armed (splitting never
  // fails), and the date is built under it. False when the box is in error, which ends the
  // command.
  bool ReadDate(Box box, Handler error, std::optional<DateValue>& date) {
    Arm(error);
    date = boxes_.Date(box);
    return date || Raise();
  }

  // From = To - Span. False when the command ends here.
  bool FromDateRoad() {
    decision_.road = CalculateRoad::FromDateRoad;
    return DateRoad(Box::ToDate, Handler::ToDateError, decision_.to, -1, Box::FromDate,
                    decision_.from);
  }

  // To = From + Span. False when the command ends here.
  bool ToDateRoad() {
    decision_.road = CalculateRoad::ToDateRoad;
    return DateRoad(Box::FromDate, Handler::FromDateError, decision_.from, +1, Box::ToDate,
                    decision_.to);
  }

  // The two date roads are one sequence on mirrored boxes: read the given date, then the Span
  // (days, or a span in calendar terms), move the date by the Span in `direction` (months first,
  // then days), and write the result. Beyond the calendar the beep sounds and the unset result
  // is written, which is the empty text.
  bool DateRoad(Box given_box, Handler given_error, std::optional<DateValue>& given, int direction,
                Box result_box, std::optional<DateValue>& result) {
    if (!ReadDate(given_box, given_error, given)) return false;
    Arm(Handler::SpanError);
    const std::optional<CalendarSpan>& span = boxes_.Span();
    if (!span) return Raise();
    Arm(Handler::BeepAndResume);
    result = boxes_.Laid(direction);
    if (!result && !Raise()) return false;
    Write(result_box, FormatDateBox(result, boxes_.UserSettings()));
    return true;
  }

  // Span = To - From; the command ends after it.
  void SpanRoad() {
    decision_.road = CalculateRoad::SpanRoad;
    if (!ReadDate(Box::FromDate, Handler::FromDateError, decision_.from)) return;
    if (!ReadDate(Box::ToDate, Handler::ToDateError, decision_.to)) return;
    Write(Box::Span, FormatSpan(DaysBetween(*decision_.from, *decision_.to)));
  }

  const BoxReadings& boxes_;
  const Catalogue& words_;
  Handler armed_ = Handler::None;
  // The working values and what the run does: unset at the start of every run.
  CalculateDecision& decision_;
};

}  // namespace

const std::string* CalculateDecision::TextWritten(Box box) const {
  if (written == box) return &written_text;
  static const std::string kEmptied;
  if (span_emptied && box == Box::Span) return &kEmptied;
  return nullptr;
}

CalculateDecision Decide(const BoxReadings& boxes) {
  CalculateDecision decision;
  CalculateRun(boxes, decision).Execute();
  return decision;
}

void Perform(const CalculateDecision& decision, CalculateWindow& window) {
  if (decision.span_emptied) window.SetBoxText(Box::Span, "");
  if (decision.message)
    window.ShowMessage(decision.message->prompt, decision.message->flags, decision.message->title);
  if (decision.outcome == CalculateOutcome::Beeped) window.Beep();
  if (decision.written) window.SetBoxText(*decision.written, decision.written_text);
}

CalculateDecision Calculate(CalculateWindow& window, const Settings& settings) {
  const auto boxes = BoxReadings::Read([&](Box box) { return window.BoxText(box); }, settings);
  CalculateDecision decision = Decide(boxes);
  Perform(decision, window);
  return decision;
}

}  // namespace tessavel
