// A text that the program writes into a box is shown whole: where it is wider than the box, it is
// drawn in a smaller size of the box's own font, down to a readable minimum, rather than scrolled
// so that part of it (a minus sign) is out of view. What the user types scrolls as usual.
#pragma once

#include <QFont>
#include <QLineEdit>

namespace tessavel::qt {

// The width that a line edit has for its text, in device-independent pixels.
int TextRoom(const QLineEdit& box);

// `table_font` when `text` fits in `room` pixels; else the same font at the size that
// window_logic::FittedPoints chooses.
QFont FittedFont(const QFont& table_font, const QString& text, int room);

// Writes `text` into `box` in the font that shows it whole.
void ShowWhole(QLineEdit& box, const QFont& table_font, const QString& text);
// From now on the box goes back to `table_font` as soon as the user edits it: typed text that is
// too long scrolls as usual.
void KeepTypedTextAtTableSize(QLineEdit& box, const QFont& table_font);

}  // namespace tessavel::qt
