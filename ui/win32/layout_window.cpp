#include "layout_window.h"

#include <algorithm>

#include "text_conversion.h"
#include "ui/control_ids.h"

namespace tessavel::win32 {

int ScreenDpi() {
  static const int dpi = [] {
    HDC screen = GetDC(nullptr);
    const int value = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return value > 0 ? value : 96;
  }();
  return dpi;
}

int Pixels(int twips) {
  return MulDiv(twips, ScreenDpi(), 1440);
}

COLORREF ColorFor(layout::ColorRef color) {
  if (layout::IsSystemColor(color))
    return GetSysColor(static_cast<int>(layout::SystemColorIndex(color)));
  return static_cast<COLORREF>(color & 0x00FFFFFFu);  // 0x00BBGGRR is a COLORREF already
}

LayoutWindow::LayoutWindow(const layout::Window& table, const wchar_t* class_name, Frame frame)
    : table_(table) {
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
    window_class.hIcon =
        static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                      GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
    window_class.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                         GetSystemMetrics(SM_CXSMICON),
                                                         GetSystemMetrics(SM_CYSMICON), 0));
    RegisterClassExW(&window_class);
  }
  // The table gives the client area; the frame goes around it.
  RECT outer{Pixels(table.left), Pixels(table.top), Pixels(table.left + table.client_width),
             Pixels(table.top + table.client_height)};
  AdjustWindowRectEx(&outer, frame.style, FALSE, frame.ex_style);
  CreateWindowExW(frame.ex_style, class_name, Widen(table.caption).c_str(), frame.style, outer.left,
                  outer.top, outer.right - outer.left, outer.bottom - outer.top, frame.owner,
                  nullptr, instance, this);
  CreateControls();
  OrderForTabbing();
}

LayoutWindow::~LayoutWindow() {
  if (handle_) {
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
  }
  for (auto& [font, handle] : fonts_) DeleteObject(handle);
  for (auto& [color, brush] : brushes_)
    if (!layout::IsSystemColor(color)) DeleteObject(brush);
}

HWND LayoutWindow::Control(std::string_view name) const {
  for (const auto& [control_name, handle] : controls_)
    if (control_name == name) return handle;
  return nullptr;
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
        style |= WS_TABSTOP | SS_ICON | SS_NOTIFY;
        break;
    }
    const int id = layout::ControlId(table_, control.name);
    HWND handle =
        CreateWindowExW(ex_style, kind, Widen(control.caption).c_str(), style, Pixels(control.left),
                        Pixels(control.top), Pixels(control.width), Pixels(control.height), handle_,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(control.font)), FALSE);
    if (control.kind == layout::ControlKind::TextBox)
      SendMessageW(handle, EM_LIMITTEXT, static_cast<WPARAM>(control.max_length), 0);
    if (control.picture == layout::Picture::SmilingFace) {
      // The picture box takes the size of its icon.
      auto* face =
          static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(2), IMAGE_ICON, 32, 32, 0));
      SendMessageW(handle, STM_SETICON, reinterpret_cast<WPARAM>(face), 0);
    }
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

namespace {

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
  if (family == "Black Chancery")
    wanted.insert(wanted.end(), {L"Monotype Corsiva", L"Segoe Script", L"Z003", L"Script"});
  for (const std::wstring& name : wanted)
    if (FontInstalled(name)) return name;
  return wanted.front();  // the font mapper picks by the pitch and family given with it
}

}  // namespace

HFONT LayoutWindow::FontFor(const layout::Font& font) {
  for (const auto& [known, handle] : fonts_)
    if (known == font) return handle;
  const int height = -static_cast<int>(font.points * ScreenDpi() / 72.0 + 0.5);
  HFONT handle =
      CreateFontW(height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, font.italic, FALSE, FALSE,
                  ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                  DEFAULT_PITCH | (font.family == "Black Chancery" ? FF_SCRIPT : FF_SWISS),
                  InstalledFamily(font.family).c_str());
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
  SetTextColor(dc, ColorFor(foreground));
  SetBkColor(dc, ColorFor(background));
  return reinterpret_cast<LRESULT>(BrushFor(background));
}

LRESULT LayoutWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CTLCOLORSTATIC:
      return ControlColours(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam));
    case DM_GETDEFID:
      for (const layout::Control& control : table_.controls)
        if (control.default_button)
          return MAKELRESULT(layout::ControlId(table_, control.name), DC_HASDEFID);
      return 0;
    default:
      return DefWindowProcW(handle_, message, wparam, lparam);
  }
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
