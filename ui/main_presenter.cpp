#include "main_presenter.h"

#include "core/box_conversions.h"
#include "core/box_words.h"
#include "core/date_description.h"
#include "layout_queries.h"
#include "services/local_time.h"
#include "services/number_text.h"
#include "services/public_holidays.h"
#include "text_fitting.h"

namespace tessavel {

Settings SettingsOf(std::string_view short_date_pattern, std::string_view territory) {
  Settings settings;
  settings.form = DateFormFromPattern(short_date_pattern);
  settings.region = RegionOfTerritory(territory);
  return settings;
}

namespace {

double TablePoints(Box box) {
  return layout::BoxControl(box).font.points;
}

}  // namespace

Settings MainPresenter::Now() const {
  Settings now = settings_;
  now.today = PresentDay();
  return now;
}

void MainPresenter::Load() {
  Load({});
}

void MainPresenter::Load(const PerBox<std::optional<std::string>>& given) {
  bool any_given = false;
  for (const auto& text : given) any_given = any_given || text.has_value();
  // The words are told once, when every box holds its start: told after each box, a screen
  // reader would hear the answer line three times.
  if (any_given) {
    // A link asks a question: the boxes that it gives, as typed, and the others empty.
    for (const Box box : kBoxes) {
      writing_ = true;
      view_.WriteBoxText(box, given[box].value_or(std::string()), BoxWrite::Start);
      writing_ = false;
      view_.SetBoxPoints(box, TablePoints(box));
    }
    span_typed_ = given[Box::Span].has_value();
    const BoxReadings boxes(ReadBoxes(), Now());
    const CalculateDecision decision = Decide(boxes);
    // Answered, the words are told as Calculate leaves the boxes.
    if (decision.TwoGiven()) {
      PerformOnView(boxes, decision, /*quiet=*/true);
      return;
    }
  } else {
    const Settings now = Now();
    const std::string today = FormatDateBox(now.today, now);
    Write(Box::FromDate, today, BoxWrite::Start);
    Write(Box::ToDate, today, BoxWrite::Start);
    Write(Box::Span, NumberToText(0), BoxWrite::Start);
  }
  DescribeBoxes();
}

void MainPresenter::Pressed(layout::Command command) {
  switch (command) {
    case layout::Command::Calculate: {
      const BoxReadings boxes(ReadBoxes(), Now());
      const CalculateDecision decision = Decide(boxes);
      PerformOnView(boxes, decision, /*quiet=*/false);
      if (decision.outcome != CalculateOutcome::Answered) return;
      // The question that Calculate answered: the values that it read, not the one it wrote.
      PerBox<std::optional<std::string>> asked;
      for (const Box box : kValues)
        if (box != decision.written) asked[box] = boxes.Text(box);
      view_.Calculated(asked);
      return;
    }
    case layout::Command::OpenAbout:
      view_.OpenAbout();
      return;
    case layout::Command::EndProgram:
      view_.EndProgram();
      return;
    case layout::Command::CloseWindow:
    case layout::Command::None:
      return;
  }
}

PerBox<std::string> MainPresenter::ReadBoxes() const {
  PerBox<std::string> texts;
  for (const Box box : kBoxes) texts[box] = view_.BoxText(box);
  return texts;
}

void MainPresenter::PerformOnView(const BoxReadings& boxes, const CalculateDecision& decision,
                                  bool quiet) {
  const bool span_typed = span_typed_;
  performing_ = Performing{&decision, quiet};
  Perform(decision, *this);
  performing_ = {};
  span_taken_.reset();
  if (span_typed && SpanOverwritten(boxes, decision))
    span_taken_ = SpanTaken{boxes.Text(Box::Span), false};
  else if (span_typed && decision.span_emptied && decision.message)
    span_taken_ = SpanTaken{boxes.Text(Box::Span), true};
  // Every box whole; after a message, the box that it names has the focus with its text
  // selected, which showing it from its start would undo.
  for (const Box box : kBoxes) FitText(box, view_.BoxText(box));
  if (decision.outcome == CalculateOutcome::Answered)
    for (const Box box : kBoxes) view_.ShowFromStart(box);
  DescribeBoxes();
}

void MainPresenter::SetBoxText(Box box, const std::string& text) {
  // The Span emptied only to be written at once is one edit, which Ctrl+Z undoes whole.
  const CalculateDecision& decision = *performing_.decision;
  if (box == Box::Span && text.empty() && decision.span_emptied && decision.written == Box::Span &&
      !decision.message)
    return;
  Write(box, text, BoxWrite::Edit);
}

void MainPresenter::ShowMessage(std::string_view prompt, std::optional<int> flags,
                                std::optional<std::string_view> title) {
  if (performing_.quiet) return;
  // The box that the decision says is to be mended, ready to be typed over.
  view_.ShowMessage(prompt, flags, title, performing_.decision->focus.value_or(Box::FromDate));
}

void MainPresenter::Beep() {
  if (!performing_.quiet) view_.Beep();
}

void MainPresenter::TextChanged(Box box) {
  if (writing_) return;
  if (box == Box::Span) span_typed_ = true;
  span_taken_.reset();
  view_.SetBoxPoints(box, TablePoints(box));
  DescribeBoxes();
}

void MainPresenter::FocusLeft(Box box) {
  FitText(box, view_.BoxText(box));
  view_.ShowFromStart(box);
}

void MainPresenter::DescribeBoxes() {
  const BoxReadings boxes(ReadBoxes(), Now());
  BoxWords words = tessavel::DescribeBoxes(boxes, Decide(boxes));
  for (const Box box : kBoxes) view_.Describe(box, words.described[box]);
  if (span_taken_) {
    std::string& span = words.on_answer_line[Box::Span];
    const std::string taken = span_taken_->emptied
                                  ? DescribeSpanEmptied(span_taken_->text, boxes.UserSettings())
                                  : DescribeSpanReplaced(span_taken_->text, boxes.UserSettings());
    span = span.empty() ? taken
                        : Fill(CatalogueOf(boxes.UserSettings().language).Say(Phrase::kSentences),
                               {{"first", span}, {"then", taken}});
  }
  // A status line that is written again is told again: only a new answer is shown.
  std::string answer = AnswerLine(words.on_answer_line, CatalogueOf(boxes.UserSettings().language));
  if (answer == answer_shown_) return;
  answer_shown_ = std::move(answer);
  view_.ShowAnswer(answer_shown_);
}

void MainPresenter::Rescaled() {
  for (const Box box : kBoxes) FitText(box, view_.BoxText(box));
}

void MainPresenter::Write(Box box, const std::string& text, BoxWrite write) {
  FitText(box, text);
  writing_ = true;
  view_.WriteBoxText(box, text, write);
  writing_ = false;
  if (box == Box::Span) span_typed_ = false;
}

void MainPresenter::FitText(Box box, const std::string& text) {
  view_.SetBoxPoints(box, FittedPoints(TablePoints(box), [&](double points) {
                       return view_.TextFits(box, text, points);
                     }));
}

}  // namespace tessavel
