// The room that a line edit has for its text, which decides whether a text that the program
// writes is shown whole at a size of the box's font (the presenter chooses the size).
#pragma once

#include <QLineEdit>

namespace tessavel::qt {

// The width that a line edit has for its text, in device-independent pixels.
int TextRoom(const QLineEdit& box);

}  // namespace tessavel::qt
