#include "layout_window.h"

#include <algorithm>

#include "dpi.h"
#include "text_conversion.h"
#include "ui/control_ids.h"
#include "win32_fonts.h"

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

namespace tessavel::win32 {

LayoutWindow::LayoutWindow(const layout::Window& table, const wchar_t* class_name, Frame frame,
                           std::string_view first_focus)
    : table_(table), style_(frame.style), ex_style_(frame.ex_style) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW window_class{};
  if (!GetClassInfoExW(instance, class_name, &window_class)) {
    window_class.cbSize = sizeof(window_class);
    window_class.lpfnWndProc = WindowProc;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    window_class.hbrBackground =
        GetSysColorBrush(static_cast<int>(layout::SystemColorIndex(layout::kWindowBackground)));
    window_class.lpszClassName = class_name;
    RegisterClassExW(&window_class);
  }
  // Created at the system's dpi, then laid out for the dpi of the monitor it is on.
  const UINT system_dpi = SystemDpi();
  RECT outer{Pixels(table.left, system_dpi), Pixels(table.top, system_dpi),
             Pixels(table.left + table.client_width, system_dpi),
             Pixels(table.top + table.client_height, system_dpi)};
  AdjustWindowRectEx(&outer, frame.style, FALSE, frame.ex_style);
  CreateWindowExW(frame.ex_style, class_name, Widen(table.caption).c_str(), frame.style, outer.left,
                  outer.top, outer.right - outer.left, outer.bottom - outer.top, frame.owner,
                  nullptr, instance, this);
  dpi_ = WindowDpi(handle_);
  CreateControls();
  OrderForTabbing();
  LayOut(nullptr);
  focus_ = Control(first_focus);
}

LayoutWindow::~LayoutWindow() {
  if (handle_) {
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
  }
  ReleaseFonts();
  for (auto& [color, brush] : brushes_)
    if (!layout::IsSystemColor(color)) DeleteObject(brush);
  for (HICON icon : {big_icon_, small_icon_, face_})
    if (icon) DestroyIcon(icon);
}

void LayoutWindow::ReleaseFonts() {
  for (auto& [font, handle] : fonts_) DeleteObject(handle);
  fonts_.clear();
}

HWND LayoutWindow::Control(std::string_view name) const {
  for (const auto& [control_name, handle] : controls_)
    if (control_name == name) return handle;
  return nullptr;
}

HFONT LayoutWindow::TableFont(std::string_view name) {
  const layout::Control* control = layout::FindControl(table_, name);
  return FontFor(control ? control->font : table_.font);
}

void LayoutWindow::CreateControls() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  for (const layout::Control& control : table_.controls) {
    const wchar_t* kind = L"STATIC";
    DWORD style = WS_CHILD | WS_VISIBLE;
    DWORD ex_style = 0;
    switch (control.kind) {
      case layout::ControlKind::PushButton:
        kind = L"BUTTON";
        style |= WS_TABSTOP | (control.further.default_button ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        break;
      case layout::ControlKind::TextBox:
        kind = L"EDIT";
        style |= WS_TABSTOP | ES_AUTOHSCROLL |
                 (control.alignment == layout::Alignment::Centre ? ES_CENTER : ES_LEFT);
        ex_style = WS_EX_CLIENTEDGE;
        break;
      case layout::ControlKind::Label:
        if (control.further.selectable) {
          // A read-only edit: selected with the mouse or, from a click on, the keyboard, and
          // copied with Ctrl+C or its context menu; its lines broken between words. Tab passes
          // it by.
          kind = L"EDIT";
          style |= ES_READONLY | ES_MULTILINE |
                   (control.alignment == layout::Alignment::Centre ? ES_CENTER : ES_LEFT);
          break;
        }
        style |=
            SS_NOPREFIX | (control.alignment == layout::Alignment::Centre ? SS_CENTER : SS_LEFT);
        break;
      case layout::ControlKind::PictureBox:
        // Drawn here, so that the picture is enlarged pixel for pixel and shows the focus.
        style |= WS_TABSTOP | SS_OWNERDRAW | SS_NOTIFY;
        break;
    }
    const int id = layout::ControlId(table_, control.name);
    HWND handle =
        CreateWindowExW(ex_style, kind, Widen(control.caption).c_str(), style, 0, 0, 0, 0, handle_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    // Whatever is typed or pasted is kept whole (0: the most that an edit control holds): a box
    // that cut a long text short would read another date or span without a word.
    if (control.kind == layout::ControlKind::TextBox) SendMessageW(handle, EM_LIMITTEXT, 0, 0);
    TrackFocus(handle, control.kind);
    controls_.emplace_back(control.name, handle);
  }
}

void LayoutWindow::LayOut(const RECT* suggested) {
  if (suggested) {
    SetWindowPos(handle_, nullptr, suggested->left, suggested->top,
                 suggested->right - suggested->left, suggested->bottom - suggested->top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    // The client area where the table puts it, the frame around it, at this dpi; moved just
    // enough to be wholly on the screen where it would not be.
    const RECT outer = OuterRect(Pixels(table_.left, dpi_), Pixels(table_.top, dpi_));
    const placement::Rect placed = placement::FitOnScreen(
        {outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top},
        WorkAreaFor(outer));
    SetWindowPos(handle_, nullptr, placed.left, placed.top, placed.width, placed.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // New fonts for the new dpi; the old ones go once no control uses them.
  std::vector<std::pair<layout::Font, HFONT>> old_fonts;
  old_fonts.swap(fonts_);
  for (const layout::Control& control : table_.controls) {
    // Each edge at the pixel nearest to it, so that controls side by side in the table never
    // overlap nor leave a gap between them at any scale. A picture box keeps the size that the
    // table gives it, its picture's size at 96 dpi.
    HWND handle = Control(control.name);
    const int left = Pixels(control.left, dpi_);
    const int top = Pixels(control.top, dpi_);
    SetWindowPos(handle, nullptr, left, top, Pixels(control.left + control.width, dpi_) - left,
                 Pixels(control.top + control.height, dpi_) - top, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(control.font)), TRUE);
  }
  for (auto& [font, handle] : old_fonts) DeleteObject(handle);
  LoadIcons();
  OnLaidOut();
  InvalidateRect(handle_, nullptr, TRUE);
}

RECT LayoutWindow::OuterRect(int left, int top) const {
  RECT outer{left, top, left + Pixels(table_.client_width, dpi_),
             top + Pixels(table_.client_height, dpi_)};
  if (DpiApi().adjust_window_rect)
    DpiApi().adjust_window_rect(&outer, style_, FALSE, ex_style_, dpi_);
  else
    AdjustWindowRectEx(&outer, style_, FALSE, ex_style_);
  return outer;
}

// The work area (the screen less the task bar) of the monitor with the mouse pointer, where the
// user is looking; else of the one nearest the window.
placement::Rect LayoutWindow::WorkAreaFor(const RECT& outer) {
  POINT pointer{};
  HMONITOR monitor =
      GetCursorPos(&pointer) ? MonitorFromPoint(pointer, MONITOR_DEFAULTTONULL) : nullptr;
  if (!monitor) monitor = MonitorFromRect(&outer, MONITOR_DEFAULTTOPRIMARY);
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (!GetMonitorInfoW(monitor, &info)) SystemParametersInfoW(SPI_GETWORKAREA, 0, &info.rcWork, 0);
  const RECT& work = info.rcWork;
  return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

HFONT LayoutWindow::FontFor(const layout::Font& font) {
  for (const auto& [known, handle] : fonts_)
    if (known == font) return handle;
  const LOGFONTW logfont = LogFontFor(font, dpi_);
  HFONT handle = CreateFontIndirectW(&logfont);
  fonts_.emplace_back(font, handle);
  return handle;
}

LRESULT LayoutWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CTLCOLORSTATIC:
      return ControlColours(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (item->CtlType != ODT_STATIC) break;
      DrawPicture(*item);
      return TRUE;
    }
    case DM_GETDEFID:
      // Asked by the dialog manager when Enter is pressed where no button has the focus.
      return MAKELRESULT(DefaultButtonId(GetFocus()), DC_HASDEFID);
    case DM_SETDEFID:
      return TRUE;  // the focus decides, not a stored choice
    case kShowDefaultButton:
      ShowDefaultButton();
      return 0;
    case WM_GETMINMAXINFO: {
      // Smaller than the table's client area, the window would hide its own controls.
      // The frame as it is now, which follows the dpi of the monitor that the window is on.
      if (!handle_) break;
      RECT outer{}, client{};
      GetWindowRect(handle_, &outer);
      GetClientRect(handle_, &client);
      auto* limits = reinterpret_cast<MINMAXINFO*>(lparam);
      limits->ptMinTrackSize = {
          Pixels(table_.client_width, dpi_) + (outer.right - outer.left) - client.right,
          Pixels(table_.client_height, dpi_) + (outer.bottom - outer.top) - client.bottom};
      return 0;
    }
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
      // The colour scheme changed (a high-contrast scheme, say): every colour again, at once.
      RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
      break;
    case WM_ACTIVATE:
      // As dialogs do: the focus goes back to the control that had it when the window was
      // last left, never to the window itself, where typing would go nowhere.
      if (LOWORD(wparam) == WA_INACTIVE) {
        HWND focused = GetFocus();
        if (focused && IsChild(handle_, focused)) focus_ = focused;
      } else if (focus_ && IsWindow(focus_) && IsWindowEnabled(focus_)) {
        SetFocus(focus_);
        return 0;
      }
      break;
    case WM_DPICHANGED:
      // Moved to a monitor of another scale, or the scale changed: everything again for it.
      dpi_ = LOWORD(wparam);
      LayOut(reinterpret_cast<const RECT*>(lparam));
      return 0;
    default:
      break;
  }
  return DefWindowProcW(handle_, message, wparam, lparam);
}

LRESULT CALLBACK LayoutWindow::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<LayoutWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->handle_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<LayoutWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->handle_ = nullptr;
    self->OnDestroyed();  // may delete the object: nothing touches it after this
    return DefWindowProcW(window, message, wparam, lparam);
  }
  // A box took the focus: no button has it now.
  if (message == WM_COMMAND && HIWORD(wparam) == EN_SETFOCUS)
    PostMessageW(window, kShowDefaultButton, 0, 0);
  return self->OnMessage(message, wparam, lparam);
}

}  // namespace tessavel::win32
