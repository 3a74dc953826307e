// A top-level Win32 window built from its control table: BUTTON, EDIT and STATIC controls
// placed in twips at the screen's dpi, with the table's fonts, colours and tab order. Windows
// derived from it handle their own messages and fall back on OnMessage here.
#pragma once

#include <windows.h>

#include <string_view>
#include <utility>
#include <vector>

#include "ui/layout.h"

namespace tessavel::win32 {

int ScreenDpi();
int Pixels(int twips);  // at the screen's dpi
COLORREF ColorFor(layout::ColorRef color);

class LayoutWindow {
 public:
  LayoutWindow(const LayoutWindow&) = delete;
  LayoutWindow& operator=(const LayoutWindow&) = delete;
  virtual ~LayoutWindow();

  HWND Handle() const { return handle_; }
  HWND Control(std::string_view name) const;
  const layout::Window& Table() const { return table_; }

 protected:
  struct Frame {
    DWORD style;
    DWORD ex_style;
    HWND owner;
  };
  // Creates the window, hidden, with its client area where the table puts it, and its
  // controls.
  LayoutWindow(const layout::Window& table, const wchar_t* class_name, Frame frame);

  // Messages of this window; what a window does not handle itself goes to DefWindowProc.
  virtual LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam);
  // Called once the window is gone; the object may delete itself here.
  virtual void OnDestroyed() {}

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void CreateControls();
  void OrderForTabbing();
  HFONT FontFor(const layout::Font& font);
  HBRUSH BrushFor(layout::ColorRef color);
  LRESULT ControlColours(HDC dc, HWND control);

  const layout::Window& table_;
  HWND handle_ = nullptr;
  std::vector<std::pair<std::string_view, HWND>> controls_;
  std::vector<std::pair<layout::Font, HFONT>> fonts_;
  std::vector<std::pair<layout::ColorRef, HBRUSH>> brushes_;
};

// Runs the message loop until the program ends, giving each message to the dialog manager of
// its top-level window first, so that Tab, Shift+Tab and Enter work as in a dialog.
int RunMessageLoop();

}  // namespace tessavel::win32
