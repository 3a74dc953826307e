// Tests the real Tessavel.exe under Wine, as a user would: starts it and runs the scenarios on it.
// Usage: wine_driver.exe PATH\Tessavel.exe [--opens | --order PATTERN]    Prints one line a check
// and a closing count. With --opens it only checks that the program opens its main window, and
// ends it by Exit; with --order, that it reads and writes dates in the order of the short date
// PATTERN that the user's regional settings hold.
#include <cstdio>
#include <string>

#include "driver.h"
#include "scenarios.h"

using namespace wine_driver;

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
  process_handle = process.hProcess;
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

  if (argc > 2 && std::wstring(argv[2]) == L"--opens") {
    EndsTheProgramOnExit();
    std::wprintf(L"%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
  }
  if (argc > 3 && std::wstring(argv[2]) == L"--order") {
    WritesDatesInTheUsersOrder(argv[3]);
    EndsTheProgramOnExit();
    std::wprintf(L"%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
  }
  OpensWithTodayAndTheFocusInFromDate(dpi);
  TakesTheThreeRoads();
  SkipsTheHolidaysOfTheRegion();
  KeepsLongDatesWhole();
  RunsCalculateOnEnterAndIgnoresEscape();
  ShowsTheFourMessages();
  ShowsAWideResultWholeInASmallerFont(dpi);
  TellsEachBoxInWords();
  ReadsASpanInCalendarTermsAndShowsTheAnswer();
  TabsInTheUsersOrder();
  const HWND about = OpensOneCentredAboutWithTheSign(dpi);
  DrawsTheFaceFillingItsBox(about, dpi);
  BringsAboutBackFromMinimised(about);
  GivesTheFocusBackOnSwitchingWindows(about);
  MakesTheFocusedButtonTheDefault();
  ReadsTheTitleOnTheScheme();
  LaysOutAgainForANewDpi(dpi);
  EndsTheProgramOnExit();

  std::wprintf(L"%d passed, %d failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
