#include "qt_pictures.h"

#include <QFile>

namespace tessavel::qt {

QIcon ProgramIcon() {
  const QString path = QStringLiteral(":/tessavel/program.ico");
  return QFile::exists(path) ? QIcon(path) : QIcon();
}

void ShowPicture(QLabel& box, layout::Picture picture) {
  if (picture != layout::Picture::SmilingFace) return;
  const QString path = QStringLiteral(":/tessavel/smiling-face.ico");
  if (!QFile::exists(path)) return;
  const QPixmap pixmap = QIcon(path).pixmap(QSize(32, 32));
  box.setPixmap(pixmap);
  box.resize(pixmap.deviceIndependentSize().toSize());
}

}  // namespace tessavel::qt
