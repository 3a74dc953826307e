// The About window: modeless, one at a time, discarded when it closes.
#pragma once

#include <QDialog>
#include <QPointer>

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
  bool event(QEvent* event) override;

 private:
  void Load();
  void Centre(QMargins frame_margins);

  BuiltControls controls_;
  QPointer<QWidget> screen_owner_;
  QMargins assumed_frame_;
  bool centred_by_own_frame_ = false;
};

}  // namespace tessavel::qt
