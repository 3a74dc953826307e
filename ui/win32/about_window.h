// The About window: modeless, one at a time, discarded when it closes.
#pragma once

#include <functional>

#include "layout_window.h"

namespace tessavel::win32 {

class AboutWindow : public LayoutWindow {
 public:
  // `on_closed` runs once the window is gone; the owner may delete the object there.
  AboutWindow(HWND owner, std::function<void()> on_closed);
  void Show();

 protected:
  LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnDestroyed() override;

 private:
  void Load();

  std::function<void()> on_closed_;
};

}  // namespace tessavel::win32
