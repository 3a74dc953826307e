// The main window: three boxes, Calculate, Exit and About.
#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

#include "about_window.h"
#include "core/calculate.h"
#include "qt_window_builder.h"

class QLineEdit;

namespace tessavel::qt {

class MainWindow : public QWidget, public CalculateWindow {
  Q_OBJECT

 public:
  // What the window does to the desktop, replaceable so that tests can count it.
  struct Effects {
    std::function<void()> beep;
    std::function<void()> end_program;
  };
  static Effects DesktopEffects();

  explicit MainWindow(Effects effects = DesktopEffects());

  // The box cells and message boxes that the Calculate command works on.
  std::string BoxText(Box box) const override;
  void SetBoxText(Box box, const std::string& text) override;
  void ShowMessage(std::string_view prompt, std::optional<int> flags,
                   std::optional<std::string_view> title) override;
  void Beep() override;

  AboutWindow* About() const { return about_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // What each box holds in words (the dates with their weekdays, the Span in calendar terms),
  // as its tooltip and accessible description.
  void DescribeBoxes();
  void OnAbout();
  // Moves the window just enough that the whole of it, frame included, is on the screen.
  void KeepOnScreen();
  void OnExit();
  QLineEdit* BoxFor(Box box) const;

  Effects effects_;
  BuiltControls controls_;
  QPointer<AboutWindow> about_;
  std::array<QFont, 3> table_fonts_;  // of the three boxes, as the table gives them
  bool has_painted_ = false;
  bool placed_with_frame_ = false;
};

}  // namespace tessavel::qt
