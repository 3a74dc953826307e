// Questions that the front ends and the presenter ask of the window tables (layout.h), answered
// from the tables alone, so that no front end keeps a list of its own.
#pragma once

#include <string_view>
#include <vector>

#include "core/boxes.h"
#include "layout.h"

namespace tessavel::layout {

// The control named `name` in `window`, or nullptr.
const Control* FindControl(const Window& window, std::string_view name);

// The main window's text box that holds `box`.
const Control& BoxControl(Box box);

// The main window's answer line, its one live label: the dates in words and the Span's words, a
// status line.
const Control& AnswerLineControl();
// The About window's credit line, the label marked as the credit.
const Control& CreditLineControl();

// The name of the button that Enter presses in `window` while `focused` has the focus: that
// control when it is a push button, else the window's default button.
std::string_view ButtonForEnter(const Window& window, std::string_view focused);

// What pressing the control named `name` does; Command::None for anything but a push button.
Command CommandOf(const Window& window, std::string_view name);

// The name of the push button of `window` whose command is `command`; empty where none is.
std::string_view ButtonWith(const Window& window, Command command);

// The order in which a screen reader reads a window's controls: as the eye reads them, top to
// bottom and left to right, each label that names a box just before that box. The web page's
// markup is in this order.
std::vector<const Control*> ReadingOrder(const Window& window);

// The controls that Tab visits, in the order of their tab index (Shift+Tab goes back along it,
// and both go round). Labels never take the focus.
std::vector<const Control*> TabOrder(const Window& window);

}  // namespace tessavel::layout
