/*
 * Starts Qt, names the program to it, and runs one main window until the event loop ends,
 * returning the loop's exit code.
 */
#include "application.h"

#include <QApplication>

#include "core/identity.h"
#include "main_window.h"
#include "qt_window_builder.h"

namespace tessavel::qt {

int RunTessavel(int argc, char* argv[], const std::function<void(QWidget&)>& before_show) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(ToQString(kApplicationTitle));
  QApplication::setApplicationVersion(ToQString(kVersionText));
  QApplication::setOrganizationName(ToQString(kOrganisation));
  QApplication::setDesktopFileName(QStringLiteral("com.example.tessavel"));
  // Declared after `app`, so destroyed before it: widgets need a living QApplication.
  MainWindow window;
  if (before_show) before_show(window);
  window.show();
  return QApplication::exec();
}

}  // namespace tessavel::qt
