#include "listeners.h"

namespace tessavel::web {

int Listeners::On(Room& room, int act, std::string_view control) {
  listeners_.push_back({&room, act, control});
  return static_cast<int>(listeners_.size()) - 1;
}

void Listeners::Listen(std::string_view id, std::string_view type, Room& room, int act,
                       std::string_view control, bool capture) {
  dom::Listen(id, type, On(room, act, control), capture);
}

bool Listeners::Dispatch(int handle, const dom::Event& event) {
  if (handle < 0 || static_cast<std::size_t>(handle) >= listeners_.size()) return false;
  const Listener& listener = listeners_[static_cast<std::size_t>(handle)];
  return listener.room->Handle(listener.act, listener.control, event);
}

}  // namespace tessavel::web
