#include "main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "qt_message_box.h"
#include "qt_pictures.h"
#include "ui/window_logic.h"

namespace tessavel::qt {

MainWindow::Effects MainWindow::DesktopEffects() {
  return Effects{[] { QApplication::beep(); }, [] { QCoreApplication::quit(); }};
}

MainWindow::MainWindow(Effects effects) : effects_(std::move(effects)) {
  controls_ = BuildWindow(*this, layout::kMainWindow);
  setWindowIcon(ProgramIcon());
  const auto& table = layout::kMainWindow;
  // The client area's corner goes to the place that the layout gives.
  setGeometry(Pixels(table.left), Pixels(table.top), Pixels(table.client_width),
              Pixels(table.client_height));

  connect(controls_.Get<QPushButton>("btnCalculate"), &QPushButton::clicked, this,
          [this] { Calculate(*this); });
  connect(controls_.Get<QPushButton>("btnAbout"), &QPushButton::clicked, this,
          &MainWindow::OnAbout);
  connect(controls_.Get<QPushButton>("btnExit"), &QPushButton::clicked, this, &MainWindow::OnExit);

  window_logic::LoadMainWindow(*this);
  controls_["txtFromDate"]->setFocus();
}

QLineEdit* MainWindow::BoxFor(Box box) const {
  return controls_.Get<QLineEdit>(window_logic::BoxControlName(box));
}

std::string MainWindow::BoxText(Box box) const {
  return ToUtf8(BoxFor(box)->text());
}

void MainWindow::SetBoxText(Box box, const std::string& text) {
  // QLineEdit tells screen readers of the new value itself.
  BoxFor(box)->setText(ToQString(text));
}

void MainWindow::ShowMessage(std::string_view prompt, std::optional<int> flags,
                             std::optional<std::string_view> title) {
  ShowMessageBox(this, prompt, flags, title);
}

void MainWindow::Beep() {
  effects_.beep();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Enter presses the button that has the focus; anywhere else, Calculate.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    (focused ? focused : controls_.Get<QPushButton>("btnCalculate"))->click();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

namespace {
// What the desktop's frame and caption bar add around the window's client area.
QMargins FrameMargins(const QWidget& window) {
  const QRect outer = window.frameGeometry();
  const QRect inner = window.geometry();
  return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                  outer.right() - inner.right(), outer.bottom() - inner.bottom());
}
}  // namespace

void MainWindow::OnAbout() {
  if (about_) {
    about_->raise();
    about_->activateWindow();
    return;
  }
  about_ = new AboutWindow(this, FrameMargins(*this));
  // Closed, it is gone for good, even before Qt has deleted it: the next press loads a new one.
  connect(about_, &QDialog::finished, this, [this] { about_ = nullptr; });
  about_->show();
  about_->activateWindow();
}

void MainWindow::OnExit() {
  close();
  effects_.end_program();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The main window is the program: closing it closes About too.
  if (about_) about_->close();
  QWidget::closeEvent(event);
}

}  // namespace tessavel::qt
