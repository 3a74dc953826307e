// The main window: three boxes, Calculate, Exit and About.
#pragma once

#include <functional>
#include <memory>

#include "about_window.h"
#include "layout_window.h"
#include "ui/main_presenter.h"
#include "ui/main_view.h"

namespace tessavel::win32 {

class MainWindow : public LayoutWindow, private MainView {
 public:
  // `after_first_paint`, when given, runs once the window has first painted (for measuring).
  explicit MainWindow(std::function<void()> after_first_paint = {});
  ~MainWindow() override;
  void Show(int show_command);

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnLaidOut() override;

 private:
  // The main window as the presenter draws it. MessageBoxW, owned by the main window; afterwards
  // the focus is in the box `focus` with its text selected, also where the desktop takes it.
  void ShowMessage(std::string_view prompt, std::optional<int> flags,
                   std::optional<std::string_view> title, Box focus) override;
  void Beep() override;
  // About is a window of its own, deleted when it is destroyed.
  void OpenAbout() override;
  // Destroys the main window, which ends the message loop.
  void EndProgram() override;
  // The boxes are EDIT controls, whose smaller fonts the window makes at its dpi and keeps until
  // the table's font is back; a text is measured with GDI against the edit control's client
  // area less its margins.
  std::string BoxText(Box box) const override;
  void WriteBoxText(Box box, const std::string& text, BoxWrite write) override;
  bool TextFits(Box box, const std::string& text, double points) const override;
  void SetBoxPoints(Box box, double points) override;
  // The caret at the start, scrolled into view.
  void ShowFromStart(Box box) override;
  // As the box's tooltip; none before the tooltips exist (after the first paint).
  void Describe(Box box, const std::string& words) override;
  // A STATIC control, which breaks its lines between words itself.
  void ShowAnswer(const std::string& text) override;

  HWND BoxFor(Box box) const;
  // The box's table font at `points`, at the window's dpi; the caller deletes it.
  HFONT FontAt(Box box, double points) const;
  void CreateTooltips();
  // The tooltips' lines no wider than the screen that the window is on.
  void FitTooltipsToScreen();
  // Gives the focus back to the box that a message named, where the desktop took it (Wine on a
  // bare X server does, and not always at once); `only_where_lost`: only where no control of the
  // program has the focus, which is where the user has gone since.
  void FocusBackFromTheDesktop(bool only_where_lost);

  MainPresenter presenter_{*this};
  std::unique_ptr<AboutWindow> about_;
  std::function<void()> after_first_paint_;
  HWND tooltips_ = nullptr;
  bool painted_ = false;
  HWND focus_back_ = nullptr;  // the box that the last message named
  int focus_back_ticks_ = 0;
  PerBox<HFONT> fitted_fonts_{};
};

}  // namespace tessavel::win32
