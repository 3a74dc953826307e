/*
 * Plain arithmetic on positions and sizes, the same for both axes, with no calls to a window
 * system.
 */
#include "screen_placement.h"

namespace tessavel::placement {

Place CentreOnScreen(float screen_width, float screen_height, float window_width,
                     float window_height) {
  return Place{(screen_width - window_width) / 2.0f, (screen_height - window_height) / 2.0f};
}

Rect FitOnScreen(Rect frame, Rect work_area) {
  const auto fit = [](int start, int size, int area_start, int area_size) {
    // The far edge goes first, so the near edge wins: start 0 and size 1200 in an area from 0 to
    // 1000 give -200, then 0.
    if (start + size > area_start + area_size) start = area_start + area_size - size;
    return start < area_start ? area_start : start;
  };
  frame.left = fit(frame.left, frame.width, work_area.left, work_area.width);
  frame.top = fit(frame.top, frame.height, work_area.top, work_area.height);
  return frame;
}

}  // namespace tessavel::placement
