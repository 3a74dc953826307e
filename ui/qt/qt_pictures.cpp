#include "qt_pictures.h"

namespace tessavel::qt {

QIcon ProgramIcon() {
  QIcon icon;
  icon.addFile(QStringLiteral(":/tessavel/program-16.png"), QSize(16, 16));
  icon.addFile(QStringLiteral(":/tessavel/program-32.png"), QSize(32, 32));
  return icon;
}

void ShowPicture(QLabel& box, layout::Picture picture) {
  if (picture != layout::Picture::SmilingFace) return;
  const QPixmap face(QStringLiteral(":/tessavel/smiling-face.png"));
  box.setPixmap(face);
  // The picture box takes the size of its picture, 32 by 32 at 96 dots per inch.
  box.resize(face.deviceIndependentSize().toSize());
  box.setAccessibleName(QStringLiteral("Smiling face"));
}

}  // namespace tessavel::qt
