// Where windows go on the screen: About centred, the main window kept whole on the screen.
#pragma once

namespace tessavel::placement {

// Where the About window goes: its outer frame centred on the screen. Twips, single precision
// and unrounded, as the window operations take them: an odd difference gives a half twip, and a
// window larger than the screen overhangs both edges equally.
struct Place {
  float left;
  float top;
};
Place CentreOnScreen(float screen_width, float screen_height, float window_width,
                     float window_height);

// A rectangle in pixels of the screen.
struct Rect {
  int left, top, width, height;
  friend bool operator==(const Rect&, const Rect&) = default;
};
// Where a window whose outer frame is `frame` opens: where it is when the whole frame fits the
// screen's work area; else moved just enough to fit, and, when it is larger than the work area,
// with its top-left corner (the caption and the window menu) at the work area's.
Rect FitOnScreen(Rect frame, Rect work_area);

}  // namespace tessavel::placement
