// The page's event listeners, each an action of one room of the page (the main window, About,
// the message box, the page itself), registered by element id; the browser hands every event
// back by its listener's handle, and the room whose action it is handles it.
#pragma once

#include <string_view>
#include <vector>

#include "dom.h"

namespace tessavel::web {

class Listeners {
 public:
  // A part of the page that handles events: `act` is its own action, as it registered it, and
  // `control` the control of the window's table that the listener is on, if any. True prevents
  // the browser's own action.
  class Room {
   public:
    virtual bool Handle(int act, std::string_view control, const dom::Event& event) = 0;

   protected:
    ~Room() = default;
  };

  // A handle for `act` of `room`, for the DOM to hand back (a listener, or a later event).
  int On(Room& room, int act, std::string_view control = {});
  // Hands each `type` event of the element `id` (of the window itself for the empty id), in the
  // capture phase when asked, to `room` as `act`.
  void Listen(std::string_view id, std::string_view type, Room& room, int act,
              std::string_view control = {}, bool capture = false);
  // An event of the page, by the handle of its listener; false for an unknown handle.
  bool Dispatch(int handle, const dom::Event& event);

 private:
  struct Listener {
    Room* room;
    int act;
    std::string_view control;
  };
  std::vector<Listener> listeners_;
};

}  // namespace tessavel::web
