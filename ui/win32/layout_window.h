// A top-level Win32 window built from its control table: BUTTON, EDIT and STATIC controls
// placed in twips at the dots per inch of the monitor that the window is on, with the table's
// fonts, colours and tab order; laid out again when the window moves to a monitor of another
// scale (WM_DPICHANGED). Windows derived from it handle their own messages and fall back on
// OnMessage here.
#pragma once

#include <windows.h>

#include <string_view>
#include <utility>
#include <vector>

#include "dpi.h"
#include "ui/layout.h"
#include "ui/layout_queries.h"
#include "ui/screen_placement.h"
#include "win32_fonts.h"

namespace tessavel::win32 {

COLORREF ColorFor(layout::ColorRef color);

// Posted to a window when the focus has moved inside it: which button looks like the default.
inline constexpr UINT kShowDefaultButton = WM_APP + 0x40;

class LayoutWindow {
 public:
  LayoutWindow(const LayoutWindow&) = delete;
  LayoutWindow& operator=(const LayoutWindow&) = delete;
  virtual ~LayoutWindow();

  HWND Handle() const { return handle_; }
  HWND Control(std::string_view name) const;
  const layout::Window& Table() const { return table_; }
  UINT Dpi() const { return dpi_; }
  // The font of a control as the table gives it, at the window's dpi.
  HFONT TableFont(std::string_view name);

 protected:
  struct Frame {
    DWORD style;
    DWORD ex_style;
    HWND owner;
  };
  // Creates the window, hidden, with its client area where the table puts it, its controls, and
  // the control that takes the focus when the window is first activated.
  LayoutWindow(const layout::Window& table, const wchar_t* class_name, Frame frame,
               std::string_view first_focus);

  // Messages of this window; what a window does not handle itself goes to DefWindowProc.
  virtual LRESULT OnMessage(UINT message, WPARAM wparam, LPARAM lparam);
  // Called once the window is gone; the object may delete itself here.
  virtual void OnDestroyed() {}
  // Called after the window was laid out for a new dpi, for what a window sizes itself.
  virtual void OnLaidOut() {}

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void CreateControls();
  // Buttons and picture boxes tell the window when they take the focus.
  static void TrackFocus(HWND control, layout::ControlKind kind);
  void OrderForTabbing();
  // Places and sizes the window (at `suggested`, when Windows gives one) and every control for
  // the window's dpi, with fonts, icons and pictures for it.
  void LayOut(const RECT* suggested);
  HFONT FontFor(const layout::Font& font);
  HBRUSH BrushFor(layout::ColorRef color);
  LRESULT ControlColours(HDC dc, HWND control);
  void DrawPicture(const DRAWITEMSTRUCT& item);
  void LoadIcons();
  void ReleaseFonts();
  // The outer frame around the table's client area placed at `left`, `top`, at this dpi.
  RECT OuterRect(int left, int top) const;
  static placement::Rect WorkAreaFor(const RECT& outer);
  // The id of the button that Enter presses: `focused` when it is a push button, else the
  // table's default button.
  int DefaultButtonId(HWND focused) const;
  void ShowDefaultButton();

  const layout::Window& table_;
  DWORD style_ = 0;
  DWORD ex_style_ = 0;
  HWND handle_ = nullptr;
  UINT dpi_ = 96;
  HWND focus_ = nullptr;  // the control that had the focus when the window was last active
  std::vector<std::pair<std::string_view, HWND>> controls_;
  std::vector<std::pair<layout::Font, HFONT>> fonts_;
  std::vector<std::pair<layout::ColorRef, HBRUSH>> brushes_;
  HICON big_icon_ = nullptr;
  HICON small_icon_ = nullptr;
  HICON face_ = nullptr;
};

// Runs the message loop until the program ends, giving each message to the dialog manager of
// its top-level window first, so that Tab, Shift+Tab and Enter work as in a dialog.
int RunMessageLoop();

}  // namespace tessavel::win32
