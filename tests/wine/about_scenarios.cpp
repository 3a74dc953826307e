// The About window, the focus and the default button between the windows, and Exit.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "core/version.h"
#include "driver.h"
#include "scenarios.h"
#include "ui/color_contrast.h"
#include "ui/control_ids.h"
#include "ui/win32/layout_window.h"

namespace wine_driver {

using tessavel::layout::ControlId;
using tessavel::layout::kAboutWindow;
using tessavel::layout::kMainWindow;

// Clicks About a second time while its window is already up, so a second window would show in the
// count. The window handed back is left open, for the checks that take `about` as their argument.
HWND OpensOneCentredAboutWithTheSign(UINT dpi) {
  Click(main_window, "btnAbout", kMainWindow);
  HWND about = AboutWindow();
  Click(main_window, "btnAbout", kMainWindow);
  // The click is only posted, so the count has to wait until the program has handled it. Read
  // sooner, it could be 1 simply because the second click had not been dealt with.
  AfterPosted(Box("btnAbout"));
  Check("About twice gives one window", about && Windows(L"TessavelAbout").size() == 1);
  RECT frame{};
  GetWindowRect(about, &frame);
  const int screen_width = GetSystemMetrics(SM_CXSCREEN);
  const int screen_height = GetSystemMetrics(SM_CYSCREEN);
  // The gaps may differ by a pixel because an odd remainder cannot be halved: a window 301 wide on
  // a screen 1024 wide leaves 723, which is 361 and 362.
  const int left_gap = frame.left, right_gap = screen_width - frame.right;
  const int top_gap = frame.top, bottom_gap = screen_height - frame.bottom;
  Check("About is centred on the screen",
        std::abs(left_gap - right_gap) <= 1 && std::abs(top_gap - bottom_gap) <= 1,
        L"gaps " + std::to_wstring(left_gap) + L"/" + std::to_wstring(right_gap) + L", " +
            std::to_wstring(top_gap) + L"/" + std::to_wstring(bottom_gap));
  const std::wstring credit =
      Text(GetDlgItem(about, ControlId(kAboutWindow, tessavel::layout::CreditLineControl().name)));
  Check("the credit line carries the sign once",
        credit == L"A free program\u00A9from " +
                      std::wstring(tessavel::kPublisher.begin(), tessavel::kPublisher.end()),
        credit);
  CheckLayout(about, kAboutWindow, dpi);
  // Has to come while About is still open, since whoever takes the picture needs the window on the
  // screen.
  Screenshot();
  return about;
}

// Judges the picture by what is on the screen, not by what the program meant to draw, so anything
// lying over it counts as stray pixels too.
void DrawsTheFaceFillingItsBox(HWND about, UINT dpi) {
  {
    HWND picture = GetDlgItem(about, ControlId(kAboutWindow, "IconPic"));
    SetForegroundWindow(about);
    SetFocus(nullptr);
    // Drawn once the window is in front: the face's yellow is on the screen.
    int width = 0, height = 0;
    std::vector<COLORREF> pixels;
    // The result of the wait is not needed: if no yellow came, `left` stays at width and `right`
    // at -1, and the check below fails with those numbers in its detail.
    WaitFor<bool>(
        [&] {
          pixels = ScreenPixels(picture, width, height);
          return std::count(pixels.begin(), pixels.end(), RGB(255, 255, 0)) > 0;
        },
        3000);
    const COLORREF background = GetSysColor(COLOR_WINDOW);
    // The only colours allowed are the background and the three of the drawing. A smoothed or
    // stretched picture would have blended colours at its edges, and each such pixel is a stray.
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
    // `end` is one past the last yellow pixel, hence right + 1 and bottom + 1 below. In a box 64
    // wide, start is 2 and end 60, so the yellow runs from column 2 to column 59.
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
}

// Clicking About when its window exists but is minimised must restore that window and bring it to
// the front.
void BringsAboutBackFromMinimised(HWND about) {
  ShowWindow(about, SW_MINIMIZE);
  WaitFor<bool>([&] { return IsIconic(about) != FALSE; }, 3000);
  // Kept before the click, which undoes the state. If the window never was minimised the check
  // fails and says so, since finding it open would prove nothing.
  const bool minimised = IsIconic(about);
  Click(main_window, "btnAbout", kMainWindow);
  Check("About comes back from minimised, in front",
        minimised &&
            WaitFor<bool>([&] { return !IsIconic(about) && GetForegroundWindow() == about; }, 3000),
        minimised ? L"" : L"it could not be minimised");
}

// Needs About open and leaves it closed. `about` is reassigned on the way, because each closing
// destroys the window and the next click makes one with a new handle; the handle that the caller
// passed is of no use afterwards.
void GivesTheFocusBackOnSwitchingWindows(HWND about) {
  SetForegroundWindow(main_window);
  WaitFor<bool>([] { return GetForegroundWindow() == main_window; }, 3000);
  // Puts the focus in a box other than the button clicked last, so that its return there can be
  // told from a focus that merely fell on some default control.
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
  // Escape is posted only once the main window has left the front, so the switch does not overlap
  // with the closing.
  WaitFor<bool>([] { return GetForegroundWindow() != main_window; }, 3000);
  Key(GetDlgItem(about, ControlId(kAboutWindow, "Command1")), VK_ESCAPE);
  AfterPosted(GetDlgItem(about, ControlId(kAboutWindow, "Command1")));
  Check("Escape closes About", WaitFor<bool>([] { return Windows(L"TessavelAbout").empty(); }));
  Click(main_window, "btnAbout", kMainWindow);
  about = AboutWindow();
  Click(about, "Command1", kAboutWindow);
  Check("OK closes About", WaitFor<bool>([] { return Windows(L"TessavelAbout").empty(); }));
  Click(main_window, "btnAbout", kMainWindow);
  about = AboutWindow();
  Key(GetDlgItem(about, ControlId(kAboutWindow, "Command1")), VK_RETURN);
  Check("Enter closes About", WaitFor<bool>([] { return Windows(L"TessavelAbout").empty(); }));
}

// Does not itself put the focus on btnAbout at the start, so what runs before must leave it there.
// The button that looks default and the one that Enter runs are checked together, as one can be
// right without the other.
void MakesTheFocusedButtonTheDefault() {
  WaitFor<bool>([] { return Focus() == Box("btnAbout"); }, 3000);
  // DefaultLooking puts a space after each name, so equality with one name and its space means
  // that this button alone looks default; "btnCalculate btnAbout " would fail.
  const std::wstring after_about = DefaultLookingBecomes(L"btnAbout ");
  Key(Box("btnAbout"), VK_RETURN);
  HWND about = AboutWindow();
  Check("after About, Enter on the focused About opens About again",
        about != nullptr && after_about == L"btnAbout ", L"looks default: " + after_about);
  Click(about, "Command1", kAboutWindow);
  WaitFor<bool>([] { return Windows(L"TessavelAbout").empty(); });
  // Tab to Exit, then a click in From Date: Calculate is the default again, and looks it.
  ClickIn(Box("txtSpan"));
  // Two Tabs, over Calculate to Exit. Both are posted to the Span box although the first one moves
  // the focus off it.
  Key(Box("txtSpan"), VK_TAB);
  Key(Box("txtSpan"), VK_TAB);
  WaitFor<bool>([] { return Focus() == Box("btnExit"); }, 3000);
  const std::wstring on_exit = DefaultLookingBecomes(L"btnExit ");
  ClickIn(Box("txtFromDate"));
  const std::wstring in_box = DefaultLookingBecomes(L"btnCalculate ");
  // One box is left empty for Calculate to fill: 1 December 1997 and 30 days give 12/31/1997. If
  // Enter ran Exit instead, To Date would never get that text.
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
  // This About window stays open behind the main window, for the switch there and back further
  // down.
  about = AboutWindow();
  SetForegroundWindow(main_window);
  WaitFor<bool>([] { return GetForegroundWindow() == main_window; }, 3000);
  ClickIn(Box("txtFromDate"));
  // Span still holds 30 from the step above, so emptying these two leaves two boxes of three
  // without a value, which brings up the message.
  Set("txtFromDate", L"");
  Set("txtToDate", L"");
  Key(Box("txtFromDate"), VK_TAB);
  Key(Box("txtFromDate"), VK_TAB);
  Key(Box("txtFromDate"), VK_TAB);
  WaitFor<bool>([] { return Focus() == Box("btnCalculate"); }, 3000);
  Key(Box("btnCalculate"), VK_RETURN);
  MessageSeen missing;
  // Also presses OK. If no message came, `missing` keeps its empty text and the check below fails.
  ReadMessageBox(missing);
  // The message leaves the focus in the first empty box, and Calculate the default again.
  WaitFor<bool>([] { return Focus() == Box("txtFromDate"); }, 3000);
  const std::wstring after_message = DefaultLookingBecomes(L"btnCalculate ");
  // Tab on to Exit: To Date, Span, Calculate, Exit.
  const char* const stops[] = {"txtFromDate", "txtToDate", "txtSpan", "btnCalculate", "btnExit"};
  // Four Tabs for five stops. Each waits for the focus to arrive, because the next key is posted
  // to the control that should have it by then.
  for (std::size_t i = 0; i + 1 < std::size(stops); ++i) {
    Key(Box(stops[i]), VK_TAB);
    WaitFor<bool>([&] { return Focus() == Box(stops[i + 1]); }, 3000);
  }
  SetForegroundWindow(about);
  WaitFor<bool>([&] { return GetForegroundWindow() == about; }, 3000);
  SetForegroundWindow(main_window);
  WaitFor<bool>([] { return Focus() == Box("btnExit"); }, 3000);
  const std::wstring after_switch = DefaultLookingBecomes(L"btnExit ");
  Check("after a message and after a switch of windows, the focused button is the default",
        missing.text == L"Too many fields missing!" && after_message == L"btnCalculate " &&
            after_switch == L"btnExit ",
        L"after the message: " + after_message + L"; after the switch: " + after_switch);
  Click(about, "Command1", kAboutWindow);
  WaitFor<bool>([] { return Windows(L"TessavelAbout").empty(); });
}

// Has to be the last scenario, as the program is gone after it. About is opened first so that Exit
// is tried with a second window up.
void EndsTheProgramOnExit() {
  Click(main_window, "btnAbout", kMainWindow);
  WaitFor<bool>([] { return !Windows(L"TessavelAbout").empty(); });
  Click(main_window, "btnExit", kMainWindow);
  const bool ended = WaitForSingleObject(process_handle, 10000) == WAIT_OBJECT_0;
  // Starts at 1 so that a failed query is not taken for success. A program still running gives 259
  // (STILL_ACTIVE), which the detail then shows.
  DWORD exit_code = 1;
  GetExitCodeProcess(process_handle, &exit_code);
  Check("Exit ends the program", ended && exit_code == 0,
        L"exit code " + std::to_wstring(exit_code));
  // Keeps a program that ignored Exit from outliving the test.
  if (!ended) TerminateProcess(process_handle, 1);
}

}  // namespace wine_driver
