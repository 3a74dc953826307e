// Window layouts as data: each window is a table of its controls, from which every front end
// builds the window when it loads. Positions and sizes are in twips from the top-left corner of
// the window's client area (15 twips are one pixel at 96 dots per inch); font sizes in points.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tessavel::layout {

// A colour as the layouts hold it: a system colour is 0x80000000 plus the system colour's index,
// a fixed colour is 0x00BBGGRR.
using ColorRef = std::uint32_t;
inline constexpr ColorRef kWindowBackground = 0x80000005;
inline constexpr ColorRef kWindowText = 0x80000008;
inline constexpr ColorRef kBlue = 0x00FF0000;
inline constexpr ColorRef kDefaultColor = 0xFFFFFFFF;  // the control's own default

inline constexpr bool IsSystemColor(ColorRef color) {
  return color != kDefaultColor && (color & 0x80000000u) != 0;
}
inline constexpr unsigned SystemColorIndex(ColorRef color) {
  return color & 0xFFu;
}
inline constexpr unsigned Red(ColorRef color) {
  return color & 0xFFu;
}
inline constexpr unsigned Green(ColorRef color) {
  return (color >> 8) & 0xFFu;
}
inline constexpr unsigned Blue(ColorRef color) {
  return (color >> 16) & 0xFFu;
}

inline constexpr int kTwipsPerPixel = 15;  // at 96 dots per inch

enum class ControlKind { PushButton, TextBox, Label, PictureBox };
enum class Alignment { Left, Centre };
enum class Border { Sizable, FixedDialog };
enum class Picture { None, SmilingFace };

struct Font {
  std::string_view family;
  double points = 0;
  bool bold = false;
  bool italic = false;
  friend bool operator==(const Font&, const Font&) = default;
};

struct Control {
  ControlKind kind;
  std::string_view name;
  std::string_view caption;
  int left, top, width, height;  // twips
  Font font;
  Alignment alignment = Alignment::Left;
  ColorRef background = kDefaultColor;
  ColorRef foreground = kDefaultColor;
  int max_length = 0;           // text boxes: most characters typed, 0 for no limit
  bool default_button = false;  // the button that Enter presses
  int tab_index = 0;
  std::string_view labels = {};  // labels: the control this label names, for screen readers
  Picture picture = Picture::None;
  bool heading = false;  // labels: the window's title, its heading for screen readers
  bool wraps = false;    // labels: a text of several lines, its lines broken between words
  bool live = false;     // labels: a status line, whose changes screen readers tell
};

struct Window {
  std::string_view name;
  std::string_view caption;
  int client_width, client_height;  // twips
  int left, top;                    // twips, the client area's corner on the screen
  Border border;
  ColorRef background;
  ColorRef foreground;
  Font font;
  std::span<const Control> controls;  // in the order the window creates them
};

// The control named `name` in `window`, or nullptr.
const Control* FindControl(const Window& window, std::string_view name);

extern const Window kMainWindow;   // Form1
extern const Window kAboutWindow;  // About

}  // namespace tessavel::layout
