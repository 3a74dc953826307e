// The About window as a dialog of the page, beside the main window and not holding it up. Its
// Load, each time it opens: centred in the viewport and the sign © in its credit line. OK, Enter
// and its close control close it; Escape does nothing.
#pragma once

#include <string>
#include <string_view>

#include "listeners.h"

namespace tessavel::web {

class AboutDialog final : public Listeners::Part {
 public:
  void ListenTo(Listeners& listeners);
  // Opens it, or brings the open one in front of the main window with the focus where it was.
  void Open();
  void Close();

  bool Handle(int action, std::string_view control, const dom::Event& event) override;

 private:
  enum Act {
    kOk,       // a button of About: it closes it
    kKey,      // Enter anywhere in About but on a button (which the browser presses itself)
    kFocusIn,  // remembered, to give back when About comes to the front again
    kClosed,   // the focus goes back to the main window's About button where it was in About
    kCancel,   // Escape: nothing, it has no cancel button
    kResized,  // centred again
  };
  // Centred in the viewport, as the desktop centres it on the screen, with its corner on a whole
  // pixel of the screen so that its picture is drawn pixel for pixel.
  void Centre();

  std::string last_focus_;
  int front_ = 1;
};

}  // namespace tessavel::web
