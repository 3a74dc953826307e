// The pictures that windows show: the program icon and the About window's face. Pixel pictures
// are only ever enlarged by whole factors, pixel for pixel, so they stay crisp at any scale.
#pragma once

#include <QIcon>
#include <QLabel>

#include "ui/layout.h"

namespace tessavel::qt {

// The program icon from 16 pixels up to `largest` (256).
QIcon ProgramIcon(int largest = 256);

// `picture` with each pixel made `factor` x `factor` pixels, never a blend of two.
QImage EnlargedByWholeFactor(const QImage& picture, int factor);

// A picture box: shows its picture enlarged by whole factors for the screen it is on
// (window_logic::WholeFactor of its device pixel ratio), takes the
// picture's size, and shows when it has the focus.
class PictureBox : public QLabel {
  Q_OBJECT

 public:
  PictureBox(layout::Picture picture, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;

 private:
  void ShowForScreen();

  layout::Picture picture_;
  qreal shown_for_ratio_ = 0;
};

}  // namespace tessavel::qt
