// The page's event listeners, each an action of one part of the page (the main window, About,
// the message box, the page itself), registered by element id; the browser hands every event
// back by its listener's handle, and the part whose action it is handles it.
#pragma once

#include <string_view>
#include <vector>

#include "dom.h"

namespace tessavel::web {

class Listeners {
 public:
  // A part of the page that handles events: `action` is its own action, as it registered it, and
  // `control` the control of the window's table that the listener is on, if any. True prevents
  // the browser's own action.
  class Part {
   public:
    virtual bool Handle(int action, std::string_view control, const dom::Event& event) = 0;

   protected:
    ~Part() = default;
  };

  // A handle for `action` of `part`, for the DOM to hand back (a listener, or a later event).
  int On(Part& part, int action, std::string_view control = {});
  // Hands each `type` event of the element `id` (of the window itself for the empty id), in the
  // capture phase when asked, to `part` as `action`.
  void Listen(std::string_view id, std::string_view type, Part& part, int action,
              std::string_view control = {}, bool capture = false);
  // An event of the page, by the handle of its listener; false for an unknown handle.
  bool Dispatch(int handle, const dom::Event& event);

 private:
  struct Listener {
    Part* part;
    int action;
    std::string_view control;
  };
  std::vector<Listener> listeners_;
};

}  // namespace tessavel::web
