// Tessavel on Qt: the main window and, from its About button, the About window.
#include <QApplication>

#include "core/identity.h"
#include "main_window.h"
#include "qt_window_builder.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(tessavel::qt::ToQString(tessavel::kApplicationTitle));
  QApplication::setApplicationVersion(tessavel::qt::ToQString(tessavel::kVersionText));
  QApplication::setOrganizationName(tessavel::qt::ToQString(tessavel::kOrganisation));
  QApplication::setDesktopFileName(QStringLiteral("tessavel"));
  tessavel::qt::MainWindow window;
  window.show();
  return QApplication::exec();
}
