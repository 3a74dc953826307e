#include "main_window.h"

#include <commctrl.h>

#include "core/identity.h"
#include "text_conversion.h"
#include "ui/control_ids.h"
#include "ui/layout_queries.h"

namespace tessavel::win32 {
namespace {

// Posted at the first paint: what the user needs only once the window is on the screen.
constexpr UINT kAfterFirstPaint = WM_APP + 1;
// Posted after a message box: the focus goes back again once the desktop has settled.
constexpr UINT kFocusBack = WM_APP + 2;
// And again on a timer for a moment after that: the desktop may take the focus late.
constexpr UINT_PTR kFocusBackTimer = 1;
constexpr int kFocusBackTicks = 10;  // of 50 ms

// The width of `text` in `font`, in pixels.
int TextWidth(HWND box, HFONT font, std::wstring_view text) {
  HDC dc = GetDC(box);
  HGDIOBJ previous = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  SelectObject(dc, previous);
  ReleaseDC(box, dc);
  return size.cx;
}

// The room that an edit control has for its text: its client area less its margins, and a
// pixel for the caret.
int TextRoom(HWND box) {
  RECT client{};
  GetClientRect(box, &client);
  const auto margins = static_cast<DWORD>(SendMessageW(box, EM_GETMARGINS, 0, 0));
  return client.right - client.left - LOWORD(margins) - HIWORD(margins) - 1;
}

// One of the user's regional settings, in ASCII (a character beyond it as '?'); "" where Windows
// gives none.
std::string UserSetting(LCTYPE setting) {
  wchar_t value[80] = {};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, setting, value, 80) <= 0) return {};
  std::string narrow;
  for (const wchar_t* c = value; *c; ++c) narrow += *c < 0x80 ? static_cast<char>(*c) : '?';
  return narrow;
}

}  // namespace

MainWindow::MainWindow(std::function<void()> after_first_paint)
    : LayoutWindow(layout::kMainWindow, L"TessavelMain", Frame{WS_OVERLAPPEDWINDOW, 0, nullptr},
                   FactsOf(Box::FromDate).control),
      after_first_paint_(std::move(after_first_paint)) {
  // The short date pattern ("M/d/yyyy", "dd.MM.yyyy", "yyyy/MM/dd") and the country ("US", "GB",
  // "DE") of the user's regional settings.
  presenter_.UseSettings(
      SettingsOf(UserSetting(LOCALE_SSHORTDATE), UserSetting(LOCALE_SISO3166CTRYNAME)));
  presenter_.Load();
}

MainWindow::~MainWindow() {
  for (HFONT font : fitted_fonts_)
    if (font) DeleteObject(font);
}

void MainWindow::CreateTooltips() {
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                              WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  for (const Box box : kBoxes) {
    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(BoxFor(box));
    tool.lpszText = const_cast<wchar_t*>(L"");
    SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  }
}

void MainWindow::Show(int show_command) {
  ShowWindow(Handle(), show_command);
  UpdateWindow(Handle());
  // Typing replaces today's date rather than being refused by a full box.
  HWND from_date = BoxFor(Box::FromDate);
  SetFocus(from_date);
  SendMessageW(from_date, EM_SETSEL, 0, -1);
}

HWND MainWindow::BoxFor(Box box) const {
  return Control(FactsOf(box).control);
}

std::string MainWindow::BoxText(Box box) const {
  return WindowText(BoxFor(box));
}

void MainWindow::WriteBoxText(Box box, const std::string& text, BoxWrite write) {
  HWND edit = BoxFor(box);
  if (write == BoxWrite::Start) {
    SetWindowText(edit, text);
    SendMessageW(edit, EM_EMPTYUNDOBUFFER, 0, 0);
    return;
  }
  if (WindowText(edit) == text) return;
  // The whole text replaced as typing replaces it: the edit's undo (Ctrl+Z) takes it back.
  const std::wstring wide = Widen(text);
  SendMessageW(edit, EM_SETSEL, 0, -1);
  SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(wide.c_str()));
  SendMessageW(edit, EM_SETSEL, 0, 0);
}

HFONT MainWindow::FontAt(Box box, double points) const {
  layout::Font font = layout::BoxControl(box).font;
  font.points = points;
  const LOGFONTW logfont = LogFontFor(font, Dpi());
  return CreateFontIndirectW(&logfont);
}

bool MainWindow::TextFits(Box box, const std::string& text, double points) const {
  HFONT font = FontAt(box, points);
  const bool fits = TextWidth(BoxFor(box), font, Widen(text)) <= TextRoom(BoxFor(box));
  DeleteObject(font);
  return fits;
}

void MainWindow::SetBoxPoints(Box box, double points) {
  const layout::Control& control = layout::BoxControl(box);
  HFONT fitted = nullptr;
  if (points != control.font.points) fitted = FontAt(box, points);
  HFONT& previous = fitted_fonts_[box];
  if (!fitted && !previous) return;
  SendMessageW(BoxFor(box), WM_SETFONT,
               reinterpret_cast<WPARAM>(fitted ? fitted : TableFont(control.name)), TRUE);
  if (previous) DeleteObject(previous);
  previous = fitted;
}

void MainWindow::FitTooltipsToScreen() {
  // A tooltip longer than the screen is wide breaks its lines at blanks: the work area of the
  // window's monitor, less a margin each side.
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  if (!GetMonitorInfoW(MonitorFromWindow(Handle(), MONITOR_DEFAULTTONEAREST), &monitor)) return;
  const int margin = MulDiv(8, static_cast<int>(Dpi()), 96);
  const int width = monitor.rcWork.right - monitor.rcWork.left - 2 * margin;
  if (width > 0) SendMessageW(tooltips_, TTM_SETMAXTIPWIDTH, 0, width);
}

void MainWindow::Describe(Box box, const std::string& description) {
  if (!tooltips_) return;
  // The window may have moved to another monitor since the last words.
  FitTooltipsToScreen();
  const std::wstring text = Widen(description);
  TOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.hwnd = Handle();
  tool.uId = reinterpret_cast<UINT_PTR>(BoxFor(box));
  tool.lpszText = const_cast<wchar_t*>(text.c_str());
  SendMessageW(tooltips_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void MainWindow::ShowAnswer(const std::string& text) {
  // Windows breaks lines at "\r\n".
  std::string lines;
  for (const char c : text) {
    if (c == '\n') lines += '\r';
    lines += c;
  }
  SetWindowText(Control(layout::AnswerLineControl().name), lines);
}

void MainWindow::ShowMessage(std::string_view prompt, std::optional<int> flags,
                             std::optional<std::string_view> title, Box focus) {
  MessageBoxW(Handle(), Widen(prompt).c_str(), Widen(title.value_or(kApplicationTitle)).c_str(),
              static_cast<UINT>(flags.value_or(MB_OK)));
  // Once the message is dismissed, the box that it names is ready to be typed over. The owner is
  // in front again, not the desktop. The window system may still hand the focus to the desktop
  // as the box goes (Wine on a bare X server does): once more after that, unless the user has
  // gone elsewhere.
  HWND named = BoxFor(focus);
  SetForegroundWindow(Handle());
  SetFocus(named);
  ShowFromStart(focus);  // selected, its start in view
  focus_back_ = named;
  focus_back_ticks_ = kFocusBackTicks;
  PostMessageW(Handle(), kFocusBack, 0, 0);
  SetTimer(Handle(), kFocusBackTimer, 50, nullptr);
}

void MainWindow::ShowFromStart(Box box) {
  HWND edit = BoxFor(box);
  // The caret goes where the selection ends: selected from the end back to the start, the
  // caret, and the view, stay at the start.
  const WPARAM end = GetFocus() == edit ? static_cast<WPARAM>(GetWindowTextLengthW(edit)) : 0;
  SendMessageW(edit, EM_SETSEL, end, 0);
  SendMessageW(edit, EM_SCROLLCARET, 0, 0);
}

void MainWindow::FocusBackFromTheDesktop(bool only_where_lost) {
  HWND front = GetForegroundWindow();
  const bool desktop_took_it = !front || front == GetDesktopWindow() || front == Handle();
  // Later on, a focus that is somewhere in the program is where the user put it.
  if (only_where_lost && GetFocus()) return;
  if (desktop_took_it && IsWindow(focus_back_) && IsChild(Handle(), focus_back_) &&
      GetFocus() != focus_back_) {
    SetForegroundWindow(Handle());
    SetFocus(focus_back_);
    // Its text selected again, its start in view.
    const auto length = static_cast<WPARAM>(GetWindowTextLengthW(focus_back_));
    SendMessageW(focus_back_, EM_SETSEL, length, 0);
    SendMessageW(focus_back_, EM_SCROLLCARET, 0, 0);
  }
}

void MainWindow::Beep() {
  MessageBeep(MB_OK);
}

void MainWindow::OpenAbout() {
  if (about_) {
    // One About window: a second press brings it back, from minimised too, to the front, with
    // the focus where it was.
    if (IsIconic(about_->Handle())) ShowWindow(about_->Handle(), SW_RESTORE);
    SetForegroundWindow(about_->Handle());
    return;
  }
  about_ = std::make_unique<AboutWindow>(Handle(), [this] { about_.reset(); });
  about_->Show();
}

void MainWindow::EndProgram() {
  DestroyWindow(Handle());
}

void MainWindow::OnLaidOut() {
  // The fonts are new for the new dpi: fit the texts again with them.
  if (BoxFor(Box::FromDate)) presenter_.Rescaled();
}

LRESULT MainWindow::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_COMMAND:
      if (HIWORD(wparam) == BN_CLICKED)
        presenter_.Pressed(
            layout::CommandOf(Table(), layout::ControlName(Table(), LOWORD(wparam))));
      if (HIWORD(wparam) == EN_CHANGE || HIWORD(wparam) == EN_KILLFOCUS) {
        for (const Box box : kBoxes) {
          if (reinterpret_cast<HWND>(lparam) != BoxFor(box)) continue;
          if (HIWORD(wparam) == EN_CHANGE)
            presenter_.TextChanged(box);
          else
            presenter_.FocusLeft(box);
        }
      }
      return 0;  // IDCANCEL, which Escape sends, does nothing
    case WM_PAINT:
      if (!painted_) {
        painted_ = true;
        PostMessageW(Handle(), kAfterFirstPaint, 0, 0);
      }
      if (after_first_paint_) {
        const LRESULT result = LayoutWindow::OnMessage(message, wparam, lparam);
        auto report = std::move(after_first_paint_);
        report();
        return result;
      }
      break;
    case kFocusBack:
      FocusBackFromTheDesktop(false);
      return 0;
    case WM_TIMER:
      if (wparam != kFocusBackTimer) break;
      FocusBackFromTheDesktop(true);
      if (--focus_back_ticks_ <= 0) KillTimer(Handle(), kFocusBackTimer);
      return 0;
    case kAfterFirstPaint:
      // Tooltips show only under the mouse, so they need not hold up the first paint.
      CreateTooltips();
      presenter_.DescribeBoxes();
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return LayoutWindow::OnMessage(message, wparam, lparam);
}

}  // namespace tessavel::win32
