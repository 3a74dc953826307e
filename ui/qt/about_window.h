// The About window: modeless, one at a time, discarded when it closes.
#pragma once

#include <QDialog>

#include "qt_window_builder.h"

namespace tessavel::qt {

class AboutWindow : public QDialog {
  Q_OBJECT

 public:
  // `frame_margins` is the size that the desktop's frame and caption bar add around a window's
  // client area, so that the window is centred by its outer size before it is ever shown.
  AboutWindow(QWidget* screen_owner, QMargins frame_margins);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Load(QWidget* screen_owner, QMargins frame_margins);

  BuiltControls controls_;
};

}  // namespace tessavel::qt
