// Drives the real Tessavel.exe from outside, as a user would, under Wine: starts it, reads and
// writes its boxes, presses its buttons with posted messages (never sent into a modal loop),
// reads its message boxes and About window, and ends it with Exit. Every wait is bounded.
// Usage: wine_driver.exe PATH\Tessavel.exe     Prints one line a check and a closing count.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "services/calendar_text.h"
#include "ui/color_contrast.h"
#include "ui/control_ids.h"
#include "ui/layout.h"
#include "ui/win32/layout_window.h"

namespace {

using tessavel::layout::ControlId;
using tessavel::layout::kAboutWindow;
using tessavel::layout::kMainWindow;

int passed = 0;
int failed = 0;

void Check(const char* what, bool ok, const std::wstring& detail = {}) {
  (ok ? passed : failed)++;
  std::wprintf(L"%ls: %hs%ls%ls\n", ok ? L"PASS" : L"FAIL", what, detail.empty() ? L"" : L" -- ",
               detail.c_str());
  std::fflush(stdout);
}

template <typename T>
T WaitFor(const std::function<T()>& probe, DWORD milliseconds = 10000) {
  const ULONGLONG deadline = GetTickCount64() + milliseconds;
  for (;;) {
    if (T found = probe()) return found;
    if (GetTickCount64() > deadline) return T{};
    Sleep(20);
  }
}

std::wstring Text(HWND window) {
  wchar_t buffer[512] = {};
  SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG,
                      5000, nullptr);
  return buffer;
}

std::wstring Widen(const std::string& text) {
  return std::wstring(text.begin(), text.end());  // the dates and numbers here are ASCII
}

DWORD process_id = 0;

// The top-level windows of the program with this class.
std::vector<HWND> Windows(const wchar_t* class_name) {
  std::vector<HWND> found;
  struct Search {
    const wchar_t* class_name;
    std::vector<HWND>* found;
  } search{class_name, &found};
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        if (owner == process_id && lstrcmpW(name, s->class_name) == 0 && IsWindowVisible(window))
          s->found->push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return found;
}

HWND main_window = nullptr;
HWND Box(const char* name) {
  return GetDlgItem(main_window, ControlId(kMainWindow, name));
}

void Set(const char* name, const wchar_t* text) {
  SendMessageTimeoutW(Box(name), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                      5000, nullptr);
}

void Click(HWND window, const char* name, const tessavel::layout::Window& table) {
  PostMessageW(GetDlgItem(window, ControlId(table, name)), BM_CLICK, 0, 0);
}

void Key(HWND window, WPARAM key) {
  PostMessageW(window, WM_KEYDOWN, key, 1);
  PostMessageW(window, WM_KEYUP, key, 0xC0000001);
}

// Waits until the box shows `expected`.
bool BoxBecomes(const char* name, const std::wstring& expected) {
  return WaitFor<bool>([&] { return Text(Box(name)) == expected; }, 5000);
}

struct MessageSeen {
  std::wstring title, text;
  bool icon = false;
};

// Reads the message box that the program shows next and closes it with OK.
bool ReadMessageBox(MessageSeen& seen) {
  HWND box = WaitFor<HWND>([] {
    const auto boxes = Windows(L"#32770");
    return boxes.empty() ? HWND{} : boxes.front();
  });
  if (!box) return false;
  seen.title = Text(box);
  EnumChildWindows(
      box,
      [](HWND child, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<MessageSeen*>(data);
        wchar_t name[32] = {};
        GetClassNameW(child, name, 32);
        if (lstrcmpiW(name, L"Static") != 0 || !IsWindowVisible(child)) return TRUE;
        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
          s->icon = s->icon || SendMessageW(child, STM_GETICON, 0, 0) != 0;
        } else if (GetDlgCtrlID(child) == 0xFFFF) {
          s->text = Text(child);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&seen));
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  return WaitFor<bool>([] { return Windows(L"#32770").empty(); });
}

DWORD ui_thread = 0;
HWND Focus() {
  GUITHREADINFO thread{};
  thread.cbSize = sizeof(thread);
  GetGUIThreadInfo(ui_thread, &thread);
  return thread.hwndFocus;
}

// A click in a control, as the mouse gives it: the control takes the focus.
void ClickIn(HWND control) {
  PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  PostMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  WaitFor<bool>([&] { return Focus() == control; }, 3000);
}

// Runs Calculate with Enter in `enter_in`, reads the message box and closes it; the focus must
// then be back in that box, so that typing goes there.
void CheckMessage(const char* what, const wchar_t* from, const wchar_t* to, const wchar_t* span,
                  const wchar_t* text, const wchar_t* title, bool icon, const char* enter_in) {
  Set("txtFromDate", from);
  Set("txtToDate", to);
  Set("txtSpan", span);
  ClickIn(Box(enter_in));
  Key(Box(enter_in), VK_RETURN);
  MessageSeen seen;
  const bool shown = ReadMessageBox(seen);
  Check(what, shown && seen.text == text && seen.title == title && seen.icon == icon,
        L"\"" + seen.text + L"\" titled \"" + seen.title + L"\"" +
            (seen.icon ? L" with" : L" without") + L" an icon");
  const bool back = WaitFor<bool>([&] { return Focus() == Box(enter_in); }, 3000);
  wchar_t focused[64] = L"(none)";
  if (HWND now = Focus()) GetClassNameW(now, focused, 64);
  wchar_t active[64] = L"(none)";
  if (HWND window = GetForegroundWindow()) GetClassNameW(window, active, 64);
  Check(
      "the focus is back where it was after the message", back,
      L"in " + Widen(enter_in) + L"; now in a " + focused + L" control, " + active + L" in front");
}

// The tooltip text of a date box, read from the program's own memory.
std::wstring TooltipOf(HANDLE process, HWND box) {
  // Tooltip windows are hidden until shown, so the search takes hidden windows too.
  HWND tooltips = nullptr;
  EnumWindows(
      [](HWND window, LPARAM data) -> BOOL {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        if (owner == process_id && lstrcmpW(name, L"tooltips_class32") == 0)
          *reinterpret_cast<HWND*>(data) = window;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&tooltips));
  if (!tooltips) return L"(no tooltips)";
  constexpr SIZE_T kChars = 128;
  auto* remote = static_cast<char*>(
      VirtualAllocEx(process, nullptr, sizeof(TOOLINFOW) + 2 * kChars, MEM_COMMIT, PAGE_READWRITE));
  if (!remote) return L"(no memory)";
  TOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.hwnd = main_window;
  tool.uId = reinterpret_cast<UINT_PTR>(box);
  tool.lpszText = reinterpret_cast<wchar_t*>(remote + sizeof(TOOLINFOW));
  WriteProcessMemory(process, remote, &tool, sizeof(tool), nullptr);
  wchar_t zeros[kChars] = {};
  WriteProcessMemory(process, remote + sizeof(TOOLINFOW), zeros, sizeof(zeros), nullptr);
  SendMessageTimeoutW(tooltips, TTM_GETTEXTW, kChars, reinterpret_cast<LPARAM>(remote),
                      SMTO_ABORTIFHUNG, 5000, nullptr);
  wchar_t text[kChars] = {};
  ReadProcessMemory(process, remote + sizeof(TOOLINFOW), text, sizeof(text) - sizeof(wchar_t),
                    nullptr);
  VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  return text;
}

// Where the test runs on a screen that can be photographed (TESSAVEL_SCREENSHOT names the
// picture), asks for a screenshot and waits, at most ten seconds, until it is taken.
void Screenshot() {
  wchar_t path[MAX_PATH] = {};
  if (!GetEnvironmentVariableW(L"TESSAVEL_SCREENSHOT", path, MAX_PATH)) return;
  const std::wstring ready = std::wstring(path) + L".ready";
  HANDLE file = CreateFileW(ready.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  CloseHandle(file);
  WaitFor<bool>([&] { return GetFileAttributesW(ready.c_str()) == INVALID_FILE_ATTRIBUTES; },
                10000);
}

// A control's place in its window's client area.
RECT ClientRect(HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

std::wstring Describe(const RECT& rect) {
  return std::to_wstring(rect.left) + L"," + std::to_wstring(rect.top) + L" " +
         std::to_wstring(rect.right - rect.left) + L"x" + std::to_wstring(rect.bottom - rect.top);
}

// Every control where the table puts it at this dpi, every label's caption whole in Windows'
// own font metrics, and the client area of the table's size.
void CheckLayout(HWND window, const tessavel::layout::Window& table, UINT dpi) {
  using tessavel::win32::Pixels;
  std::wstring misplaced;
  std::wstring cut;
  HDC screen = GetDC(nullptr);
  for (const auto& control : table.controls) {
    HWND handle = GetDlgItem(window, ControlId(table, control.name));
    const RECT got = ClientRect(handle);
    RECT want{Pixels(control.left, dpi), Pixels(control.top, dpi),
              Pixels(control.left + control.width, dpi), Pixels(control.top + control.height, dpi)};
    const bool same_size = got.right - got.left == want.right - want.left &&
                           got.bottom - got.top == want.bottom - want.top;
    if (got.left != want.left || got.top != want.top || !same_size)
      misplaced += Widen(std::string(control.name)) + L" at " + Describe(got) + L" not " +
                   Describe(want) + L"; ";
    if (control.kind != tessavel::layout::ControlKind::Label) continue;
    const LOGFONTW logfont = tessavel::win32::LogFontFor(control.font, dpi);
    HFONT font = CreateFontIndirectW(&logfont);
    HGDIOBJ previous = SelectObject(screen, font);
    const std::wstring caption = Text(handle);
    SIZE size{};
    GetTextExtentPoint32W(screen, caption.c_str(), static_cast<int>(caption.size()), &size);
    SelectObject(screen, previous);
    DeleteObject(font);
    if (size.cx > got.right - got.left)
      cut += L"\"" + caption + L"\" needs " + std::to_wstring(size.cx) + L" in " + Describe(got) +
             L"; ";
  }
  ReleaseDC(nullptr, screen);
  RECT client{};
  GetClientRect(window, &client);
  const bool client_size = client.right == Pixels(table.client_width, dpi) &&
                           client.bottom == Pixels(table.client_height, dpi);
  const std::string name(table.name);
  Check((name + " is laid out for the screen's dpi").c_str(), misplaced.empty() && client_size,
        misplaced + L"client " + Describe(client) + L" at " + std::to_wstring(dpi) + L" dpi");
  Check((name + ": every label shows its caption whole").c_str(), cut.empty(), cut);
}

// Types `text` into a control as the keyboard does, a character at a time.
void Type(HWND control, const std::wstring& text) {
  for (wchar_t c : text) PostMessageW(control, WM_CHAR, c, 1);
}

// Pastes `text` into a control from the clipboard.
bool Paste(HWND control, const std::wstring& text) {
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  std::memcpy(GlobalLock(memory), text.c_str(), bytes);
  GlobalUnlock(memory);
  const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  CloseClipboard();
  SendMessageTimeoutW(control, WM_PASTE, 0, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
  return set;
}

// The pixels of a window's area as the screen shows them, row by row.
std::vector<COLORREF> ScreenPixels(HWND window, int& width, int& height) {
  RECT rect{};
  GetWindowRect(window, &rect);
  width = rect.right - rect.left;
  height = rect.bottom - rect.top;
  std::vector<COLORREF> pixels;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels.push_back(GetPixel(memory, x, y));
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// Whether the button looks like the window's default button.
bool LooksDefault(HWND button) {
  return (GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

// The buttons of the main window that look like the default, by name.
std::wstring DefaultLooking() {
  std::wstring names;
  for (const char* name : {"btnCalculate", "btnExit", "btnAbout"})
    if (LooksDefault(Box(name))) names += Widen(name) + L" ";
  return names.empty() ? L"(none)" : names;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fwprintf(stderr, L"usage: wine_driver PATH\\Tessavel.exe\n");
    return 2;
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(argv[1], nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    std::wprintf(L"FAIL: could not start %ls\n", argv[1]);
    return 1;
  }
  process_id = process.dwProcessId;
  WaitForInputIdle(process.hProcess, 20000);
  main_window = WaitFor<HWND>(
      [] {
        const auto found = Windows(L"TessavelMain");
        return found.empty() ? HWND{} : found.front();
      },
      30000);
  Check("the main window opens", main_window != nullptr);
  if (!main_window) {
    TerminateProcess(process.hProcess, 1);
    return 1;
  }

  ui_thread = GetWindowThreadProcessId(main_window, nullptr);
  HDC screen = GetDC(nullptr);
  const UINT dpi = static_cast<UINT>(GetDeviceCaps(screen, LOGPIXELSX));
  ReleaseDC(nullptr, screen);
  std::wprintf(L"at %u dpi\n", dpi);

  // The From Date box has the focus, with its text selected so that typing replaces it.
  WaitFor<bool>([] { return Focus() == Box("txtFromDate"); }, 5000);
  DWORD selection_start = 1, selection_end = 0;
  SendMessageTimeoutW(Box("txtFromDate"), EM_GETSEL, reinterpret_cast<WPARAM>(&selection_start),
                      reinterpret_cast<LPARAM>(&selection_end), SMTO_ABORTIFHUNG, 5000, nullptr);
  Check("From Date has the focus, its text selected",
        Focus() == Box("txtFromDate") && selection_start == 0 && selection_end == 10,
        L"selection " + std::to_wstring(selection_start) + L"-" + std::to_wstring(selection_end));
  CheckLayout(main_window, kMainWindow, dpi);

  // Wholly on the screen's work area; where the table's place allows that, at the table's place.
  {
    RECT outer{}, work{};
    GetWindowRect(main_window, &outer);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    POINT client{0, 0};
    ClientToScreen(main_window, &client);
    const int table_left = tessavel::win32::Pixels(kMainWindow.left, dpi);
    const int table_top = tessavel::win32::Pixels(kMainWindow.top, dpi);
    const bool on_screen = outer.left >= work.left && outer.top >= work.top &&
                           outer.right <= work.right && outer.bottom <= work.bottom;
    const bool table_place_fits = outer.bottom - client.y + table_top <= work.bottom &&
                                  outer.right - client.x + table_left <= work.right;
    Check("the main window opens wholly on the screen",
          on_screen && (!table_place_fits || (client.x == table_left && client.y == table_top)),
          Describe(outer) + L" on " + Describe(work));
  }
  // It shrinks no further than its controls.
  SetWindowPos(main_window, nullptr, 0, 0, 112, 13, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  {
    RECT client{};
    GetClientRect(main_window, &client);
    Check("the main window keeps at least the table's client area",
          client.right >= tessavel::win32::Pixels(kMainWindow.client_width, dpi) &&
              client.bottom >= tessavel::win32::Pixels(kMainWindow.client_height, dpi),
          L"client " + Describe(client));
  }

  // Start: title, today's date twice and 0.
  Check("its title", Text(main_window) == L"Quenneby's Tessavel - Vers 1.0", Text(main_window));
  const std::wstring today =
      Widen(tessavel::FormatDateValue(tessavel::WholeDays(tessavel::PresentMoment())));
  Check("From Date shows today", Text(Box("txtFromDate")) == today, Text(Box("txtFromDate")));
  Check("To Date shows today", Text(Box("txtToDate")) == today, Text(Box("txtToDate")));
  Check("Span shows 0", Text(Box("txtSpan")) == L"0", Text(Box("txtSpan")));

  // The three roads.
  Set("txtFromDate", L"12/01/1997");
  Set("txtToDate", L"");
  Set("txtSpan", L"30");
  Click(main_window, "btnCalculate", kMainWindow);
  Check("To Date road", BoxBecomes("txtToDate", L"12/31/1997"), Text(Box("txtToDate")));
  Set("txtFromDate", L"");
  Click(main_window, "btnCalculate", kMainWindow);
  Check("From Date road", BoxBecomes("txtFromDate", L"12/01/1997"), Text(Box("txtFromDate")));
  Set("txtSpan", L"");
  Click(main_window, "btnCalculate", kMainWindow);
  Check("Span road", BoxBecomes("txtSpan", L"30"), Text(Box("txtSpan")));

  // A date box keeps a long date whole, typed or pasted: cut short, each would be another date.
  {
    const struct {
      const wchar_t* typed;
      const wchar_t* date;
    } dates[] = {{L"Dec 25 2026", L"12/25/2026"},
                 {L"Jan 15, 2025", L"01/15/2025"},
                 {L"25-Dec-2025", L"12/25/2025"},
                 {L" 12/01/1997", L"12/01/1997"},
                 {L"September 30, 2026", L"09/30/2026"}};
    std::wstring wrong;
    for (const auto& date : dates) {
      for (const bool paste : {false, true}) {
        Set("txtFromDate", L"");
        Set("txtToDate", L"");
        Set("txtSpan", L"0");
        if (paste)
          Paste(Box("txtFromDate"), date.typed);
        else
          Type(Box("txtFromDate"), date.typed);
        const bool whole = BoxBecomes("txtFromDate", date.typed);
        Click(main_window, "btnCalculate", kMainWindow);
        if (!whole || !BoxBecomes("txtToDate", date.date))
          wrong += std::wstring(paste ? L"pasted \"" : L"typed \"") + date.typed +
                   L"\" kept as \"" + Text(Box("txtFromDate")) + L"\" gave " +
                   Text(Box("txtToDate")) + L"; ";
      }
    }
    Check("long dates are kept whole, typed or pasted, and read as they are", wrong.empty(), wrong);
    Set("txtFromDate", L"12/01/1997");
    Set("txtToDate", L"12/31/1997");
    Set("txtSpan", L"30");
  }

  // Enter in a box runs Calculate; Escape does nothing.
  Set("txtToDate", L"");
  Key(Box("txtSpan"), VK_ESCAPE);
  Sleep(300);
  Check("Escape does nothing", IsWindow(main_window) && Text(Box("txtToDate")).empty());
  Key(Box("txtSpan"), VK_RETURN);
  Check("Enter in a box runs Calculate", BoxBecomes("txtToDate", L"12/31/1997"),
        Text(Box("txtToDate")));

  // The four messages.
  CheckMessage("too many fields missing", L"", L"", L"30", L"Too many fields missing!",
               L"You blew it!", true, "txtSpan");
  CheckMessage("a bad From Date", L"bad", L"", L"30", L"The From Date is in error", L"You blew it!",
               true, "txtFromDate");
  CheckMessage("a bad To Date", L"", L"bad", L"30", L"The To Date is in error", L"You blew it!",
               true, "txtToDate");
  CheckMessage("a bad span", L"12/01/1997", L"", L"x", L"The span that you entered is invalid",
               L"Tessavel", false, "txtSpan");

  // A result too wide for its box is drawn in a smaller size of the box's font, whole; typing
  // brings the table's size back. Where the edit control puts each character tells both.
  const auto x_of = [](int index) {
    DWORD_PTR position = 0;
    SendMessageTimeoutW(Box("txtSpan"), EM_POSFROMCHAR, static_cast<WPARAM>(index), 0,
                        SMTO_ABORTIFHUNG, 5000, &position);
    return static_cast<int>(static_cast<short>(LOWORD(position)));
  };
  int digit_width = 0;  // of a digit in the table's font
  int needed = 0;       // of the result in the table's font
  {
    const LOGFONTW logfont = tessavel::win32::LogFontFor(
        tessavel::layout::FindControl(kMainWindow, "txtSpan")->font, dpi);
    HFONT table_font = CreateFontIndirectW(&logfont);
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, table_font);
    SIZE size{};
    GetTextExtentPoint32W(dc, L"3", 1, &size);
    digit_width = size.cx;
    GetTextExtentPoint32W(dc, L"-3615899", 8, &size);
    needed = size.cx;
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    DeleteObject(table_font);
  }
  Set("txtFromDate", L"12/31/9999");
  Set("txtToDate", L"01/01/0100");
  Set("txtSpan", L"");
  Click(main_window, "btnCalculate", kMainWindow);
  const bool written = BoxBecomes("txtSpan", L"-3615899");
  RECT span_client{};
  GetClientRect(Box("txtSpan"), &span_client);
  const int first = x_of(0), second = x_of(1), third = x_of(2), last = x_of(7);
  Check("a Span too wide for its box is shown whole, smaller",
        written && needed > span_client.right && first >= 0 && last < span_client.right &&
            third - second < digit_width,
        L"minus at " + std::to_wstring(first) + L", last digit at " + std::to_wstring(last) +
            L" of " + std::to_wstring(span_client.right) + L"; a digit " +
            std::to_wstring(third - second) + L" wide, " + std::to_wstring(digit_width) +
            L" at the table's size, which would need " + std::to_wstring(needed));
  ClickIn(Box("txtSpan"));
  Key(Box("txtSpan"), VK_END);
  PostMessageW(Box("txtSpan"), WM_CHAR, L'0', 1);
  Check("typing brings the table's size back",
        WaitFor<bool>(
            [&] { return Text(Box("txtSpan")).size() == 9 && x_of(2) - x_of(1) == digit_width; },
            3000),
        std::to_wstring(x_of(8) - x_of(7)) + L" wide");

  // Each date box describes its date in words as its tooltip.
  Set("txtFromDate", L"12/01/1997");
  Set("txtToDate", L"02/30/1997");
  Sleep(200);
  const std::wstring from_words = TooltipOf(process.hProcess, Box("txtFromDate"));
  const std::wstring to_words = TooltipOf(process.hProcess, Box("txtToDate"));
  Check("the date boxes' tooltips give the date in words",
        from_words == L"Monday, December 1, 1997" && to_words == L"Not a date",
        from_words + L" / " + to_words);
  // The Span box says the span in calendar terms, following what is typed in any box.
  Set("txtFromDate", L"01/31/2024");
  Set("txtSpan", L"30");
  Sleep(200);
  const std::wstring span_words = TooltipOf(process.hProcess, Box("txtSpan"));
  Set("txtSpan", L"abc");
  Sleep(200);
  const std::wstring not_days = TooltipOf(process.hProcess, Box("txtSpan"));
  Set("txtFromDate", L"");
  Sleep(200);
  const std::wstring empty_words = TooltipOf(process.hProcess, Box("txtFromDate"));
  Check("the Span box's tooltip gives the span in calendar terms; an empty box tells nothing",
        span_words == L"1 month and 1 day later (4 weeks and 2 days)" &&
            not_days == L"Not a number of days" && empty_words.empty(),
        span_words + L" / " + not_days + L" / " + empty_words);
  Set("txtFromDate", L"12/01/1997");
  Set("txtSpan", L"30");

  // Tab order: from From Date through the buttons and back.
  auto focus = [] { return Focus(); };
  // A click in the From Date box puts the focus there.
  PostMessageW(Box("txtFromDate"), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  PostMessageW(Box("txtFromDate"), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  WaitFor<bool>([&] { return focus() == Box("txtFromDate"); }, 3000);
  std::wstring order;
  for (const char* next :
       {"txtToDate", "txtSpan", "btnCalculate", "btnExit", "btnAbout", "txtFromDate"}) {
    Key(focus(), VK_TAB);
    const bool moved = WaitFor<bool>([&] { return focus() == Box(next); }, 3000);
    order += (moved ? L"" : L"!") + Widen(next) + L" ";
  }
  Check("Tab follows the tab indices", order.find(L'!') == std::wstring::npos, order);

  // About, twice: one window, centred, with the sign in its credit line; OK closes it.
  Click(main_window, "btnAbout", kMainWindow);
  HWND about = WaitFor<HWND>([] {
    const auto found = Windows(L"TessavelAbout");
    return found.empty() ? HWND{} : found.front();
  });
  Click(main_window, "btnAbout", kMainWindow);
  Sleep(500);
  Check("About twice gives one window", about && Windows(L"TessavelAbout").size() == 1);
  RECT frame{};
  GetWindowRect(about, &frame);
  const int screen_width = GetSystemMetrics(SM_CXSCREEN);
  const int screen_height = GetSystemMetrics(SM_CYSCREEN);
  const int left_gap = frame.left, right_gap = screen_width - frame.right;
  const int top_gap = frame.top, bottom_gap = screen_height - frame.bottom;
  Check("About is centred on the screen",
        std::abs(left_gap - right_gap) <= 1 && std::abs(top_gap - bottom_gap) <= 1,
        L"gaps " + std::to_wstring(left_gap) + L"/" + std::to_wstring(right_gap) + L", " +
            std::to_wstring(top_gap) + L"/" + std::to_wstring(bottom_gap));
  const std::wstring credit = Text(GetDlgItem(about, ControlId(kAboutWindow, "Label4")));
  Check("the credit line carries the sign once",
        credit == L"A free program\u00A9from Quenneby Software", credit);
  CheckLayout(about, kAboutWindow, dpi);
  Screenshot();

  // The face fills its box at this dpi, whole, in its own colours and the background alone.
  {
    HWND picture = GetDlgItem(about, ControlId(kAboutWindow, "IconPic"));
    SetForegroundWindow(about);
    SetFocus(nullptr);
    Sleep(300);
    int width = 0, height = 0;
    const auto pixels = ScreenPixels(picture, width, height);
    const COLORREF background = GetSysColor(COLOR_WINDOW);
    const std::set<COLORREF> allowed{background, RGB(0, 0, 0), RGB(255, 255, 0), RGB(255, 0, 0)};
    // The yellow of the face, which no scheme's background matches: from the picture's second
    // pixel to its thirtieth, across and down, at the box's scale.
    int left = width, right = -1, top = height, bottom = -1, strays = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const COLORREF pixel = pixels[static_cast<std::size_t>(y * width + x)];
        if (!allowed.count(pixel)) ++strays;
        if (pixel != RGB(255, 255, 0)) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
    const auto close_to = [](int got, int want) { return std::abs(got - want) <= 1; };
    const int start = width / 32, end = width * 30 / 32;
    Check("the face fills its box, crisp",
          width == tessavel::win32::Pixels(480, dpi) && height == width && strays == 0 &&
              close_to(left, start) && close_to(top, start) && close_to(right + 1, end) &&
              close_to(bottom + 1, end),
          L"box " + std::to_wstring(width) + L"x" + std::to_wstring(height) + L", yellow " +
              std::to_wstring(left) + L"," + std::to_wstring(top) + L" to " +
              std::to_wstring(right) + L"," + std::to_wstring(bottom) + L", " +
              std::to_wstring(strays) + L" pixels of other colours");
  }

  // Minimised, About comes back with a press of About.
  ShowWindow(about, SW_MINIMIZE);
  WaitFor<bool>([&] { return IsIconic(about) != FALSE; }, 3000);
  const bool minimised = IsIconic(about);
  Click(main_window, "btnAbout", kMainWindow);
  Check("About comes back from minimised, in front",
        minimised &&
            WaitFor<bool>([&] { return !IsIconic(about) && GetForegroundWindow() == about; }, 3000),
        minimised ? L"" : L"it could not be minimised");

  // Switching windows and back: each window gives the focus back to the control that had it.
  SetForegroundWindow(main_window);
  WaitFor<bool>([] { return GetForegroundWindow() == main_window; }, 3000);
  ClickIn(Box("txtSpan"));
  SetForegroundWindow(about);
  Check(
      "bringing About to the front puts the focus on OK",
      WaitFor<bool>(
          [&] { return Focus() == GetDlgItem(about, ControlId(kAboutWindow, "Command1")); }, 3000));
  SetForegroundWindow(main_window);
  Check("back in the main window, the focus is where it was",
        WaitFor<bool>([] { return Focus() == Box("txtSpan"); }, 3000));
  SetForegroundWindow(about);
  WaitFor<bool>([] { return GetForegroundWindow() != main_window; }, 3000);
  Key(GetDlgItem(about, ControlId(kAboutWindow, "Command1")), VK_ESCAPE);
  Sleep(300);
  Check("Escape leaves About open", Windows(L"TessavelAbout").size() == 1);
  Click(about, "Command1", kAboutWindow);
  Check("OK closes About", WaitFor<bool>([] { return Windows(L"TessavelAbout").empty(); }));
  Click(main_window, "btnAbout", kMainWindow);
  about = WaitFor<HWND>([] {
    const auto found = Windows(L"TessavelAbout");
    return found.empty() ? HWND{} : found.front();
  });
  Key(GetDlgItem(about, ControlId(kAboutWindow, "Command1")), VK_RETURN);
  Check("Enter closes About", WaitFor<bool>([] { return Windows(L"TessavelAbout").empty(); }));

  // Enter presses the focused button, else Calculate, and exactly that button looks the default.
  // About closed with Enter gives the focus back to About: Enter opens it again.
  WaitFor<bool>([] { return Focus() == Box("btnAbout"); }, 3000);
  Sleep(200);
  const std::wstring after_about = DefaultLooking();
  Key(Box("btnAbout"), VK_RETURN);
  about = WaitFor<HWND>([] {
    const auto found = Windows(L"TessavelAbout");
    return found.empty() ? HWND{} : found.front();
  });
  Check("after About, Enter on the focused About opens About again",
        about != nullptr && after_about == L"btnAbout ", L"looks default: " + after_about);
  Click(about, "Command1", kAboutWindow);
  WaitFor<bool>([] { return Windows(L"TessavelAbout").empty(); });
  // Tab to Exit, then a click in From Date: Calculate is the default again, and looks it.
  ClickIn(Box("txtSpan"));
  Key(Box("txtSpan"), VK_TAB);
  Key(Box("txtSpan"), VK_TAB);
  WaitFor<bool>([] { return Focus() == Box("btnExit"); }, 3000);
  Sleep(200);
  const std::wstring on_exit = DefaultLooking();
  ClickIn(Box("txtFromDate"));
  Sleep(200);
  const std::wstring in_box = DefaultLooking();
  Set("txtFromDate", L"12/01/1997");
  Set("txtToDate", L"");
  Set("txtSpan", L"30");
  Key(Box("txtFromDate"), VK_RETURN);
  Check("Tab to Exit, a click in a box: Calculate looks the default, and Enter runs it",
        on_exit == L"btnExit " && in_box == L"btnCalculate " &&
            BoxBecomes("txtToDate", L"12/31/1997"),
        L"on Exit: " + on_exit + L"; in From Date: " + in_box);
  // After a message box, and after switching windows, the focused button is the default.
  Click(main_window, "btnAbout", kMainWindow);
  about = WaitFor<HWND>([] {
    const auto found = Windows(L"TessavelAbout");
    return found.empty() ? HWND{} : found.front();
  });
  SetForegroundWindow(main_window);
  WaitFor<bool>([] { return GetForegroundWindow() == main_window; }, 3000);
  ClickIn(Box("txtFromDate"));
  Set("txtFromDate", L"");
  Set("txtToDate", L"");
  Key(Box("txtFromDate"), VK_TAB);
  Key(Box("txtFromDate"), VK_TAB);
  Key(Box("txtFromDate"), VK_TAB);
  WaitFor<bool>([] { return Focus() == Box("btnCalculate"); }, 3000);
  Key(Box("btnCalculate"), VK_RETURN);
  MessageSeen missing;
  ReadMessageBox(missing);
  WaitFor<bool>([] { return Focus() == Box("btnCalculate"); }, 3000);
  Sleep(200);
  const std::wstring after_message = DefaultLooking();
  Key(Box("btnCalculate"), VK_TAB);
  WaitFor<bool>([] { return Focus() == Box("btnExit"); }, 3000);
  SetForegroundWindow(about);
  WaitFor<bool>([&] { return GetForegroundWindow() == about; }, 3000);
  SetForegroundWindow(main_window);
  WaitFor<bool>([] { return Focus() == Box("btnExit"); }, 3000);
  Sleep(200);
  const std::wstring after_switch = DefaultLooking();
  Check("after a message and after a switch of windows, the focused button is the default",
        missing.text == L"Too many fields missing!" && after_message == L"btnCalculate " &&
            after_switch == L"btnExit ",
        L"after the message: " + after_message + L"; after the switch: " + after_switch);
  Click(about, "Command1", kAboutWindow);
  WaitFor<bool>([] { return Windows(L"TessavelAbout").empty(); });

  // The blue title reads on the scheme's background: as it is on a light one, lightened in its
  // hue on a dark or high-contrast one (the prefix's colours, set before the program started).
  {
    int width = 0, height = 0;
    SetForegroundWindow(main_window);
    Sleep(300);
    const auto pixels =
        ScreenPixels(GetDlgItem(main_window, ControlId(kMainWindow, "Label1")), width, height);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const tessavel::color_contrast::Rgb behind{GetRValue(window), GetGValue(window),
                                               GetBValue(window)};
    const auto readable = tessavel::color_contrast::ReadableOn({0, 0, 255}, behind, 4.5);
    const COLORREF expected = RGB(readable.red, readable.green, readable.blue);
    int title = 0;
    for (COLORREF pixel : pixels) title += pixel == expected;
    const bool dark = tessavel::color_contrast::RelativeLuminance(behind) < 0.5;
    Check(dark ? "on a dark scheme the title is lightened until it reads"
               : "on a light scheme the title is pure blue",
          title > 0 && (dark == (expected != RGB(0, 0, 255))),
          std::to_wstring(title) + L" pixels of the title's colour");
  }

  // Moved to a monitor of one and a half times the scale (WM_DPICHANGED, with the window rectangle
  // that Windows suggests, in the program's memory): everything is laid out again for it.
  {
    const UINT new_dpi = dpi * 3 / 2;
    RECT outer{}, client{};
    GetWindowRect(main_window, &outer);
    GetClientRect(main_window, &client);
    RECT suggested{
        outer.left, outer.top,
        outer.right + tessavel::win32::Pixels(kMainWindow.client_width, new_dpi) - client.right,
        outer.bottom + tessavel::win32::Pixels(kMainWindow.client_height, new_dpi) - client.bottom};
    void* remote =
        VirtualAllocEx(process.hProcess, nullptr, sizeof(RECT), MEM_COMMIT, PAGE_READWRITE);
    WriteProcessMemory(process.hProcess, remote, &suggested, sizeof(suggested), nullptr);
    SendMessageTimeoutW(main_window, 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(new_dpi, new_dpi),
                        reinterpret_cast<LPARAM>(remote), SMTO_ABORTIFHUNG, 5000, nullptr);
    VirtualFreeEx(process.hProcess, remote, 0, MEM_RELEASE);
    CheckLayout(main_window, kMainWindow, new_dpi);
  }

  // Exit, with About open, ends the process.
  Click(main_window, "btnAbout", kMainWindow);
  WaitFor<bool>([] { return !Windows(L"TessavelAbout").empty(); });
  Click(main_window, "btnExit", kMainWindow);
  const bool ended = WaitForSingleObject(process.hProcess, 10000) == WAIT_OBJECT_0;
  DWORD exit_code = 1;
  GetExitCodeProcess(process.hProcess, &exit_code);
  Check("Exit ends the program", ended && exit_code == 0,
        L"exit code " + std::to_wstring(exit_code));
  if (!ended) TerminateProcess(process.hProcess, 1);

  std::wprintf(L"%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
