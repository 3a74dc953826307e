// What the scenarios share: finding the program's windows, reading and writing its controls,
// keys, clicks and pastes as a user gives them, and waiting, bounded, for what should follow.
#include "driver.h"

// After windows.h, which it needs.
#include <commctrl.h>

#include <cstdio>
#include <cstring>

#include "ui/control_ids.h"
#include "ui/win32/layout_window.h"

namespace wine_driver {

using tessavel::layout::ControlId;
using tessavel::layout::kMainWindow;

// Check alone counts these up in this file; a failed check does not stop the scenario, so one run
// can report several failures.
int passed = 0;
int failed = 0;
// The searches for windows compare each window's owner with this id, so it must be set before any
// of them can find something.
DWORD process_id = 0;
HWND main_window = nullptr;
// The thread whose focus Focus() reads. Left at 0, GetGUIThreadInfo would answer for whichever
// thread is in the foreground.
DWORD ui_thread = 0;
// Must be opened with rights to wait for the process, query and terminate it, and to allocate,
// read and write its memory, which TooltipOf does.
HANDLE process_handle = nullptr;

void Check(const char* what, bool ok, const std::wstring& detail) {
  (ok ? passed : failed)++;
  std::wprintf(L"%ls: %hs%ls%ls\n", ok ? L"PASS" : L"FAIL", what, detail.empty() ? L"" : L" -- ",
               detail.c_str());
  // Flushed line by line, so that the results so far are not lost in a buffer when the output goes
  // to a file and the run hangs or dies.
  std::fflush(stdout);
}

// Sends WM_GETTEXT because GetWindowText does not fetch the text of a control in another process.
// A text is cut at 511 characters, and a window that does not answer within five seconds gives an
// empty one.
std::wstring Text(HWND window) {
  wchar_t buffer[512] = {};
  SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG,
                      5000, nullptr);
  return buffer;
}

std::wstring Widen(const std::string& text) {
  return std::wstring(text.begin(), text.end());  // the dates and numbers here are ASCII
}

// The visible top-level windows of one class that belong to the program. The owner matters:
// "#32770" is the class of every standard dialog, other programs' included.
std::vector<HWND> Windows(const wchar_t* class_name) {
  std::vector<HWND> found;
  // EnumWindows takes a plain function, so the lambda cannot capture; what it needs travels
  // through the LPARAM.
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

HWND Box(const char* name) {
  return GetDlgItem(main_window, ControlId(kMainWindow, name));
}

// Sent, not posted: the text is in place on return, whereas Click and Key return before the
// program has acted.
void Set(const char* name, const wchar_t* text) {
  SendMessageTimeoutW(Box(name), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                      5000, nullptr);
}

void Click(HWND window, const char* name, const tessavel::layout::Window& table) {
  // Posted, because a click can open a message box, and a sent one would not return until that box
  // is closed.
  PostMessageW(GetDlgItem(window, ControlId(table, name)), BM_CLICK, 0, 0);
}

// Posted so that the keys pass through the program's message loop, where Tab, Enter and Escape are
// turned into dialog navigation; a sent key would go straight to the control.
void Key(HWND window, WPARAM key) {
  PostMessageW(window, WM_KEYDOWN, key, 1);
  // The low bits are a repeat count of 1; the two top bits say that the key was down before and is
  // now being released.
  PostMessageW(window, WM_KEYUP, key, 0xC0000001);
}

bool BoxBecomes(const char* name, const std::wstring& expected) {
  return WaitFor<bool>([&] { return Text(Box(name)) == expected; }, 5000);
}

// Reads the message box and presses its OK. Returns true only once the box is gone, so that the
// next call cannot find the old one; when none appears, `seen` is left as it was.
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
        // The static's type is a number in the low bits of the style, not a set of flags, so it is
        // masked out and compared whole.
        if ((GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
          // An icon control counts only if it really holds an icon, and one found earlier is not
          // forgotten.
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

// GetFocus knows only the calling thread's focus, so the program's thread is asked instead. Null
// when no control of that thread has the focus.
HWND Focus() {
  GUITHREADINFO thread{};
  // GetGUIThreadInfo fails unless the structure's size is filled in.
  thread.cbSize = sizeof(thread);
  GetGUIThreadInfo(ui_thread, &thread);
  return thread.hwndFocus;
}

void ClickIn(HWND control) {
  PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  PostMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  // A focus that does not come is not reported here; it shows in the check that follows.
  WaitFor<bool>([&] { return Focus() == control; }, 3000);
}

// Fills the three boxes, presses Enter in `enter_in` and makes two checks: the message itself,
// then that the focus is in the box `named` with all of its text selected.
void CheckMessage(const char* what, const wchar_t* from, const wchar_t* to, const wchar_t* span,
                  const wchar_t* text, const wchar_t* title, bool icon, const char* enter_in,
                  const char* named) {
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
  const bool there = WaitFor<bool>([&] { return Focus() == Box(named); }, 3000);
  // Start 1 and end 0 cannot pass for a full selection, so a send that fails is not mistaken for
  // one. With "30" in the box the answer must be 0 and 2; in an empty box 0 and 0 will do.
  DWORD selection_start = 1, selection_end = 0;
  SendMessageTimeoutW(Box(named), EM_GETSEL, reinterpret_cast<WPARAM>(&selection_start),
                      reinterpret_cast<LPARAM>(&selection_end), SMTO_ABORTIFHUNG, 5000, nullptr);
  const bool selected = selection_start == 0 && selection_end == Text(Box(named)).size();
  // The class names of the focused control and the front window serve only the detail, to tell a
  // focus that went astray from a window that lost the front.
  wchar_t focused[64] = L"(none)";
  if (HWND now = Focus()) GetClassNameW(now, focused, 64);
  wchar_t active[64] = L"(none)";
  if (HWND window = GetForegroundWindow()) GetClassNameW(window, active, 64);
  Check("after the message, the focus is in the box that it names, its text selected",
        there && selected,
        L"Enter in " + Widen(enter_in) + L", named " + Widen(named) + L"; now in a " + focused +
            L" control, " + active + L" in front, selection " + std::to_wstring(selection_start) +
            L"-" + std::to_wstring(selection_end));
}

bool TextFitsItsLabel(HWND label) {
  RECT client{};
  GetClientRect(label, &client);
  const std::wstring text = Text(label);
  HDC dc = GetDC(label);
  // A fresh device context has the system font, so the label's own has to be selected or the
  // measure would be of other letters.
  HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0)));
  RECT needed{0, 0, client.right, 0};
  // Only measures. The height grows with the lines; the width grows only when a single word is
  // wider than the label, which is why both are compared. DT_NOPREFIX counts an ampersand as a
  // character.
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed,
            DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, previous);
  ReleaseDC(label, dc);
  return needed.bottom <= client.bottom && needed.right <= client.right;
}

namespace {

// The program's tooltips window (hidden until a tip shows); none before it is made.
HWND TooltipsWindow() {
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
  return tooltips;
}

}  // namespace

// The width at which tips break into lines, or 0 when there is no tooltips window or no width was
// set.
int TooltipLineWidth() {
  HWND tooltips = TooltipsWindow();
  if (!tooltips) return 0;
  DWORD_PTR width = 0;
  SendMessageTimeoutW(tooltips, TTM_GETMAXTIPWIDTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &width);
  // -1, the default, is no width at all.
  return static_cast<int>(static_cast<LONG_PTR>(width) < 0 ? 0 : width);
}

// Windows does not carry the structure behind TTM_GETTEXTW over to another process, so the
// structure and its text buffer are placed in the program's own memory and the answer is read
// back. Failures come back as texts in parentheses, which show in a check's detail.
std::wstring TooltipOf(HWND box) {
  HANDLE process = process_handle;
  HWND tooltips = TooltipsWindow();
  if (!tooltips) return L"(no tooltips)";
  constexpr SIZE_T kChars = 1024;
  // One block: the TOOLINFOW first, then room for 1024 characters of two bytes. The program reads
  // the structure as its own, so it and this driver must be built for the same pointer size.
  auto* remote = static_cast<char*>(
      VirtualAllocEx(process, nullptr, sizeof(TOOLINFOW) + 2 * kChars, MEM_COMMIT, PAGE_READWRITE));
  if (!remote) return L"(no memory)";
  TOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  // The tool is looked up by this pair, the main window and the box's handle as its id.
  tool.hwnd = main_window;
  tool.uId = reinterpret_cast<UINT_PTR>(box);
  // An address in the program's memory, not to be followed here.
  tool.lpszText = reinterpret_cast<wchar_t*>(remote + sizeof(TOOLINFOW));
  WriteProcessMemory(process, remote, &tool, sizeof(tool), nullptr);
  wchar_t zeros[kChars] = {};
  WriteProcessMemory(process, remote + sizeof(TOOLINFOW), zeros, sizeof(zeros), nullptr);
  SendMessageTimeoutW(tooltips, TTM_GETTEXTW, kChars, reinterpret_cast<LPARAM>(remote),
                      SMTO_ABORTIFHUNG, 5000, nullptr);
  wchar_t text[kChars] = {};
  // Reads one character less than the buffer holds, so the last stays zero and the text is ended
  // whatever was copied.
  ReadProcessMemory(process, remote + sizeof(TOOLINFOW), text, sizeof(text) - sizeof(wchar_t),
                    nullptr);
  VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  return text;
}

// Creates an empty "<path>.ready" file as a signal and holds the scenario still until someone
// deletes it, for at most ten seconds. Without the environment variable it does nothing.
void Screenshot() {
  wchar_t path[MAX_PATH] = {};
  if (!GetEnvironmentVariableW(L"TESSAVEL_SCREENSHOT", path, MAX_PATH)) return;
  const std::wstring ready = std::wstring(path) + L".ready";
  HANDLE file = CreateFileW(ready.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  // Closed before the wait: the file was opened without sharing, so nobody could delete it while
  // the handle is open.
  CloseHandle(file);
  WaitFor<bool>([&] { return GetFileAttributesW(ready.c_str()) == INVALID_FILE_ATTRIBUTES; },
                10000);
}

RECT ClientRect(HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  // A RECT is laid out as two points, so both corners are mapped in one call from the screen to
  // the parent's client area.
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// Position, then size: the corners 10,20 and 110,45 read "10,20 100x25".
std::wstring Describe(const RECT& rect) {
  return std::to_wstring(rect.left) + L"," + std::to_wstring(rect.top) + L" " +
         std::to_wstring(rect.right - rect.left) + L"x" + std::to_wstring(rect.bottom - rect.top);
}

// Compares each control's place and the client size with the table at this dpi, and measures each
// label's caption. Everything wrong is gathered first, so one failure names all the controls
// concerned.
void CheckLayout(HWND window, const tessavel::layout::Window& table, UINT dpi) {
  using tessavel::win32::Pixels;
  std::wstring misplaced;
  std::wstring cut;
  HDC screen = GetDC(nullptr);
  for (const auto& control : table.controls) {
    HWND handle = GetDlgItem(window, ControlId(table, control.name));
    const RECT got = ClientRect(handle);
    // Both edges are scaled and the size is their difference. Scaling the width by itself could
    // round to a pixel more or less.
    RECT want{Pixels(control.left, dpi), Pixels(control.top, dpi),
              Pixels(control.left + control.width, dpi), Pixels(control.top + control.height, dpi)};
    const bool same_size = got.right - got.left == want.right - want.left &&
                           got.bottom - got.top == want.bottom - want.top;
    if (got.left != want.left || got.top != want.top || !same_size)
      misplaced += Widen(std::string(control.name)) + L" at " + Describe(got) + L" not " +
                   Describe(want) + L"; ";
    if (control.kind != tessavel::layout::ControlKind::Label) continue;
    // The measuring font is made from the table, not asked of the control.
    const LOGFONTW logfont = tessavel::win32::LogFontFor(control.font, dpi);
    HFONT font = CreateFontIndirectW(&logfont);
    HGDIOBJ previous = SelectObject(screen, font);
    const std::wstring caption = Text(handle);
    SIZE size{};
    GetTextExtentPoint32W(screen, caption.c_str(), static_cast<int>(caption.size()), &size);
    // A label of several lines breaks them between words: all of them must fit its height.
    RECT lines{0, 0, got.right - got.left, 0};
    if (control.further.wraps)
      DrawTextW(screen, caption.c_str(), static_cast<int>(caption.size()), &lines,
                DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    // The font must be out of the device context before it can be deleted.
    SelectObject(screen, previous);
    DeleteObject(font);
    const bool whole = control.further.wraps ? lines.bottom <= got.bottom - got.top &&
                                                   lines.right <= got.right - got.left
                                             : size.cx <= got.right - got.left;
    if (!whole)
      cut += L"\"" + caption + L"\" needs " +
             std::to_wstring(control.further.wraps ? lines.bottom : size.cx) + L" in " +
             Describe(got) + L"; ";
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

// The characters are posted without key presses, so the text is not yet in the control on return.
void Type(HWND control, const std::wstring& text) {
  for (wchar_t c : text) PostMessageW(control, WM_CHAR, c, 1);
}

// Returns whether the text got onto the clipboard, not whether the control took it; the control's
// text shows that.
bool Paste(HWND control, const std::wstring& text) {
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
  // The clipboard takes only movable memory. Once SetClipboardData succeeds the system owns it, so
  // it is not freed here.
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  std::memcpy(GlobalLock(memory), text.c_str(), bytes);
  GlobalUnlock(memory);
  const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  // Has to come before WM_PASTE: the control opens the clipboard itself, and cannot while it is
  // held open here.
  CloseClipboard();
  SendMessageTimeoutW(control, WM_PASTE, 0, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
  return set;
}

// Row by row from the top, so the pixel at x, y is at y * width + x. Being a copy of the screen,
// it holds whatever lies over the window too.
std::vector<COLORREF> ScreenPixels(HWND window, int& width, int& height) {
  RECT rect{};
  GetWindowRect(window, &rect);
  width = rect.right - rect.left;
  height = rect.bottom - rect.top;
  std::vector<COLORREF> pixels;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  // Made to match the screen, because a new memory context holds a monochrome bitmap and one made
  // to match it would lose the colours.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  // Copied in one go, so that the pixels are of one moment and are then read from memory.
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
  // The type is a number in the low bits. BS_DEFPUSHBUTTON is 1, so testing that bit alone would
  // also match types such as 3, an automatic check box.
  return (GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

std::wstring DefaultLooking() {
  std::wstring names;
  for (const char* name : {"btnCalculate", "btnExit", "btnAbout"})
    if (LooksDefault(Box(name))) names += Widen(name) + L" ";
  return names.empty() ? L"(none)" : names;
}

void AfterPosted(HWND control) {
  // Posted messages of a thread are handled in the order they came: a change posted after them
  // is seen once they are all handled. A push button's pushed state and an edit box's modified
  // flag are changes that nothing else reads.
  wchar_t kind[32] = {};
  GetClassNameW(control, kind, 32);
  const bool button = lstrcmpiW(kind, L"Button") == 0;
  // Cleared first, or a state left from before would end the wait at once.
  SendMessageTimeoutW(control, button ? BM_SETSTATE : EM_SETMODIFY, FALSE, 0, SMTO_ABORTIFHUNG,
                      5000, nullptr);
  PostMessageW(control, button ? BM_SETSTATE : EM_SETMODIFY, TRUE, 0);
  WaitFor<bool>(
      [&] {
        DWORD_PTR state = 0;
        SendMessageTimeoutW(control, button ? BM_GETSTATE : EM_GETMODIFY, 0, 0, SMTO_ABORTIFHUNG,
                            5000, &state);
        // BM_GETSTATE reports the focus and the check state as well, so only the pushed bit is
        // looked at.
        return button ? (state & BST_PUSHED) != 0 : state != 0;
      },
      5000);
  // Lets the button up again so that it does not stay drawn as pressed; an edit box keeps its
  // modified flag.
  if (button) SendMessageTimeoutW(control, BM_SETSTATE, FALSE, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
}

// Returns what was seen last, expected or not, so the caller can both compare it and print it when
// it differs.
std::wstring TooltipBecomes(HWND box, const std::wstring& expected) {
  std::wstring seen;
  WaitFor<bool>(
      [&] {
        seen = TooltipOf(box);
        return seen == expected;
      },
      3000);
  return seen;
}

std::wstring DefaultLookingBecomes(const std::wstring& expected) {
  std::wstring seen;
  WaitFor<bool>(
      [&] {
        seen = DefaultLooking();
        return seen == expected;
      },
      3000);
  return seen;
}

HWND AboutWindow() {
  return WaitFor<HWND>([] {
    const auto found = Windows(L"TessavelAbout");
    return found.empty() ? HWND{} : found.front();
  });
}

}  // namespace wine_driver
