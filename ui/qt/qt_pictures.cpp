#include "qt_pictures.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWindow>
#include <cmath>

#include "focus_style.h"

namespace tessavel::qt {

QIcon ProgramIcon() {
  QIcon icon;
  for (const int size : {16, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/tessavel/program-%1.png").arg(size), QSize(size, size));
  return icon;
}

int WholeFactor(qreal device_pixel_ratio) {
  return std::max(1, static_cast<int>(std::lround(device_pixel_ratio)));
}

PictureBox::PictureBox(layout::Picture picture, QWidget* parent)
    : QLabel(parent), picture_(picture) {
  setFocusPolicy(Qt::StrongFocus);
  if (picture_ == layout::Picture::SmilingFace) setAccessibleName(QStringLiteral("Smiling face"));
  ShowForScreen();
}

void PictureBox::ShowForScreen() {
  if (picture_ != layout::Picture::SmilingFace) return;
  const qreal ratio = devicePixelRatioF();
  if (ratio == shown_for_ratio_) return;
  shown_for_ratio_ = ratio;
  const QImage face(QStringLiteral(":/tessavel/smiling-face.png"));
  const int factor = WholeFactor(ratio);
  // Each pixel becomes factor x factor pixels of the screen, never a blend of two.
  QPixmap enlarged = QPixmap::fromImage(
      face.scaled(face.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  enlarged.setDevicePixelRatio(ratio);
  setPixmap(enlarged);
  // The picture box takes the size of its picture: 32 by 32 at 96 dots per inch.
  resize(enlarged.deviceIndependentSize().toSize());
}

bool PictureBox::event(QEvent* event) {
  // Moved to a screen of another scale: the picture is drawn again for it.
  if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show)
    ShowForScreen();
  return QLabel::event(event);
}

void PictureBox::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  DrawFocusRing(painter, rect(), *this);
}

}  // namespace tessavel::qt
