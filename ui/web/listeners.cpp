#include "listeners.h"

namespace tessavel::web {

int Listeners::On(Part& part, int action, std::string_view control) {
  listeners_.push_back({&part, action, control});
  return static_cast<int>(listeners_.size()) - 1;
}

void Listeners::Listen(std::string_view id, std::string_view type, Part& part, int action,
                       std::string_view control, bool capture) {
  dom::Listen(id, type, On(part, action, control), capture);
}

bool Listeners::Dispatch(int handle, const dom::Event& event) {
  if (handle < 0 || static_cast<std::size_t>(handle) >= listeners_.size()) return false;
  const Listener& listener = listeners_[static_cast<std::size_t>(handle)];
  return listener.part->Handle(listener.action, listener.control, event);
}

}  // namespace tessavel::web
