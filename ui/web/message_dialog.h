// The page's message box: a modal dialog with the message, an OK button and, for the complaints,
// the exclamation icon. OK and Escape close it, and the focus goes where the message said.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "listeners.h"

namespace tessavel::web {

class MessageDialog final : public Listeners::Part {
 public:
  void ListenTo(Listeners& listeners);
  // Opens it over the page; once it is closed, the focus is on the element `focus_after`, its
  // text selected. Every message ends the command, so nothing waits for it.
  void Show(std::string_view prompt, std::optional<int> flags,
            std::optional<std::string_view> title, std::string focus_after);
  bool IsOpen() const;
  void Close();

  bool Handle(int action, std::string_view control, const dom::Event& event) override;

 private:
  enum Act {
    kOk,      // its OK button
    kClosed,  // closed, by OK or Escape: the focus goes where the message said
  };
  std::string focus_after_;
};

}  // namespace tessavel::web
