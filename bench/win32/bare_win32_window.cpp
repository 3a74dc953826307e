// The baseline for start-up: a bare Win32 window with one button, ended at its first paint.
#include "first_paint_report.h"

namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  static bool painted = false;
  if (message == WM_PAINT && !painted) {
    // The default handling comes first, so the paint is finished before the time is taken. The
    // report then posts the quit message, which ends the loop in wWinMain.
    const LRESULT result = DefWindowProcW(window, message, wparam, lparam);
    painted = true;
    tessavel::bench::ReportFirstPaint();
    return result;
  }
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show_command) {
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof(window_class);
  window_class.lpfnWndProc = WindowProc;
  window_class.hInstance = instance;
  // A class brush given as a system colour is the colour's index plus one.
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  window_class.lpszClassName = L"BareWindow";
  RegisterClassExW(&window_class);
  HWND window = CreateWindowExW(0, L"BareWindow", L"Bare", WS_OVERLAPPEDWINDOW, 95, 127, 499, 328,
                                nullptr, nullptr, instance, nullptr);
  CreateWindowExW(0, L"BUTTON", L"Button", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 88, 200, 121, 33,
                  window, nullptr, instance, nullptr);
  ShowWindow(window, show_command);
  // Sends WM_PAINT straight to WindowProc, ahead of the message loop. The quit message it posts
  // waits in the queue until GetMessageW returns 0 for it.
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
