// Dots per inch, per monitor where Windows can say (Windows 10 1607 and later), else the
// system's; and twips to pixels at a dpi.
#pragma once

#include <windows.h>

namespace tessavel::win32 {

// What Windows 10 and later offer for per-monitor scaling, looked up at run time so that the
// program still starts on the Windows versions before them, at the system's dpi.
struct DpiFunctions {
  UINT(WINAPI* dpi_for_window)(HWND) = nullptr;
  BOOL(WINAPI* adjust_window_rect)(RECT*, DWORD, BOOL, DWORD, UINT) = nullptr;
  int(WINAPI* system_metrics)(int, UINT) = nullptr;
};

// The functions, or none where this Windows lacks them.
const DpiFunctions& DpiApi();

// A system metric (SM_CXICON...) at `dpi`.
int MetricForDpi(int index, UINT dpi);

// Dots per inch: of the system (the primary screen), and of the monitor that `window` is on
// where Windows can say, else the system's.
UINT SystemDpi();
UINT WindowDpi(HWND window);
int Pixels(int twips, UINT dpi);
int Twips(int pixels, UINT dpi);

}  // namespace tessavel::win32
