// Builds a Qt window from its control table: geometry, fonts, colours, tab order and the
// relations that screen readers use. Binds nothing: the windows bind their handlers by name.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/layout.h"

namespace tessavel::qt {

// Twips to device-independent pixels; Qt's high-DPI scaling takes it from there.
int Pixels(int twips);
int Twips(int pixels);

QString ToQString(std::string_view utf8);
// What the desktop's frame and caption bar add around a window's client area (none before the
// desktop has framed it).
QMargins FrameMargins(const QWidget& window);
std::string ToUtf8(const QString& text);

// The family that the layout names, then substitutes of like kind that Linux desktops have.
QFont FontFor(const layout::Font& font);
QColor ColorFor(layout::ColorRef color, const QPalette& palette);

class BuiltControls {
 public:
  void Add(std::string_view name, QWidget* widget) { controls_.emplace_back(name, widget); }
  // The control of that name; the tables and the code that names controls are built together,
  // so an unknown name is a programming error.
  QWidget* operator[](std::string_view name) const;
  template <typename T>
  T* Get(std::string_view name) const {
    return static_cast<T*>((*this)[name]);
  }

 private:
  std::vector<std::pair<std::string_view, QWidget*>> controls_;
};

// Sets the window's caption, client size, colours and font, and creates its controls.
BuiltControls BuildWindow(QWidget& window, const layout::Window& table);
// The colours of the window and its controls, from the table and the colour scheme in use: again
// whenever the scheme changes.
void ApplyColors(QWidget& window, const layout::Window& table, const BuiltControls& built);

}  // namespace tessavel::qt
