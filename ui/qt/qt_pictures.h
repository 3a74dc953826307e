// The pictures that windows show: the program icon and the About window's face.
#pragma once

#include <QIcon>
#include <QLabel>

#include "ui/layout.h"

namespace tessavel::qt {

QIcon ProgramIcon();
// Shows `picture` in `box`, which then takes the picture's size.
void ShowPicture(QLabel& box, layout::Picture picture);

}  // namespace tessavel::qt
