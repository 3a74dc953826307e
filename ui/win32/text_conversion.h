// The core's UTF-8 texts and the Win32 API's UTF-16 ones.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace tessavel::win32 {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);
// The text of a window or control, as UTF-8.
std::string WindowText(HWND window);
void SetWindowText(HWND window, std::string_view utf8);

}  // namespace tessavel::win32
