#include "about_window.h"

#include <cmath>

#include "text_conversion.h"
#include "ui/control_ids.h"
#include "ui/credit_line.h"

namespace tessavel::win32 {

AboutWindow::AboutWindow(HWND owner, std::function<void()> on_closed)
    : LayoutWindow(layout::kAboutWindow, L"TessavelAbout",
                   Frame{WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, owner},
                   layout::ButtonForEnter(layout::kAboutWindow, {})),
      on_closed_(std::move(on_closed)) {
  Load();
}

// Centred by its outer size, frame and caption included, before it is ever shown; then the sign
// © in the credit line.
void AboutWindow::Load() {
  RECT outer;
  GetWindowRect(Handle(), &outer);
  const UINT dpi = Dpi();
  const auto twips = [dpi](int pixels) {
    return static_cast<float>(pixels) * 1440.0f / static_cast<float>(dpi);
  };
  const auto place = placement::CentreOnScreen(
      twips(GetSystemMetrics(SM_CXSCREEN)), twips(GetSystemMetrics(SM_CYSCREEN)),
      twips(outer.right - outer.left), twips(outer.bottom - outer.top));
  const auto pixels = [dpi](float twips_value) {
    return static_cast<int>(std::lround(twips_value * static_cast<float>(dpi) / 1440.0f));
  };
  SetWindowPos(Handle(), nullptr, pixels(place.left), pixels(place.top), 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

  HWND credit = Control(layout::CreditLineControl().name);
  SetWindowText(credit, CreditLineWithSign(WindowText(credit)));
}

void AboutWindow::Show() {
  ShowWindow(Handle(), SW_SHOW);
  SetForegroundWindow(Handle());
  SetFocus(Control(layout::ButtonForEnter(Table(), {})));
}

LRESULT AboutWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_COMMAND && HIWORD(wparam) == BN_CLICKED &&
      layout::CommandOf(Table(), layout::ControlName(Table(), LOWORD(wparam))) ==
          layout::Command::CloseWindow) {
    DestroyWindow(Handle());
    return 0;
  }
  // Escape, which the dialog manager sends as IDCANCEL, closes the window as OK does.
  if (message == WM_CLOSE || (message == WM_COMMAND && LOWORD(wparam) == IDCANCEL)) {
    DestroyWindow(Handle());
    return 0;
  }
  return LayoutWindow::OnMessage(message, wparam, lparam);
}

void AboutWindow::OnDestroyed() {
  // The owner deletes this window in the callback: run it from a local, not from a member.
  const auto closed = std::move(on_closed_);
  if (closed) closed();
}

}  // namespace tessavel::win32
