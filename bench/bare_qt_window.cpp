// The baseline for start-up: a bare Qt window with one button, ended at its first paint.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "first_paint_probe.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.resize(491, 301);
  QPushButton button(QStringLiteral("Button"), &window);
  button.setGeometry(88, 200, 121, 33);
  tessavel::bench::FirstPaintProbe::Watch(window);
  window.show();
  return QApplication::exec();
}
