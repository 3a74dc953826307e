// The pictures that windows show: the program icon and the About window's face. Pixel pictures
// are enlarged by taking the nearest pixel, never by blending, so they stay crisp at any scale.
#pragma once

#include <QIcon>
#include <QLabel>

#include "ui/layout.h"

namespace tessavel::qt {

// The program icon from 16 pixels up to `largest` (256).
QIcon ProgramIcon(int largest = 256);

// `picture` at `size`, each pixel taken from the nearest pixel of the picture, never a blend of
// two: at a whole multiple of its size, each pixel becomes a block of equal pixels.
QImage EnlargedTo(const QImage& picture, QSize size);

// A picture box: its picture fills the box at the scale of the screen it is on (40 screen pixels
// for a box of 32 at 125 %, 48 at 150 %), and it shows when it has the focus.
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
  QSize shown_for_size_;
};

}  // namespace tessavel::qt
