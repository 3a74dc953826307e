// What the windows' own handlers do, apart from any toolkit: every front end calls these.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculate.h"
#include "ui/layout.h"

namespace tessavel::window_logic {

// The control of the main window's table that holds a box of the Calculate command.
std::string_view BoxControlName(Box box);
// The box that a control of the main window's table holds; none for any other control.
std::optional<Box> BoxNamed(std::string_view control);

// Load of the main window: today's date in both date boxes (the clock read once for each) and
// "0" in the Span box.
void LoadMainWindow(CalculateWindow& window);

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

// The name of the button that Enter presses in `window` while `focused` has the focus: that
// control when it is a push button, else the window's default button.
std::string_view ButtonForEnter(const layout::Window& window, std::string_view focused);

// The order in which a screen reader reads a window's controls: as the eye reads them, top to
// bottom and left to right, each label that names a box just before that box. Main window:
// the title, From Date's label and box, To Date's, Span's, Calculate, Exit, About.
std::vector<const layout::Control*> ReadingOrder(const layout::Window& window);

// What a date box tells beside it (its tooltip, its accessible description): the date that
// Calculate reads from its text, in words with the weekday, or "Not a date". An empty box is no
// mistake, only a box to be filled in: it tells nothing (the empty text).
std::string DateBoxDescription(std::string_view box_text);

// What the Span box tells beside it: the Span in calendar terms (DescribeSpanBox), or "Not a
// number of days". An empty Span box without two dates to compute it from tells nothing.
std::string SpanBoxDescription(std::string_view from_text, std::string_view to_text,
                               std::string_view span_text);

// What each of the window's three boxes tells beside it, indexed by Box: the two dates and the
// Span as the two functions above describe them, from the texts the boxes hold now.
std::array<std::string, 3> BoxDescriptions(const CalculateWindow& window);

// The main window's answer line (its control, kAnswerLine): what the three boxes tell, as
// BoxDescriptions gives it, without hovering. The dates on the first line, the Span on the second;
// a box that tells nothing is left out, and with nothing to tell the line is empty:
//   "From: Monday, December 1, 1997; To: Wednesday, December 31, 1997
//    Span: 30 days later (4 weeks and 2 days; 22 weekdays)"
inline constexpr std::string_view kAnswerLine = "lblAnswer";
std::string AnswerLine(const std::array<std::string, 3>& descriptions);

// The size of the box's font that shows a text that Calculate writes whole: `table_points` when
// `fits` says the text fits at it; else the largest size a quarter point at a time below it that
// fits, and never below kSmallestFittedPoints (which it gives when nothing larger fits).
inline constexpr double kSmallestFittedPoints = 7.0;
double FittedPoints(double table_points, const std::function<bool(double points)>& fits);

// The About window's credit line, and its caption as the window's Load leaves it: the 15th
// character becomes the sign ©.
inline constexpr std::string_view kCreditLine = "Label4";
std::string CreditLineWithSign(std::string_view stored_caption);

}  // namespace tessavel::window_logic
