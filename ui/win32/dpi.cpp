#include "dpi.h"

namespace tessavel::win32 {

const DpiFunctions& DpiApi() {
  static const DpiFunctions functions = [] {
    DpiFunctions found;
    if (HMODULE user32 = GetModuleHandleW(L"user32.dll")) {
      found.dpi_for_window = reinterpret_cast<decltype(found.dpi_for_window)>(
          reinterpret_cast<void*>(GetProcAddress(user32, "GetDpiForWindow")));
      found.adjust_window_rect = reinterpret_cast<decltype(found.adjust_window_rect)>(
          reinterpret_cast<void*>(GetProcAddress(user32, "AdjustWindowRectExForDpi")));
      found.system_metrics = reinterpret_cast<decltype(found.system_metrics)>(
          reinterpret_cast<void*>(GetProcAddress(user32, "GetSystemMetricsForDpi")));
    }
    return found;
  }();
  return functions;
}

int MetricForDpi(int index, UINT dpi) {
  if (DpiApi().system_metrics) return DpiApi().system_metrics(index, dpi);
  return MulDiv(GetSystemMetrics(index), static_cast<int>(dpi), static_cast<int>(SystemDpi()));
}

UINT SystemDpi() {
  static const UINT dpi = [] {
    HDC screen = GetDC(nullptr);
    const int value = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return value > 0 ? static_cast<UINT>(value) : 96u;
  }();
  return dpi;
}

UINT WindowDpi(HWND window) {
  if (DpiApi().dpi_for_window && window)
    if (const UINT dpi = DpiApi().dpi_for_window(window); dpi > 0) return dpi;
  return SystemDpi();
}

int Pixels(int twips, UINT dpi) {
  return MulDiv(twips, static_cast<int>(dpi), 1440);
}

int Twips(int pixels, UINT dpi) {
  return MulDiv(pixels, 1440, static_cast<int>(dpi));
}

}  // namespace tessavel::win32
