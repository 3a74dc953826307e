#include "about_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <cmath>

#include "qt_pictures.h"
#include "ui/credit_line.h"
#include "ui/layout_queries.h"
#include "ui/screen_placement.h"

namespace tessavel::qt {

AboutWindow::AboutWindow(QWidget* screen_owner, QMargins frame_margins)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  controls_ = BuildWindow(*this, layout::kAboutWindow);

  setFixedSize(size());
  setWindowIcon(ProgramIcon());
  for (const layout::Control& control : layout::kAboutWindow.controls)
    if (control.further.command == layout::Command::CloseWindow)
      connect(controls_.Get<QPushButton>(control.name), &QPushButton::clicked, this,
              &QDialog::close);
  screen_owner_ = screen_owner;
  assumed_frame_ = frame_margins;
  Load();
  controls_[layout::ButtonForEnter(layout::kAboutWindow, {})]->setFocus();
}

void AboutWindow::Load() {
  Centre(assumed_frame_);
  auto* credit = controls_.Get<QLabel>(layout::CreditLineControl().name);
  credit->setText(ToQString(CreditLineWithSign(ToUtf8(credit->text()))));
}

void AboutWindow::Centre(QMargins frame_margins) {
  const QScreen* screen = screen_owner_ ? screen_owner_->screen() : this->screen();
  const QRect area = screen->geometry();
  const QSize outer = size().grownBy(frame_margins);
  const auto place = placement::CentreOnScreen(
      static_cast<float>(Twips(area.width())), static_cast<float>(Twips(area.height())),
      static_cast<float>(Twips(outer.width())), static_cast<float>(Twips(outer.height())));
  // Qt places a window by its frame, in whole pixels.
  move(area.x() + static_cast<int>(std::floor(place.left / layout::kTwipsPerPixel)),
       area.y() + static_cast<int>(std::floor(place.top / layout::kTwipsPerPixel)));
}

bool AboutWindow::event(QEvent* event) {
  // The window is placed before it is shown, with the frame of the main window; the desktop may
  // give a dialog another frame. Once its own frame is known, it is centred by that, once.
  if (!centred_by_own_frame_ && isVisible() &&
      (event->type() == QEvent::Move || event->type() == QEvent::Expose ||
       event->type() == QEvent::Resize)) {
    const QMargins own = FrameMargins(*this);
    if (!own.isNull()) {
      centred_by_own_frame_ = true;
      if (own != assumed_frame_) Centre(own);
    }
  }
  // The colour scheme changed while the window is open: follow it at once.
  if (event->type() == QEvent::ApplicationPaletteChange)
    ApplyColors(*this, layout::kAboutWindow, controls_);
  return QDialog::event(event);
}

void AboutWindow::keyPressEvent(QKeyEvent* event) {
  // Escape closes the window as OK does (a dialog's own Escape would only hide it).
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    close();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace tessavel::qt
