#include "main_window.h"

#include "core/identity.h"
#include "text_conversion.h"
#include "ui/control_ids.h"
#include "ui/window_logic.h"

namespace tessavel::win32 {

MainWindow::MainWindow(std::function<void()> after_first_paint)
    : LayoutWindow(layout::kMainWindow, L"TessavelMain", Frame{WS_OVERLAPPEDWINDOW, 0, nullptr}),
      after_first_paint_(std::move(after_first_paint)) {
  window_logic::LoadMainWindow(*this);
}

MainWindow::~MainWindow() = default;

void MainWindow::Show(int show_command) {
  ShowWindow(Handle(), show_command);
  UpdateWindow(Handle());
  SetFocus(Control("txtFromDate"));
}

HWND MainWindow::BoxFor(Box box) const {
  return Control(window_logic::BoxControlName(box));
}

std::string MainWindow::BoxText(Box box) const {
  return WindowText(BoxFor(box));
}

void MainWindow::SetBoxText(Box box, const std::string& text) {
  SetWindowText(BoxFor(box), text);
}

void MainWindow::ShowMessage(std::string_view prompt, std::optional<int> flags,
                             std::optional<std::string_view> title) {
  MessageBoxW(Handle(), Widen(prompt).c_str(), Widen(title.value_or(kApplicationTitle)).c_str(),
              static_cast<UINT>(flags.value_or(MB_OK)));
}

void MainWindow::Beep() {
  MessageBeep(MB_OK);
}

void MainWindow::OnAbout() {
  if (about_) {
    // One About window: a second press brings it to the front.
    SetForegroundWindow(about_->Handle());
    return;
  }
  about_ = std::make_unique<AboutWindow>(Handle(), [this] { about_.reset(); });
  about_->Show();
}

LRESULT MainWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(wparam) == BN_CLICKED) {
        const int id = LOWORD(wparam);
        if (id == layout::ControlId(Table(), "btnCalculate")) Calculate(*this);
        if (id == layout::ControlId(Table(), "btnAbout")) OnAbout();
        if (id == layout::ControlId(Table(), "btnExit")) DestroyWindow(Handle());
      }
      return 0;  // IDCANCEL, which Escape sends, does nothing
    case WM_PAINT:
      if (after_first_paint_) {
        const LRESULT result = LayoutWindow::OnMessage(message, wparam, lparam);
        auto report = std::move(after_first_paint_);
        report();
        return result;
      }
      break;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return LayoutWindow::OnMessage(message, wparam, lparam);
}

}  // namespace tessavel::win32
