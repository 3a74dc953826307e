// The main window: how it opens, its roads, keys, messages, fitted results and words.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "core/version.h"
#include "driver.h"
#include "scenarios.h"
#include "services/catalogue.h"
#include "services/date_reading.h"
#include "services/date_value.h"
#include "services/local_time.h"
#include "ui/color_contrast.h"
#include "ui/control_ids.h"
#include "ui/layout_queries.h"
#include "ui/win32/layout_window.h"

namespace wine_driver {

using tessavel::layout::ControlId;
using tessavel::layout::kAboutWindow;
using tessavel::layout::kMainWindow;

// Judges the boxes as the program itself filled them, so it has to run before a scenario writes to
// a box. It also leaves the window shrunk to the smallest size that the program allows.
void OpensWithTodayAndTheFocusInFromDate(UINT dpi) {
  // The result of the wait is dropped on purpose: the Check below asks again, so a timeout ends as
  // a FAIL with the selection in its detail.
  WaitFor<bool>([] { return Focus() == Box("txtFromDate"); }, 5000);
  // Starts as an impossible selection, 1 to 0. If the message times out and writes nothing, the
  // test for a start of 0 fails instead of passing on leftovers.
  DWORD selection_start = 1, selection_end = 0;
  SendMessageTimeoutW(Box("txtFromDate"), EM_GETSEL, reinterpret_cast<WPARAM>(&selection_start),
                      reinterpret_cast<LPARAM>(&selection_end), SMTO_ABORTIFHUNG, 5000, nullptr);
  // The end of 10 is the length of a date such as 12/01/1997, so the whole date has to be
  // selected.
  Check("From Date has the focus, its text selected",
        Focus() == Box("txtFromDate") && selection_start == 0 && selection_end == 10,
        L"selection " + std::to_wstring(selection_start) + L"-" + std::to_wstring(selection_end));
  CheckLayout(main_window, kMainWindow, dpi);

  // Wholly on the screen's work area; where the table's place allows that, at the table's place.
  {
    RECT outer{}, work{};
    GetWindowRect(main_window, &outer);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // The table places the client area, while the work area has to hold the whole frame, so both
    // the outer rectangle and the client's origin are needed.
    POINT client{0, 0};
    ClientToScreen(main_window, &client);
    const int table_left = tessavel::win32::Pixels(kMainWindow.left, dpi);
    const int table_top = tessavel::win32::Pixels(kMainWindow.top, dpi);
    const bool on_screen = outer.left >= work.left && outer.top >= work.top &&
                           outer.right <= work.right && outer.bottom <= work.bottom;
    // Works out where the frame's far edges would fall with the client area at the table's place.
    // With outer.bottom 530, client.y 130 and table_top 100, the bottom edge would be at 530 - 130
    // + 100 = 500. If that passes the work area, being on the screen is enough.
    const bool table_place_fits = outer.bottom - client.y + table_top <= work.bottom &&
                                  outer.right - client.x + table_left <= work.right;
    Check("the main window opens wholly on the screen",
          on_screen && (!table_place_fits || (client.x == table_left && client.y == table_top)),
          Describe(outer) + L" on " + Describe(work));
  }
  // It shrinks no further than its controls.
  SetWindowPos(main_window, nullptr, 0, 0, 112, 13, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  {
    // SetWindowPos without SWP_ASYNCWINDOWPOS returns after the other process has handled the
    // resize, so the size can be read at once, without a wait.
    RECT client{};
    GetClientRect(main_window, &client);
    Check("the main window keeps at least the table's client area",
          client.right >= tessavel::win32::Pixels(kMainWindow.client_width, dpi) &&
              client.bottom >= tessavel::win32::Pixels(kMainWindow.client_height, dpi),
          L"client " + Describe(client));
  }

  // Start: title, today's date twice and 0.
  Check("its title",
        Text(main_window) ==
            std::wstring(tessavel::kMainWindowCaption.begin(), tessavel::kMainWindowCaption.end()),
        Text(main_window));
  // The expected date comes from the services' own clock and formatter, with the default form, so
  // this holds where the program writes dates month first, as in 12/01/1997.
  const std::wstring today =
      Widen(tessavel::FormatDateValue(tessavel::WholeDays(tessavel::PresentMoment()), {}));
  Check("From Date shows today", Text(Box("txtFromDate")) == today, Text(Box("txtFromDate")));
  Check("To Date shows today", Text(Box("txtToDate")) == today, Text(Box("txtToDate")));
  Check("Span shows 0", Text(Box("txtSpan")) == L"0", Text(Box("txtSpan")));
}

// `pattern` is the short date pattern that the program runs under and has to be one of the rows
// below. The scenario ends with a screenshot of the last answer.
void WritesDatesInTheUsersOrder(const std::wstring& pattern) {
  // Each pattern's users: a date typed their way (3 April 2026) and the date 30 days on.
  const struct {
    const wchar_t* pattern;
    tessavel::DateForm form;
    const wchar_t* typed;
    const wchar_t* thirty_days_on;
  } cases[] = {
      {L"dd/MM/yyyy", {tessavel::DateOrder::DayFirst, '/'}, L"03/04/2026", L"03/05/2026"},
      {L"dd.MM.yyyy", {tessavel::DateOrder::DayFirst, '.'}, L"3.4.26", L"03.05.2026"},
      {L"yyyy/MM/dd", {tessavel::DateOrder::YearFirst, '/'}, L"2026/4/3", L"2026/05/03"},
  };
  // Yields the end of the array for an unknown pattern. The Check then records a failure, and the
  // return keeps `c->form` from being read past the last row.
  const auto* c = std::find_if(std::begin(cases), std::end(cases),
                               [&](const auto& each) { return pattern == each.pattern; });
  Check("the short date is one that the driver knows", c != std::end(cases), pattern);
  if (c == std::end(cases)) return;
  const std::wstring today =
      Widen(tessavel::FormatDateValue(tessavel::WholeDays(tessavel::PresentMoment()), c->form));
  Check("today is written in the user's order", BoxBecomes("txtFromDate", today),
        Text(Box("txtFromDate")) + L" for " + today);
  // The dd.MM.yyyy row types 3.4.26, so unpadded days and months and a two-digit year are covered
  // too. April has 30 days, so 30 days after 3 April is 3 May in all three rows.
  Set("txtFromDate", c->typed);
  Set("txtToDate", L"");
  Set("txtSpan", L"30");
  Click(main_window, "btnCalculate", kMainWindow);
  Check("a date typed in the user's order is read so, and the answer written so",
        BoxBecomes("txtToDate", c->thirty_days_on), Text(Box("txtToDate")));
  // ISO 8601 in every order.
  Set("txtFromDate", L"2026-12-25");
  Set("txtToDate", L"");
  // A Span of 0 makes the To Date the same day as the From Date, so the To Date box shows how the
  // ISO date was read, in the user's own form.
  Set("txtSpan", L"0");
  Click(main_window, "btnCalculate", kMainWindow);
  Check("an ISO date reads in every order",
        BoxBecomes("txtToDate",
                   Widen(tessavel::FormatDateValue(tessavel::BuildDate(2026, 12, 25), c->form))),
        Text(Box("txtToDate")));
  Screenshot();
}

// Calculate fills whichever of the three boxes is empty. Each road empties one box and builds on
// the values that the road before left, so their order matters: 12/01/1997 plus 30 days gives
// 12/31/1997, which with 30 gives back 12/01/1997, and the two dates give back 30.
void TakesTheThreeRoads() {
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
}

void SkipsTheHolidaysOfTheRegion() {
  HWND answer =
      GetDlgItem(main_window, ControlId(kMainWindow, tessavel::layout::AnswerLineControl().name));
  // Business days skip the holidays of the user's region (the US, in Wine's default locale) or
  // of the region that the Span names, and the answer line names them.
  const struct {
    // December 24, 2026 is a Thursday. In the US the 25th is skipped and the weekend passed over,
    // so two business days are the 28th and 29th. England also skips the 28th, which gives the
    // 30th. Plain weekdays skip no holiday: the 25th and 28th. "3 counting both" adds the starting
    // day.
    const wchar_t* span;
    const wchar_t* to;
    const wchar_t* skipping;
  } cases[] = {
      {L"2 business days", L"12/29/2026",
       L"2 business days in the US, 3 counting both, skipping Christmas Day (Friday, December 25, "
       L"2026)"},
      {L"2 business days in England", L"12/30/2026",
       L"2 business days in England and Wales, 3 counting both, skipping Christmas Day (Friday, "
       L"December 25, 2026) and Boxing Day (observed Monday, December 28, 2026)"},
      {L"2 weekdays", L"12/28/2026", L"2 weekdays, 3 counting both"},
  };
  for (const auto& c : cases) {
    Set("txtFromDate", L"12/24/2026");
    Set("txtToDate", L"");
    Set("txtSpan", c.span);
    Click(main_window, "btnCalculate", kMainWindow);
    const bool laid = BoxBecomes("txtToDate", c.to);
    // Looks for the phrase inside the answer rather than comparing the whole, since the answer
    // line also tells the dates around it.
    const bool told =
        WaitFor<bool>([&] { return Text(answer).find(c.skipping) != std::wstring::npos; }, 3000);
    Check("business days skip the region's holidays, named on the answer line, whole",
          laid && told && TextFitsItsLabel(answer),
          std::wstring(c.span) + L": " + Text(Box("txtToDate")) + L" / " + Text(answer));
  }
  // Among the longest words: two long dates, three holidays named and more counted.
  Set("txtFromDate", L"09/30/2026");
  Set("txtToDate", L"12/30/2026");
  Set("txtSpan", L"");
  // Calculate is not pressed: the answer line follows the boxes by itself. Between these dates the
  // US has Columbus Day, Veterans Day, Thanksgiving on November 26 and Christmas Day, so the third
  // is the last one named and Christmas is the "1 more".
  const bool longest = WaitFor<bool>(
      [&] {
        return Text(answer).find(L"(Thursday, November 26, 2026) and 1 more)") !=
               std::wstring::npos;
      },
      3000);
  Check("three holidays named and one more counted are whole on the answer line",
        longest && TextFitsItsLabel(answer), Text(answer));
}

// Runs each date twice, typed and then pasted, and gathers the misses in `wrong`, so that one
// Check reports them all. The text with a leading space has 11 characters: a box that held only
// ten would cut it to " 12/01/199".
void KeepsLongDatesWhole() {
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
        // With a Span of 0 the To Date comes out as the From Date in its normal form, which shows
        // how the long text was read.
        Set("txtSpan", L"0");
        if (paste)
          Paste(Box("txtFromDate"), date.typed);
        else
          Type(Box("txtFromDate"), date.typed);
        // Looked at before Calculate is pressed, so that a text cut short is told apart from a
        // text kept whole but misread.
        const bool whole = BoxBecomes("txtFromDate", date.typed);
        Click(main_window, "btnCalculate", kMainWindow);
        if (!whole || !BoxBecomes("txtToDate", date.date))
          wrong += std::wstring(paste ? L"pasted \"" : L"typed \"") + date.typed +
                   L"\" kept as \"" + Text(Box("txtFromDate")) + L"\" gave " +
                   Text(Box("txtToDate")) + L"; ";
      }
    }
    Check("long dates are kept whole, typed or pasted, and read as they are", wrong.empty(), wrong);
    // Puts back a consistent set of boxes. RunsCalculateOnEnterAndIgnoresEscape empties only the
    // To Date and counts on this From Date and this Span.
    Set("txtFromDate", L"12/01/1997");
    Set("txtToDate", L"12/31/1997");
    Set("txtSpan", L"30");
  }
}

// Needs 12/01/1997 in From Date and 30 in Span beforehand. With the To Date empty, a Calculate run
// by either key would show up there as 12/31/1997.
void RunsCalculateOnEnterAndIgnoresEscape() {
  Set("txtToDate", L"");
  Key(Box("txtSpan"), VK_ESCAPE);
  // Without this wait the To Date could still be empty merely because Escape had not been handled
  // yet, and the Check would prove nothing.
  AfterPosted(Box("txtSpan"));
  Check("Escape does nothing", IsWindow(main_window) && Text(Box("txtToDate")).empty());
  Key(Box("txtSpan"), VK_RETURN);
  Check("Enter in a box runs Calculate", BoxBecomes("txtToDate", L"12/31/1997"),
        Text(Box("txtToDate")));
}

// In each case Enter is pressed in a box other than the one that must end with the focus, so the
// move of the focus is really seen. The bad span differs from the other three in its title and in
// having no icon.
void ShowsTheFourMessages() {
  CheckMessage("too many fields missing", L"", L"", L"30", L"Too many fields missing!",
               L"You blew it!", true, "txtSpan", "txtFromDate");
  CheckMessage("a bad From Date", L"bad", L"", L"30", L"The From Date is in error", L"You blew it!",
               true, "txtSpan", "txtFromDate");
  CheckMessage("a bad To Date", L"", L"bad", L"30", L"The To Date is in error", L"You blew it!",
               true, "txtFromDate", "txtToDate");
  CheckMessage("a bad span", L"12/01/1997", L"", L"x", L"The span that you entered is invalid",
               L"Tessavel", false, "txtToDate", "txtSpan");
}

void ShowsAWideResultWholeInASmallerFont(UINT dpi) {
  // Gives the x of a character in the Span box, in client pixels. The low word is signed: text
  // scrolled off to the left has a negative x, so 0xFFF6 has to read as -10 and not as 65526,
  // hence the cast through short.
  const auto x_of = [](int index) {
    DWORD_PTR position = 0;
    SendMessageTimeoutW(Box("txtSpan"), EM_POSFROMCHAR, static_cast<WPARAM>(index), 0,
                        SMTO_ABORTIFHUNG, 5000, &position);
    return static_cast<int>(static_cast<short>(LOWORD(position)));
  };
  // The width of a text in the Span box's table font.
  const auto table_width = [&](const std::wstring& text) {
    // Measures with a font built afresh from the table and not with the box's current font, which
    // may be the smaller one that this scenario is looking for.
    const LOGFONTW logfont = tessavel::win32::LogFontFor(
        tessavel::layout::FindControl(kMainWindow, "txtSpan")->font, dpi);
    HFONT table_font = CreateFontIndirectW(&logfont);
    HDC dc = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, table_font);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    // The old font goes back into the device context first, because a font that is still selected
    // into one must not be deleted.
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    DeleteObject(table_font);
    return static_cast<int>(size.cx);
  };
  RECT span_client{};
  GetClientRect(Box("txtSpan"), &span_client);
  // The widest Span that Calculate writes is whole at the table's size.
  Set("txtFromDate", L"12/31/9999");
  Set("txtToDate", L"01/01/0100");
  Set("txtSpan", L"");
  Click(main_window, "btnCalculate", kMainWindow);
  const bool written = BoxBecomes("txtSpan", L"-3615899");
  const int digit_width = table_width(L"3");
  // The text has 8 characters, so index 0 is the minus and 7 the last digit. The distance from
  // character 1, a 3, to character 2 equals the table width of a 3 only if the font was not made
  // smaller.
  Check("the widest Span that Calculate writes is whole at the table's size",
        written && x_of(0) >= 0 && x_of(7) < span_client.right && x_of(2) - x_of(1) == digit_width,
        L"minus at " + std::to_wstring(x_of(0)) + L", last digit at " + std::to_wstring(x_of(7)) +
            L" of " + std::to_wstring(span_client.right));
  // A typed span too wide for the box at the table's size is shown whole, smaller, once the focus
  // leaves it; typing brings the table's size back.
  const std::wstring typed = L"1 year, 2 months and 3 days";
  Set("txtToDate", L"");
  // The Span has to own the focus first; otherwise the click in From Date below would not take the
  // focus away from it, and that is what brings the smaller font.
  ClickIn(Box("txtSpan"));
  Set("txtSpan", typed.c_str());
  ClickIn(Box("txtFromDate"));
  // The typed text has 27 characters, so the last index is 26.
  const int last = static_cast<int>(typed.size()) - 1;
  // An x of 0 or more for the first character means that the text is not scrolled. The last one
  // must be above 0 as well, because a timed-out message leaves 0 and a character that does not
  // exist gives -1.
  const bool smaller = WaitFor<bool>(
      [&] { return x_of(0) >= 0 && x_of(last) < span_client.right && x_of(last) > 0; }, 3000);
  // The second condition proves that the text would not have fitted at the table's size; without
  // it the Check could pass although no font had changed.
  Check("a typed Span too wide for its box is shown whole, smaller, once the focus leaves",
        smaller && table_width(typed) > span_client.right,
        L"first at " + std::to_wstring(x_of(0)) + L", last at " + std::to_wstring(x_of(last)) +
            L" of " + std::to_wstring(span_client.right) + L"; " +
            std::to_wstring(table_width(typed)) + L" at the table's size");
  ClickIn(Box("txtSpan"));
  // End drops a selection and puts the caret last, so the full stop is added to the text instead
  // of replacing it.
  Key(Box("txtSpan"), VK_END);
  PostMessageW(Box("txtSpan"), WM_CHAR, L'.', 1);
  Check("typing brings the table's size back",
        WaitFor<bool>(
            [&] {
              // The length of 28 shows that the full stop has arrived. The step from the first
              // character to the second is the advance of "1", found as the width of "1 " less
              // that of " ", so the box's left margin plays no part.
              return Text(Box("txtSpan")).size() == typed.size() + 1 &&
                     x_of(1) - x_of(0) == table_width(L"1 ") - table_width(L" ");
            },
            3000),
        std::to_wstring(x_of(1) - x_of(0)) + L" wide");
}

// Each tooltip is kept in a variable as soon as it is seen, because the next change to the boxes
// replaces it. The Checks compare the kept texts afterwards.
void TellsEachBoxInWords() {
  Set("txtFromDate", L"12/01/1997");
  Set("txtToDate", L"02/30/1997");
  const std::wstring said = L"Monday, December 1, 1997 (week 49, day 335)";
  const std::wstring not_a_date = L"Not a date: February 1997 has 28 days";
  const std::wstring from_words = TooltipBecomes(Box("txtFromDate"), said);
  const std::wstring to_words = TooltipBecomes(Box("txtToDate"), not_a_date);
  Set("txtToDate", L"01/01/2027");
  // January 1, 2027 is a Friday, and its ISO week holds the Thursday December 31, 2026, so the
  // week counts as week 53 of 2026. The year is told here because it differs from the date's own.
  const std::wstring edge = L"Friday, January 1, 2027 (week 53 of 2026, day 1)";
  const std::wstring edge_words = TooltipBecomes(Box("txtToDate"), edge);
  Check("the date boxes' tooltips give the date in words, with its week",
        from_words == said && to_words == not_a_date && edge_words == edge,
        from_words + L" / " + to_words + L" / " + edge_words);
  // The Span box says the span in calendar terms, following what is typed in any box.
  Set("txtFromDate", L"01/31/2024");
  Set("txtSpan", L"30");
  // In en-US, as Wine's default locale is: the business days and holidays of the US.
  const std::wstring month_and_a_day =
      L"1 month and 1 day later; 31 days counting both dates (4 weeks and 2 days; 22 weekdays, 23 "
      L"counting both; 21 business days in the US, 22 counting both, skipping Washington's "
      L"Birthday (Monday, February 19, 2024))";
  const std::wstring span_words = TooltipBecomes(Box("txtSpan"), month_and_a_day);
  Set("txtSpan", L"abc");
  const std::wstring not_days = TooltipBecomes(
      Box("txtSpan"), L"Not a span: days, or terms such as 3 months, 2 weeks, 10 weekdays");
  Set("txtFromDate", L"");
  const std::wstring empty_words = TooltipBecomes(Box("txtFromDate"), L"");
  Check("the Span box's tooltip gives the span in calendar terms; an empty box tells nothing",
        span_words == month_and_a_day &&
            not_days == L"Not a span: days, or terms such as 3 months, 2 weeks, 10 weekdays" &&
            empty_words.empty(),
        span_words + L" / " + not_days + L" / " + empty_words);
  // The longest words break into lines no wider than the screen: a tip wider than it is cut.
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int widest = TooltipLineWidth();
  // TooltipLineWidth gives 0 where the tooltips are missing or not broken into lines, so the width
  // must also be above 0 to pass.
  Check("the tooltips' lines are no wider than the screen",
        widest > 0 && widest <= work.right - work.left,
        std::to_wstring(widest) + L" of " + std::to_wstring(work.right - work.left));
  // Puts back the From Date and the Span but leaves 01/01/2027 in the To Date, so a scenario that
  // follows has to set that box itself.
  Set("txtFromDate", L"12/01/1997");
  Set("txtSpan", L"30");
}

void ReadsASpanInCalendarTermsAndShowsTheAnswer() {
  HWND answer =
      GetDlgItem(main_window, ControlId(kMainWindow, tessavel::layout::AnswerLineControl().name));
  Set("txtFromDate", L"01/31/2024");
  Set("txtToDate", L"");
  Set("txtSpan", L"");
  Type(Box("txtSpan"), L"3 months");
  // February 29, March 31 and April 30 are the days left to count: 29 + 31 + 30 = 90. April has no
  // 31st, so three months after January 31 ends on April 30.
  const std::wstring ninety_days =
      L"90 days later; 91 counting both dates (12 weeks and 6 days; 64 weekdays, 65 counting "
      L"both; 63 business days in the US, 64 counting both, skipping Washington's Birthday "
      L"(Monday, February 19, 2024))";
  const std::wstring typed =
      L"From: Wednesday, January 31, 2024 (week 5, day 31)\r\n"
      L"Span: " +
      ninety_days;
  const bool after_typing = WaitFor<bool>([&] { return Text(answer) == typed; }, 3000);
  // Kept for the report before Calculate runs, since the To Date that it fills in changes the
  // answer line.
  const std::wstring seen_typing = Text(answer);
  Click(main_window, "btnCalculate", kMainWindow);
  const bool road = BoxBecomes("txtToDate", L"04/30/2024");
  const std::wstring calculated =
      L"From: Wednesday, January 31, 2024 (week 5, day 31); To: Tuesday, April 30, 2024 (week "
      L"18, day 121)\r\nSpan: " +
      ninety_days;
  const bool after_calculate = WaitFor<bool>([&] { return Text(answer) == calculated; }, 3000);
  // The Span must still read "3 months" and not 90: Calculate fills the empty box and leaves the
  // user's own words alone.
  Check("a typed 3 months lays To Date at the month's end, the Span kept as typed",
        road && Text(Box("txtSpan")) == L"3 months",
        Text(Box("txtToDate")) + L" / " + Text(Box("txtSpan")));
  Check("the answer line follows typing and Calculate", after_typing && after_calculate,
        seen_typing + L" / " + Text(answer));

  // A date said from today, as people type it: the answer line tells the date that it reads.
  Set("txtFromDate", L"");
  Set("txtToDate", L"");
  Set("txtSpan", L"");
  Type(Box("txtFromDate"), L" next friday");
  // Every character typed first: "next fri" already reads as the same Friday.
  BoxBecomes("txtFromDate", L" next friday");
  // The date that the program reads, as the services read it here, in words.
  tessavel::Settings today;
  today.today = tessavel::WholeDays(tessavel::PresentMoment());
  // The services are given the phrase without the leading space that was typed, so the program has
  // to disregard that space to reach the same date.
  const std::string written = tessavel::FormatText("next friday", today);
  // Cuts the written date by position, which rests on the MM/dd/yyyy form: "04/03/2026" gives year
  // 2026 from 6, month 4 from 0 and day 3 from 3.
  const auto part = [&](std::size_t at, std::size_t count) {
    return static_cast<std::int16_t>(std::stoi(written.substr(at, count)));
  };
  const std::wstring friday =
      Widen(tessavel::DateInWords(*tessavel::BuildDate(part(6, 4), part(0, 2), part(3, 2)),
                                  tessavel::CatalogueOf(tessavel::Language::English)));
  const bool told = WaitFor<bool>([&] { return Text(answer) == L"From: " + friday; }, 3000);
  Check("next friday typed is told on the answer line as its date", told, Text(answer));

  // All three filled, with a Span that does not join the dates: what Enter will do, whole in the
  // answer line; after Enter, how to get the Span back, and Ctrl+Z in the Span does.
  Set("txtFromDate", L"12/14/2026");
  Set("txtToDate", L"12/25/2026");
  Set("txtSpan", L"3 months");
  const std::wstring dates =
      L"From: Monday, December 14, 2026 (week 51, day 348); To: Friday, December 25, 2026 (week "
      L"52, day 359)\r\n";
  const std::wstring overwrite =
      dates +
      L"Span: Enter will put 11, the days between the dates, in the Span. For the date 3 "
      L"months after the From Date, empty the To Date first.";
  const bool said = WaitFor<bool>([&] { return Text(answer) == overwrite; }, 3000);
  Check("with all three filled, the answer line says what Enter will put in the Span, whole",
        said && TextFitsItsLabel(answer), Text(answer));
  ClickIn(Box("txtSpan"));
  Key(Box("txtSpan"), VK_RETURN);
  // From the 14th to the 25th there are 11 days, or 12 with both ends. The weekdays after the 14th
  // are the 15th to 18th and the 21st to 25th, 9 in all, and without Christmas Day 8 business
  // days.
  const std::wstring replaced =
      dates +
      L"Span: 11 days later; 12 counting both dates (1 week and 4 days; 9 weekdays, 10 counting "
      L"both; 8 business days in the US, 9 counting both, skipping Christmas Day (Friday, "
      L"December 25, 2026)). Ctrl+Z in the Span brings back your 3 months, which Enter "
      L"replaced.";
  const bool overwritten =
      BoxBecomes("txtSpan", L"11") && WaitFor<bool>([&] { return Text(answer) == replaced; }, 3000);
  Check("after Enter the answer line says how to get the typed Span back, whole",
        overwritten && TextFitsItsLabel(answer), Text(Box("txtSpan")) + L" / " + Text(answer));
  // The keyboard gives Ctrl with a letter as the character of that letter's place in the alphabet:
  // Z is the 26th, 0x1A, and C, used further down, the 3rd.
  Type(Box("txtSpan"), L"\x1a");  // Ctrl+Z
  Check("Ctrl+Z in the Span brings back the Span that Enter replaced",
        BoxBecomes("txtSpan", L"3 months"), Text(Box("txtSpan")));

  // The answer line is selected and copied: a click gives it the focus, the text is selected (as
  // a drag across it ends), and Ctrl+C copies it.
  ClickIn(answer);
  const bool focused = Focus() == answer;
  SendMessageTimeoutW(answer, EM_SETSEL, 0, -1, SMTO_ABORTIFHUNG, 5000, nullptr);
  // Empties the clipboard so that text from an earlier paste cannot pass for the copy. It is
  // closed again at once, because the program cannot open it while it is held here.
  if (OpenClipboard(nullptr)) {
    EmptyClipboard();
    CloseClipboard();
  }
  Type(answer, L"\x03");  // Ctrl+C
  // The copy happens in the program when it handles the posted character; opening the clipboard
  // earlier could find it empty or get in the program's way.
  AfterPosted(answer);
  std::wstring copied;
  if (OpenClipboard(nullptr)) {
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
      // The handle stays the clipboard's property: the text is copied out while it is locked and
      // the clipboard still open, and the handle is not freed here.
      copied = static_cast<const wchar_t*>(GlobalLock(data));
      GlobalUnlock(data);
    }
    CloseClipboard();
  }
  Check("the answer line takes the focus on a click, and Ctrl+C copies what is selected",
        focused && copied == Text(answer), copied);

  // A span typed in words is shown whole, or from its start, after Calculate.
  Set("txtFromDate", L"01/31/2024");
  Set("txtToDate", L"");
  Set("txtSpan", L"");
  ClickIn(Box("txtSpan"));
  Type(Box("txtSpan"), L"1 year, 2 months and 3 days");
  Key(Box("txtSpan"), VK_RETURN);
  // One year and two months after January 31, 2024 is March 31, 2025, and three days more is April
  // 3.
  const bool laid = BoxBecomes("txtToDate", L"04/03/2025");
  DWORD_PTR first = 0;
  SendMessageTimeoutW(Box("txtSpan"), EM_POSFROMCHAR, 0, 0, SMTO_ABORTIFHUNG, 5000, &first);
  Check("a long span is shown from its start after Calculate",
        laid && static_cast<short>(LOWORD(first)) >= 0,
        Text(Box("txtToDate")) + L", its first character at " +
            std::to_wstring(static_cast<short>(LOWORD(first))));
  DWORD selection_start = 1, selection_end = 0;
  SendMessageTimeoutW(Box("txtSpan"), EM_GETSEL, reinterpret_cast<WPARAM>(&selection_start),
                      reinterpret_cast<LPARAM>(&selection_end), SMTO_ABORTIFHUNG, 5000, nullptr);
  Check("after Calculate the focused box's text is selected, as after Tab",
        Focus() == Box("txtSpan") && selection_start == 0 &&
            selection_end == Text(Box("txtSpan")).size(),
        L"selection " + std::to_wstring(selection_start) + L"-" + std::to_wstring(selection_end));
  // Depends on the whole text being selected, as just checked: otherwise the two digits would join
  // the old span instead of replacing it.
  Type(Box("txtSpan"), L"13");
  Check("typing then replaces it", WaitFor<bool>([] { return Text(Box("txtSpan")) == L"13"; }),
        Text(Box("txtSpan")));
  Set("txtFromDate", L"12/01/1997");
  Set("txtToDate", L"12/31/1997");
  Set("txtSpan", L"30");
}

void TabsInTheUsersOrder() {
  auto focus = [] { return Focus(); };
  // The table's round of Tab, from its first stop (the From Date) back to it.
  const auto stops = tessavel::layout::TabOrder(kMainWindow);
  const std::string first(stops.front()->name);
  // A click in the first box puts the focus there.
  PostMessageW(Box(first.c_str()), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  PostMessageW(Box(first.c_str()), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  WaitFor<bool>([&] { return focus() == Box(first.c_str()); }, 3000);
  std::wstring order;
  // Starts at 1 and wraps with the remainder, so the round closes on the first stop: with three
  // stops it expects the second, the third and then the first.
  for (std::size_t i = 1; i <= stops.size(); ++i) {
    const std::string next(stops[i % stops.size()]->name);
    // The key goes to whichever control has the focus now, so after a missed stop the round
    // carries on from where the focus really is. The "!" before a name marks a stop that was not
    // reached.
    Key(focus(), VK_TAB);
    const bool moved = WaitFor<bool>([&] { return focus() == Box(next.c_str()); }, 3000);
    order += (moved ? L"" : L"!") + Widen(next) + L" ";
  }
  Check("Tab follows the tab indices", order.find(L'!') == std::wstring::npos, order);
}

void ReadsTheTitleOnTheScheme() {
  {
    int width = 0, height = 0;
    // The pixels are read from the screen, so a window lying over the title would be counted in
    // its place.
    SetForegroundWindow(main_window);
    const COLORREF window = GetSysColor(COLOR_WINDOW);
    const tessavel::color_contrast::Rgb behind{GetRValue(window), GetGValue(window),
                                               GetBValue(window)};
    const auto readable = tessavel::color_contrast::ReadableOn({0, 0, 255}, behind, 4.5);
    const COLORREF expected = RGB(readable.red, readable.green, readable.blue);
    // Drawn once the window is in front: pixels of the title's colour are on the screen.
    int title = 0;
    WaitFor<bool>(
        [&] {
          const auto pixels = ScreenPixels(
              GetDlgItem(main_window, ControlId(kMainWindow, "Label1")), width, height);
          // Counts exact matches alone: edge pixels that font smoothing blends with the background
          // are left out, and one pixel of the full colour is enough.
          title = static_cast<int>(std::count(pixels.begin(), pixels.end(), expected));
          return title > 0;
        },
        3000);
    const bool dark = tessavel::color_contrast::RelativeLuminance(behind) < 0.5;
    // The equality checks both directions: on a dark background the colour must differ from pure
    // blue, and on a light one it must be pure blue still.
    Check(dark ? "on a dark scheme the title is lightened until it reads"
               : "on a light scheme the title is pure blue",
          title > 0 && (dark == (expected != RGB(0, 0, 255))),
          std::to_wstring(title) + L" pixels of the title's colour");
  }
}

// Leaves the window laid out for the new dpi, so the scenarios that measure at the old one have to
// run before it.
void LaysOutAgainForANewDpi(UINT dpi) {
  {
    const UINT new_dpi = dpi * 3 / 2;
    RECT outer{}, client{};
    GetWindowRect(main_window, &outer);
    GetClientRect(main_window, &client);
    // Grows the outer rectangle by what the client area has to gain, keeping the frame as it is.
    // At 96 dpi the new dpi is 144, so a client width of 600 that has to become 900 moves the
    // right edge by 300.
    RECT suggested{
        outer.left, outer.top,
        outer.right + tessavel::win32::Pixels(kMainWindow.client_width, new_dpi) - client.right,
        outer.bottom + tessavel::win32::Pixels(kMainWindow.client_height, new_dpi) - client.bottom};
    // WM_DPICHANGED carries a pointer to the suggested rectangle, which the program follows in its
    // own address space, so the rectangle has to be written there and not kept on this stack.
    void* remote =
        VirtualAllocEx(process_handle, nullptr, sizeof(RECT), MEM_COMMIT, PAGE_READWRITE);
    WriteProcessMemory(process_handle, remote, &suggested, sizeof(suggested), nullptr);
    SendMessageTimeoutW(main_window, 0x02E0 /* WM_DPICHANGED */, MAKEWPARAM(new_dpi, new_dpi),
                        reinterpret_cast<LPARAM>(remote), SMTO_ABORTIFHUNG, 5000, nullptr);
    // Freed after the send has returned, when the program is normally done with the rectangle.
    // MEM_RELEASE requires a size of 0 and gives back the whole block.
    VirtualFreeEx(process_handle, remote, 0, MEM_RELEASE);
    CheckLayout(main_window, kMainWindow, new_dpi);
  }
}

}  // namespace wine_driver
