/*
 * Converts between UTF-8 and UTF-16 by calling the system twice: once to measure, once to fill a
 * string of exactly that size. The window text functions go through these conversions, so their
 * callers handle only UTF-8.
 */
#include "text_conversion.h"

namespace tessavel::win32 {

std::wstring Widen(std::string_view utf8) {
  // The system call fails on a length of 0, so empty text returns before it.
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring out(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, out.data(), length);
  return out;
}

std::string Narrow(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int size = static_cast<int>(utf16.size());
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, out.data(), length, nullptr, nullptr);
  return out;
}

std::string WindowText(HWND window) {
  // One unit more than the length, because GetWindowTextW also writes a terminating null; the
  // resize below cuts it off.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(length));
  return Narrow(text);
}

void SetWindowText(HWND window, std::string_view utf8) {
  SetWindowTextW(window, Widen(utf8).c_str());
}

}  // namespace tessavel::win32
