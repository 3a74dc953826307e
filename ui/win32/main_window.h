// The main window: three boxes, Calculate, Exit and About.
#pragma once

#include <functional>
#include <memory>

#include "about_window.h"
#include "core/calculate.h"
#include "layout_window.h"

namespace tessavel::win32 {

class MainWindow : public LayoutWindow, public CalculateWindow {
 public:
  // `after_first_paint`, when given, runs once the window has first painted (for measuring).
  explicit MainWindow(std::function<void()> after_first_paint = {});
  ~MainWindow() override;
  void Show(int show_command);

  std::string BoxText(Box box) const override;
  void SetBoxText(Box box, const std::string& text) override;
  void ShowMessage(std::string_view prompt, std::optional<int> flags,
                   std::optional<std::string_view> title) override;
  void Beep() override;

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnLaidOut() override;

 private:
  HWND BoxFor(Box box) const;
  void OnAbout();
  // Shows the box's text whole: in the table's font where it fits, else in a smaller size of it.
  void FitText(Box box);
  // What each box holds in words (the dates with their weekdays, the Span in calendar terms), as
  // its tooltip; an empty description shows none.
  void DescribeBoxes();
  void Describe(Box box, const std::string& description);
  void CreateTooltips();

  std::unique_ptr<AboutWindow> about_;
  std::function<void()> after_first_paint_;
  HWND tooltips_ = nullptr;
  bool writing_ = false;  // the program, not the user, is changing a box
  bool painted_ = false;
  HFONT fitted_fonts_[3] = {};
};

}  // namespace tessavel::win32
