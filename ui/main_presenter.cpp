#include "main_presenter.h"

#include "window_logic.h"

namespace tessavel {
namespace {

double TablePoints(Box box) {
  return layout::FindControl(layout::kMainWindow, window_logic::BoxControlName(box))->font.points;
}

}  // namespace

void MainPresenter::Load() {
  Load({});
}

void MainPresenter::Load(const std::array<std::optional<std::string>, 3>& given) {
  // The words are told once, when every box holds its start, rather than after each box.
  loading_ = true;
  window_logic::LoadMainWindow(*this);
  loading_ = false;
  for (const Box box : kBoxes) {
    const auto& text = given[static_cast<std::size_t>(box)];
    if (!text) continue;
    // As typed: in the table's font, a long text scrolling.
    writing_ = true;
    view_.WriteBoxText(box, *text);
    writing_ = false;
    view_.SetBoxPoints(box, TablePoints(box));
  }
  DescribeBoxes();
}

void MainPresenter::Pressed(std::string_view button) {
  if (button == "btnCalculate") {
    Calculate(*this);
    view_.Calculated();
  }
  if (button == "btnAbout") view_.OpenAbout();
  if (button == "btnExit") view_.EndProgram();
}

void MainPresenter::TextChanged(Box box) {
  if (writing_) return;
  view_.SetBoxPoints(box, TablePoints(box));
  DescribeBoxes();
}

void MainPresenter::DescribeBoxes() {
  const auto words = window_logic::BoxDescriptions(*this);
  for (const Box box : kBoxes) view_.Describe(box, words[static_cast<std::size_t>(box)]);
  // A status line that is written again is told again: only a new answer is shown.
  std::string answer = window_logic::AnswerLine(words);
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
  view_.SetBoxPoints(box, window_logic::FittedPoints(TablePoints(box), [&](double points) {
                       return view_.TextFits(box, text, points);
                     }));
}

}  // namespace tessavel
