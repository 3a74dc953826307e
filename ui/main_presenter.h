// The main window's behaviour, once for every front end. A front end builds its controls from
// the table, implements MainView, and tells the presenter what the user did; the presenter runs
// the Calculate command on the view's boxes and keeps what the window shows in step:
//
//   Load()                today's date in both date boxes and "0" in the Span box
//   Pressed(command)      a button's command (its row in the table): Calculate runs the Calculate
//                         command, OpenAbout opens About, EndProgram ends the program
//   TextChanged(box)      the user changed a box: its text in the table's font again (a long
//                         text scrolls), and every box's words told anew, beside each box and
//                         on the answer line
//   what Calculate writes is shown whole (a smaller size of the box's font where it is wider
//   than the box) and the words are told anew
//   Rescaled()            the window's scale changed: the written texts fitted again
//
// Which button Enter presses is layout::ButtonForEnter: the focused button, else the table's
// default.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/calculate.h"
#include "layout.h"
#include "main_view.h"

namespace tessavel {

class MainPresenter final : private CalculateWindow {
 public:
  explicit MainPresenter(MainView& view) : view_(view) {}
  MainPresenter(const MainPresenter&) = delete;
  MainPresenter& operator=(const MainPresenter&) = delete;

  // The Load of the main window: today's date in both date boxes (the clock read once for each)
  // and "0" in the Span box. With `given` texts (the web page's address), each box given one
  // holds it as typed instead.
  void Load();
  void Load(const PerBox<std::optional<std::string>>& given);
  // A push button of the main window was pressed: what its command does. Commands that are not
  // the main window's (None, CloseWindow) do nothing here.
  void Pressed(layout::Command command);
  // The box's text changed. A change that the presenter itself is writing is not the user's.
  void TextChanged(Box box);
  // Tells each box's words again, from the texts the boxes hold now, and the answer line.
  void DescribeBoxes();
  // Fits each box's text to the box again, as after Calculate: the window's scale has changed.
  void Rescaled();

 private:
  // The Calculate command's window: the view's boxes, written through the presenter.
  std::string BoxText(Box box) const override { return view_.BoxText(box); }
  void SetBoxText(Box box, const std::string& text) override;
  void ShowMessage(std::string_view prompt, std::optional<int> flags,
                   std::optional<std::string_view> title) override {
    view_.ShowMessage(prompt, flags, title);
  }
  void Beep() override { view_.Beep(); }

  // Draws the box's text whole, in the table's font or a smaller size of it.
  void FitText(Box box, const std::string& text);

  MainView& view_;
  bool writing_ = false;      // the presenter, not the user, is changing a box
  bool loading_ = false;      // the Load is writing the boxes: their words wait until it is done
  std::string answer_shown_;  // the answer line as the view shows it (the table's is empty)
};

}  // namespace tessavel
