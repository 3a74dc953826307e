#include "main_presenter.h"

#include "core/box_conversions.h"
#include "core/box_words.h"
#include "layout_queries.h"
#include "services/calendar_text.h"
#include "text_fitting.h"

namespace tessavel {
namespace {

double TablePoints(Box box) {
  return layout::BoxControl(box).font.points;
}

}  // namespace

void MainPresenter::Load() {
  Load({});
}

void MainPresenter::Load(const PerBox<std::optional<std::string>>& given) {
  // The words are told once, when every box holds its start: told after each box, a screen
  // reader would hear the answer line three times.
  loading_ = true;
  SetBoxText(Box::FromDate, FormatDateBox(WholeDays(PresentMoment())));
  SetBoxText(Box::ToDate, FormatDateBox(WholeDays(PresentMoment())));
  SetBoxText(Box::Span, NumberToText(0));
  loading_ = false;
  for (const Box box : kBoxes) {
    const auto& text = given[box];
    if (!text) continue;
    // As typed: in the table's font, a long text scrolling.
    writing_ = true;
    view_.WriteBoxText(box, *text);
    writing_ = false;
    view_.SetBoxPoints(box, TablePoints(box));
  }
  DescribeBoxes();
}

void MainPresenter::Pressed(layout::Command command) {
  switch (command) {
    case layout::Command::Calculate:
      Calculate(*this);
      view_.Calculated();
      return;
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

void MainPresenter::TextChanged(Box box) {
  if (writing_) return;
  view_.SetBoxPoints(box, TablePoints(box));
  DescribeBoxes();
}

void MainPresenter::DescribeBoxes() {
  PerBox<std::string> texts;
  for (const Box box : kBoxes) texts[box] = view_.BoxText(box);
  const PerBox<std::string> words = BoxDescriptions(texts);
  for (const Box box : kBoxes) view_.Describe(box, words[box]);
  // A status line that is written again is told again: only a new answer is shown.
  std::string answer = AnswerLine(words);
  if (answer == answer_shown_) return;
  answer_shown_ = std::move(answer);
  view_.ShowAnswer(answer_shown_);
}

void MainPresenter::Rescaled() {
  for (const Box box : kBoxes) FitText(box, view_.BoxText(box));
}

void MainPresenter::SetBoxText(Box box, const std::string& text) {
  FitText(box, text);
  writing_ = true;
  view_.WriteBoxText(box, text);
  writing_ = false;
  if (!loading_) DescribeBoxes();
}

void MainPresenter::FitText(Box box, const std::string& text) {
  view_.SetBoxPoints(box, FittedPoints(TablePoints(box), [&](double points) {
                       return view_.TextFits(box, text, points);
                     }));
}

}  // namespace tessavel
