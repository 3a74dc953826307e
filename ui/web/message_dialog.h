// The page's message box: a modal dialog with the message, an OK button and, for the complaints,
// the exclamation icon. OK and Escape close it, and the focus goes back where it was.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "listeners.h"

namespace tessavel::web {

class MessageDialog final : public Listeners::Room {
 public:
  void ListenTo(Listeners& listeners);
  // Opens it over the page. Every message ends the command, so nothing waits for it.
  void Show(std::string_view prompt, std::optional<int> flags,
            std::optional<std::string_view> title);
  bool IsOpen() const;
  void Close();

  bool Handle(int act, std::string_view control, const dom::Event& event) override;

 private:
  enum Act {
    kOk,      // its OK button
    kClosed,  // closed, by OK or Escape: the focus goes back where it was
  };
  std::string return_focus_;
};

}  // namespace tessavel::web
