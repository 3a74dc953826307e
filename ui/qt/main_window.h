// The main window: three boxes, Calculate, Exit and About.
#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "about_window.h"
#include "qt_window_builder.h"
#include "ui/main_presenter.h"
#include "ui/main_view.h"

class QLineEdit;

namespace tessavel::qt {

class MainWindow : public QWidget, private MainView {
  Q_OBJECT

 public:
  // What the window does to the desktop, replaceable so that tests can count it.
  struct Effects {
    std::function<void()> beep;
    std::function<void()> end_program;
  };
  static Effects DesktopEffects();

  explicit MainWindow(Effects effects = DesktopEffects());

  AboutWindow* About() const { return about_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;
  // The focus leaving a box: the presenter shows its text whole. A right-click that gives a box
  // the focus selects its text for the menu's Copy.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The main window as the presenter draws it. The boxes are QLineEdits, which tell screen
  // readers of a new value themselves; a text is measured with QFontMetricsF against the room
  // that the style leaves inside the frame.
  std::string BoxText(Box box) const override;
  void WriteBoxText(Box box, const std::string& text, BoxWrite write) override;
  void SetBoxPoints(Box box, double points) override;
  // The cursor at the start, which scrolls the start into view.
  void ShowFromStart(Box box) override;
  bool TextFits(Box box, const std::string& text, double points) const override;
  // As the box's tooltip and accessible description.
  void Describe(Box box, const std::string& words) override;
  // A QLabel, which tells screen readers of its new name itself.
  void ShowAnswer(const std::string& text) override;
  // A QMessageBox; afterwards the focus is in the box `focus`, its text selected.
  void ShowMessage(std::string_view prompt, std::optional<int> flags,
                   std::optional<std::string_view> title, Box focus) override;
  void Beep() override;
  // About is a modeless QDialog, deleted when closed.
  void OpenAbout() override;
  void EndProgram() override;

  // Moves the window just enough that the whole of it, frame included, is on the screen.
  void KeepOnScreen();
  QLineEdit* BoxFor(Box box) const;

  Effects effects_;
  MainPresenter presenter_{*this};
  BuiltControls controls_;
  QPointer<AboutWindow> about_;
  PerBox<QFont> table_fonts_;  // of the boxes, as the table gives them
  bool has_painted_ = false;
  bool placed_with_frame_ = false;
  // The box that a click has just given the focus, until the press that gave it is seen; and the
  // box whose context menu, opened by that click, is for the whole of its text.
  std::optional<Box> focused_by_click_;
  std::optional<Box> menu_for_all_;
};

}  // namespace tessavel::qt
