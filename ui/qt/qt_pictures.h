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

// The whole factor that a pixel picture is enlarged by on a screen of `device_pixel_ratio`: the
// nearest whole number, at least 1 (2 at 2, 3 at 3, 2 at 1.5, 1 at 1.25).
int WholeFactor(qreal device_pixel_ratio);

// A picture box: shows its picture enlarged by whole factors for the screen it is on, takes the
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
