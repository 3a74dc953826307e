// Drives the real Tessavel.exe from outside, as a user would, under Wine: starts it, reads and
// writes its boxes, presses its buttons with posted messages (never sent into a modal loop),
// reads its message boxes and About window, and ends it with Exit. Every wait is bounded.
// Usage: wine_driver.exe PATH\Tessavel.exe     Prints one line a check and a closing count.
#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "services/calendar_text.h"
#include "ui/control_ids.h"
#include "ui/layout.h"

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

void CheckMessage(const char* what, const wchar_t* from, const wchar_t* to, const wchar_t* span,
                  const wchar_t* text, const wchar_t* title, bool icon) {
  Set("txtFromDate", from);
  Set("txtToDate", to);
  Set("txtSpan", span);
  Click(main_window, "btnCalculate", kMainWindow);
  MessageSeen seen;
  const bool shown = ReadMessageBox(seen);
  Check(what, shown && seen.text == text && seen.title == title && seen.icon == icon,
        L"\"" + seen.text + L"\" titled \"" + seen.title + L"\"" +
            (seen.icon ? L" with" : L" without") + L" an icon");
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
               L"You blew it!", true);
  CheckMessage("a bad From Date", L"bad", L"", L"30", L"The From Date is in error", L"You blew it!",
               true);
  CheckMessage("a bad To Date", L"", L"bad", L"30", L"The To Date is in error", L"You blew it!",
               true);
  CheckMessage("a bad span", L"12/01/1997", L"", L"x", L"The span that you entered is invalid",
               L"Tessavel", false);
  Set("txtFromDate", L"12/01/1997");
  Set("txtSpan", L"30");

  // Tab order: from From Date through the buttons and back.
  GUITHREADINFO thread{};
  thread.cbSize = sizeof(thread);
  const DWORD ui_thread = GetWindowThreadProcessId(main_window, nullptr);
  auto focus = [&] {
    GetGUIThreadInfo(ui_thread, &thread);
    return thread.hwndFocus;
  };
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
