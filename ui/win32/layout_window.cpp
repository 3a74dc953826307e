#include "layout_window.h"

#include <commctrl.h>

#include <algorithm>

#include "text_conversion.h"
#include "ui/color_contrast.h"
#include "ui/control_ids.h"
#include "ui/font_faces.h"
#include "ui/window_logic.h"

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

namespace tessavel::win32 {
namespace {

// What Windows 10 and later offer for per-monitor scaling, looked up at run time so that the
// program still starts on the Windows versions before them, at the system's dpi.
struct DpiFunctions {
  UINT(WINAPI* dpi_for_window)(HWND) = nullptr;
  BOOL(WINAPI* adjust_window_rect)(RECT*, DWORD, BOOL, DWORD, UINT) = nullptr;
  int(WINAPI* system_metrics)(int, UINT) = nullptr;
};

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

bool FontInstalled(const std::wstring& family) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(wanted.lfFaceName, family.c_str(), LF_FACESIZE);
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(
      screen, &wanted,
      [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM data) -> int {
        *reinterpret_cast<bool*>(data) = true;
        return 0;
      },
      reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

// The family that the layout names where the system has it, else a face of like kind.
std::wstring InstalledFamily(std::string_view family) {
  std::vector<std::wstring> wanted{Widen(family)};
  for (const layout::Face& face : layout::FacesFor(family).substitutes)
    if (face.systems & layout::kWindows) wanted.push_back(Widen(face.name));
  for (const std::wstring& name : wanted)
    if (FontInstalled(name)) return name;
  return wanted.front();  // the font mapper picks by the pitch and family given with it
}

// Posted to a window when the focus has moved inside it: which button looks like the default.
constexpr UINT kShowDefaultButton = WM_APP + 0x40;

// Picture boxes show their focus: they are redrawn when they gain or lose it.
LRESULT CALLBACK PictureBoxProc(HWND box, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                DWORD_PTR) {
  if (message == WM_SETFOCUS || message == WM_KILLFOCUS) InvalidateRect(box, nullptr, TRUE);
  if (message == WM_SETFOCUS) PostMessageW(GetParent(box), kShowDefaultButton, 0, 0);
  if (message == WM_NCDESTROY) RemoveWindowSubclass(box, PictureBoxProc, 1);
  return DefSubclassProc(box, message, wparam, lparam);
}

// Buttons tell their window when they take the focus, however it came: Tab, a click, or the
// focus given back after a message box or a switch of windows. Posted, so that the window
// decides after the dialog manager has done its own part.
LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                            DWORD_PTR) {
  if (message == WM_SETFOCUS) PostMessageW(GetParent(button), kShowDefaultButton, 0, 0);
  if (message == WM_NCDESTROY) RemoveWindowSubclass(button, ButtonProc, 1);
  return DefSubclassProc(button, message, wparam, lparam);
}

}  // namespace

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

COLORREF ColorFor(layout::ColorRef color) {
  if (layout::IsSystemColor(color))
    return GetSysColor(static_cast<int>(layout::SystemColorIndex(color)));
  return static_cast<COLORREF>(color & 0x00FFFFFFu);  // 0x00BBGGRR is a COLORREF already
}

LOGFONTW LogFontFor(const layout::Font& font, UINT dpi) {
  LOGFONTW logfont{};
  logfont.lfHeight = -static_cast<LONG>(font.points * dpi / 72.0 + 0.5);
  logfont.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  logfont.lfItalic = font.italic ? TRUE : FALSE;
  logfont.lfCharSet = ANSI_CHARSET;
  logfont.lfOutPrecision = OUT_DEFAULT_PRECIS;
  logfont.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  logfont.lfQuality = DEFAULT_QUALITY;
  logfont.lfPitchAndFamily =
      static_cast<BYTE>(DEFAULT_PITCH | (layout::IsScript(font.family) ? FF_SCRIPT : FF_SWISS));
  static std::vector<std::pair<std::string_view, std::wstring>> families;
  auto known = std::find_if(families.begin(), families.end(),
                            [&](const auto& entry) { return entry.first == font.family; });
  if (known == families.end())
    known = families.insert(families.end(), {font.family, InstalledFamily(font.family)});
  lstrcpynW(logfont.lfFaceName, known->second.c_str(), LF_FACESIZE);
  return logfont;
}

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
        style |= WS_TABSTOP | (control.default_button ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        break;
      case layout::ControlKind::TextBox:
        kind = L"EDIT";
        style |= WS_TABSTOP | ES_AUTOHSCROLL |
                 (control.alignment == layout::Alignment::Centre ? ES_CENTER : ES_LEFT);
        ex_style = WS_EX_CLIENTEDGE;
        break;
      case layout::ControlKind::Label:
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
    if (control.kind == layout::ControlKind::TextBox)
      SendMessageW(handle, EM_LIMITTEXT, static_cast<WPARAM>(control.max_length), 0);
    if (control.kind == layout::ControlKind::PictureBox)
      SetWindowSubclass(handle, PictureBoxProc, 1, 0);
    if (control.kind == layout::ControlKind::PushButton)
      SetWindowSubclass(handle, ButtonProc, 1, 0);
    controls_.emplace_back(control.name, handle);
  }
}

// The dialog manager tabs in z-order: put the controls in tab-index order, each box right after
// the label that names it, which is also where screen readers look for a box's name.
void LayoutWindow::OrderForTabbing() {
  std::vector<const layout::Control*> order;
  for (const layout::Control& control : table_.controls) order.push_back(&control);
  std::stable_sort(order.begin(), order.end(),
                   [](const auto* a, const auto* b) { return a->tab_index < b->tab_index; });
  std::vector<HWND> z_order;
  for (const layout::Control* control : order) {
    if (!control->labels.empty()) continue;  // placed with its box
    for (const layout::Control& label : table_.controls)
      if (label.labels == control->name) z_order.push_back(Control(label.name));
    z_order.push_back(Control(control->name));
  }
  HWND previous = HWND_TOP;
  for (HWND control : z_order) {
    SetWindowPos(control, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    previous = control;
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
    const window_logic::Rect placed = window_logic::FitOnScreen(
        {outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top},
        WorkAreaFor(outer));
    SetWindowPos(handle_, nullptr, placed.left, placed.top, placed.width, placed.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // New fonts for the new dpi; the old ones go once no control uses them.
  std::vector<std::pair<layout::Font, HFONT>> old_fonts;
  old_fonts.swap(fonts_);
  for (const layout::Control& control : table_.controls) {
    // A picture box keeps the size that the table gives it, its picture's size at 96 dpi.
    HWND handle = Control(control.name);
    SetWindowPos(handle, nullptr, Pixels(control.left, dpi_), Pixels(control.top, dpi_),
                 Pixels(control.width, dpi_), Pixels(control.height, dpi_),
                 SWP_NOZORDER | SWP_NOACTIVATE);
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
window_logic::Rect LayoutWindow::WorkAreaFor(const RECT& outer) {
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

int LayoutWindow::DefaultButtonId(HWND focused) const {
  int id = 0;
  for (const layout::Control& control : table_.controls) {
    if (control.kind != layout::ControlKind::PushButton) continue;
    if (Control(control.name) == focused) return layout::ControlId(table_, control.name);
    if (control.default_button) id = layout::ControlId(table_, control.name);
  }
  return id;
}

void LayoutWindow::ShowDefaultButton() {
  // The button that Enter presses, and it alone, looks like the default: the focused button,
  // else the table's default button.
  const int id = DefaultButtonId(GetFocus());
  for (const layout::Control& control : table_.controls) {
    if (control.kind != layout::ControlKind::PushButton) continue;
    HWND button = Control(control.name);
    const LONG style =
        layout::ControlId(table_, control.name) == id ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    if ((GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) != style)
      SendMessageW(button, BM_SETSTYLE, static_cast<WPARAM>(style), TRUE);
  }
}

// The program icon at the sizes that the system asks for at this dpi, and the About window's
// face, 32 by 32, which a picture box enlarges itself.
void LayoutWindow::LoadIcons() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  HICON big = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                            MetricForDpi(SM_CXICON, dpi_),
                                            MetricForDpi(SM_CYICON, dpi_), 0));
  HICON small = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                              MetricForDpi(SM_CXSMICON, dpi_),
                                              MetricForDpi(SM_CYSMICON, dpi_), 0));
  SendMessageW(handle_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
  SendMessageW(handle_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
  for (HICON old : {big_icon_, small_icon_})
    if (old) DestroyIcon(old);
  big_icon_ = big;
  small_icon_ = small;
  if (!face_) {
    for (const layout::Control& control : table_.controls)
      if (control.picture == layout::Picture::SmilingFace)
        face_ =
            static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(2), IMAGE_ICON, 32, 32, 0));
  }
}

void LayoutWindow::DrawPicture(const DRAWITEMSTRUCT& item) {
  const int id = static_cast<int>(item.CtlID) - layout::kFirstControlId;
  if (id < 0 || static_cast<std::size_t>(id) >= table_.controls.size()) return;
  const layout::Control& entry = table_.controls[static_cast<std::size_t>(id)];
  const RECT& area = item.rcItem;
  const layout::ColorRef background =
      entry.background == layout::kDefaultColor ? table_.background : entry.background;
  FillRect(item.hDC, &area, BrushFor(background));
  if (face_) {
    // The icon drawn at its own size over the background, then each pixel repeated: crisp.
    HDC memory = CreateCompatibleDC(item.hDC);
    HBITMAP bitmap = CreateCompatibleBitmap(item.hDC, 32, 32);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    RECT picture{0, 0, 32, 32};
    FillRect(memory, &picture, BrushFor(background));
    DrawIconEx(memory, 0, 0, face_, 32, 32, 0, nullptr, DI_NORMAL);
    // Enlarged to fill the box (40 pixels at 120 dpi, 48 at 144), each pixel of the screen
    // taken from the nearest pixel of the picture: pixel for pixel at whole factors, and never a
    // blend of two colours at the others.
    const int shown = std::min(area.right - area.left, area.bottom - area.top);
    SetStretchBltMode(item.hDC, COLORONCOLOR);
    StretchBlt(item.hDC, area.left + (area.right - area.left - shown) / 2,
               area.top + (area.bottom - area.top - shown) / 2, shown, shown, memory, 0, 0, 32, 32,
               SRCCOPY);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
  }
  if (GetFocus() == item.hwndItem) DrawFocusRect(item.hDC, &area);
}

HFONT LayoutWindow::FontFor(const layout::Font& font) {
  for (const auto& [known, handle] : fonts_)
    if (known == font) return handle;
  const LOGFONTW logfont = LogFontFor(font, dpi_);
  HFONT handle = CreateFontIndirectW(&logfont);
  fonts_.emplace_back(font, handle);
  return handle;
}

HBRUSH LayoutWindow::BrushFor(layout::ColorRef color) {
  for (const auto& [known, brush] : brushes_)
    if (known == color) return brush;
  HBRUSH brush = layout::IsSystemColor(color)
                     ? GetSysColorBrush(static_cast<int>(layout::SystemColorIndex(color)))
                     : CreateSolidBrush(ColorFor(color));
  brushes_.emplace_back(color, brush);
  return brush;
}

LRESULT LayoutWindow::ControlColours(HDC dc, HWND control) {
  const int id = GetDlgCtrlID(control) - layout::kFirstControlId;
  if (id < 0 || static_cast<std::size_t>(id) >= table_.controls.size())
    return DefWindowProcW(handle_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                          reinterpret_cast<LPARAM>(control));
  const layout::Control& entry = table_.controls[static_cast<std::size_t>(id)];
  const layout::ColorRef background =
      entry.background == layout::kDefaultColor ? table_.background : entry.background;
  const layout::ColorRef foreground =
      entry.foreground == layout::kDefaultColor ? table_.foreground : entry.foreground;
  COLORREF ink = ColorFor(foreground);
  const COLORREF behind = ColorFor(background);
  // Fixed colours are the layout's look in a light scheme; in a dark or high-contrast one they
  // are lightened in their own hue until the text reads (4.5:1).
  if (!layout::IsSystemColor(foreground)) {
    const auto readable = color_contrast::ReadableOn(
        {GetRValue(ink), GetGValue(ink), GetBValue(ink)},
        {GetRValue(behind), GetGValue(behind), GetBValue(behind)}, color_contrast::kTextRatio);
    ink = RGB(readable.red, readable.green, readable.blue);
  }
  SetTextColor(dc, ink);
  SetBkColor(dc, behind);
  return reinterpret_cast<LRESULT>(BrushFor(background));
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

int RunMessageLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    HWND top = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (top && IsDialogMessageW(top, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}

}  // namespace tessavel::win32
