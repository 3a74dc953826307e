// The scenarios that the Wine driver runs on Tessavel.exe, in this order: each leaves the program
// as the next expects it (the main window in front, About closed unless it says otherwise).
#pragma once

#include <windows.h>

#include <string>

namespace wine_driver {

// The main window (main_window_scenarios.cpp).
void OpensWithTodayAndTheFocusInFromDate(UINT dpi);
void TakesTheThreeRoads();
void SkipsTheHolidaysOfTheRegion();
void KeepsLongDatesWhole();
void RunsCalculateOnEnterAndIgnoresEscape();
void ShowsTheFourMessages();
void ShowsAWideResultWholeInASmallerFont(UINT dpi);
void TellsEachBoxInWords();
void ReadsASpanInCalendarTermsAndShowsTheAnswer();
void TabsInTheUsersOrder();
// Under regional settings whose short date is `pattern` ("dd/MM/yyyy", "dd.MM.yyyy",
// "yyyy/MM/dd"): today, a date typed and Calculate's answer in that order.
void WritesDatesInTheUsersOrder(const std::wstring& pattern);

// About, the focus and the default button (about_scenarios.cpp). The first leaves About open
// and gives it to the next three.
HWND OpensOneCentredAboutWithTheSign(UINT dpi);
void DrawsTheFaceFillingItsBox(HWND about, UINT dpi);
void BringsAboutBackFromMinimised(HWND about);
void GivesTheFocusBackOnSwitchingWindows(HWND about);
void MakesTheFocusedButtonTheDefault();

// The look at the scheme's colours and a new dpi (main_window_scenarios.cpp), then Exit.
void ReadsTheTitleOnTheScheme();
void LaysOutAgainForANewDpi(UINT dpi);
void EndsTheProgramOnExit();

}  // namespace wine_driver
