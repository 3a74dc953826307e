/*
 * Pumps the thread's messages until WM_QUIT, whose wParam, the code given to PostQuitMessage,
 * becomes the result.
 */
#include "layout_window.h"

namespace tessavel::win32 {

int RunMessageLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // A message posted to the thread has no window, so it skips the dialog manager.
    HWND top = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (top && IsDialogMessageW(top, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace tessavel::win32
