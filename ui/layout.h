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
enum class Picture { None, SmilingFace };
// What pressing a push button does.
enum class Command {
  None,
  Calculate,    // runs the Calculate command
  OpenAbout,    // opens the About window, or brings it to the front
  EndProgram,   // ends the program, closing both windows
  CloseWindow,  // closes the button's own window
};

struct Font {
  std::string_view family;
  double points = 0;
  bool bold = false;
  bool italic = false;
  friend bool operator==(const Font&, const Font&) = default;
};

// What a row sets beyond the columns that every control has, each named where it is set:
// {.command = Command::Calculate, .default_button = true}, {.labels = "txtToDate"}.
struct Further {
  Command command = Command::None;  // push buttons: what pressing it does
  bool default_button = false;      // push buttons: the one that Enter presses
  std::string_view labels = {};     // labels: the control this label names, for screen readers
  Picture picture = Picture::None;  // picture boxes: what they show
  bool heading = false;             // labels: the window's title, its heading for screen readers
  bool wraps = false;               // labels: a text of several lines, broken between words
  bool live = false;                // labels: a status line, whose changes screen readers tell
  bool selectable = false;          // labels: its text selected with the mouse or the keyboard and
                            // copied (Ctrl+C, a context menu); a click gives it the focus, Tab
                            // passes it by
  bool credit = false;  // labels: the credit line, into which the window's Load puts the sign ©
};

struct Control {
  ControlKind kind;
  std::string_view name;
  std::string_view caption;
  int left, top, width, height;  // twips
  Font font;
  Alignment alignment;
  ColorRef background;  // kDefaultColor: the control's own
  ColorRef foreground;
  int tab_index;
  Further further;
};

struct Window {
  std::string_view name;
  std::string_view caption;
  int client_width, client_height;  // twips
  int left, top;                    // twips, the client area's corner on the screen
  ColorRef background;
  ColorRef foreground;
  Font font;
  std::span<const Control> controls;  // in the order the window creates them
};

extern const Window kMainWindow;   // Form1
extern const Window kAboutWindow;  // About

}  // namespace tessavel::layout
