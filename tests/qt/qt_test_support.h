// What the Qt tests share: the main window opened on a clock pinned to 13 December 2026 with its
// beeps and ends counted, message boxes answered, and the windows and fonts looked into.
#pragma once

#include <QFont>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "support/pinned_clock.h"
#include "ui/qt/about_window.h"
#include "ui/qt/main_window.h"

namespace tessavel::qt_test {

struct SeenBox {
  QString text;
  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  bool accessible_text = false;  // a screen reader can read the message
};

// Runs `action`, answering the first modal message box that it opens with OK. Gives what the
// box showed, or nothing when no box opened.
std::optional<SeenBox> AnswerMessageBox(const std::function<void()>& action);
// The date that the pinned clock gives, as the boxes write it.
QString Today();
QString FocusName();
// The family that a font resolves to, without the foundry that Qt adds to tell two apart.
QString Face(const QFont& font);
QList<qt::AboutWindow*> OpenAboutWindows();
// The names of a window's controls, in the order that the table gives screen readers
// (layout::ReadingOrder) and in the order that Tab visits them (layout::TabOrder).
QStringList ReadingOrderNames(const layout::Window& window);
QStringList TabOrderNames(const layout::Window& window);

// A test class's base: each test opens the main window (init) and closes it (cleanup).
class MainWindowFixture : public QObject {
 protected:
  // Opens the main window on the pinned clock and waits until it is active.
  void OpenWindow();
  void CloseWindow();

  QLineEdit* Box(const char* name) { return window_->findChild<QLineEdit*>(name); }
  QPushButton* Button(const char* name) { return window_->findChild<QPushButton*>(name); }
  void Fill(const QString& from, const QString& to, const QString& span);
  void CloseAbout();

  std::optional<testing_support::PinnedClock> clock_;
  int beeps_ = 0;
  int ends_ = 0;
  std::unique_ptr<qt::MainWindow> window_;
};

}  // namespace tessavel::qt_test
