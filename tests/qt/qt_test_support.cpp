/*
 * Sets up and takes down the main window for a test, and gathers what a test compares: message
 * boxes, focus, fonts, open windows, control orders. OpenWindow comes first, since Fill looks its
 * boxes up in the window made there. CloseWindow then takes down About windows, main window and
 * clock in that order.
 */
#include "qt_test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QFontInfo>
#include <QTimer>
#include <QtTest>
#include <chrono>

#include "ui/layout_queries.h"

namespace tessavel::qt_test {

using qt::AboutWindow;
using qt::MainWindow;

std::optional<SeenBox> AnswerMessageBox(const std::function<void()>& action) {
  std::optional<SeenBox> seen;
  QTimer poll;
  int polls = 0;
  // A modal box blocks `action` in an event loop of its own, and this timer fires inside that
  // loop. It gives up on the 301st tick without a box, after about 3 seconds.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      if (++polls > 300) poll.stop();
      return;
    }
    poll.stop();
    // Copied before the click, as the box may be gone once `action` goes on.
    seen = SeenBox{box->text(), box->windowTitle(), box->icon(), box->standardButtons()};
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    for (int i = 0; face && i < face->childCount(); ++i)
      if (face->child(i)->text(QAccessible::Name) == box->text()) seen->accessible_text = true;
    // The box must have an OK button.
    box->button(QMessageBox::Ok)->click();
  });
  poll.start(10);
  action();
  return seen;
}

QString Today() {
  // Must stay the day that OpenWindow pins.
  return "12/13/2026";
}

QString FocusName() {
  return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "(none)";
}

QString Face(const QFont& font) {
  const QString family = QFontInfo(font).family();
  // Without " [" indexOf gives -1, and left(-1) keeps the whole name.
  return family.left(family.indexOf(" ["));
}

QList<AboutWindow*> OpenAboutWindows() {
  QList<AboutWindow*> open;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* about = qobject_cast<AboutWindow*>(widget); about && about->isVisible())
      open << about;
  return open;
}

QStringList ReadingOrderNames(const layout::Window& window) {
  QStringList names;
  for (const layout::Control* control : layout::ReadingOrder(window))
    names << qt::ToQString(control->name);
  return names;
}

QStringList TabOrderNames(const layout::Window& window) {
  QStringList names;
  for (const layout::Control* control : layout::TabOrder(window))
    names << qt::ToQString(control->name);
  return names;
}

void MainWindowFixture::OpenWindow() {
  // 13 December 2026, 10:00, whatever the machine's clock and zone.
  clock_.emplace(LocalFields{2026, 12, 13, 10, 0, 0});
  beeps_ = 0;
  ends_ = 0;
  window_ =
      std::make_unique<MainWindow>(MainWindow::Effects{[this] { ++beeps_; }, [this] { ++ends_; }});
  window_->show();
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void MainWindowFixture::CloseWindow() {
  CloseAbout();
  window_.reset();
  clock_.reset();
}

void MainWindowFixture::Fill(const QString& from, const QString& to, const QString& span) {
  Box("txtFromDate")->setText(from);
  Box("txtToDate")->setText(to);
  Box("txtSpan")->setText(span);
}

void MainWindowFixture::CloseAbout() {
  for (AboutWindow* about : OpenAboutWindows()) about->close();
  // Deletions that closing has deferred run now, not at some later turn of the event loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace tessavel::qt_test
