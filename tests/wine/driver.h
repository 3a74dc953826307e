// Drives the real Tessavel.exe from outside, as a user would, under Wine: reads and writes its
// boxes, presses its buttons with posted messages (never sent into a modal loop), reads its
// message boxes and About window. Every wait is bounded, and waits for what it needs: a posted
// key or click is known to be handled once a change posted after it is seen (AfterPosted).
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/layout.h"

namespace wine_driver {

// The program under test, once started.
extern DWORD process_id;
extern HANDLE process_handle;
extern HWND main_window;
extern DWORD ui_thread;

// One line a check: PASS or FAIL, what, and what was seen.
extern int passed;
extern int failed;
void Check(const char* what, bool ok, const std::wstring& detail = {});

// Asks `probe` until it gives a value, at most `milliseconds`; else the empty value.
template <typename T>
T WaitFor(const std::function<T()>& probe, DWORD milliseconds = 10000) {
  const ULONGLONG deadline = GetTickCount64() + milliseconds;
  for (;;) {
    if (T found = probe()) return found;
    if (GetTickCount64() > deadline) return T{};
    Sleep(20);
  }
}

std::wstring Text(HWND window);
std::wstring Widen(const std::string& text);  // ASCII
// The visible top-level windows of the program with this class.
std::vector<HWND> Windows(const wchar_t* class_name);
// The About window, once it is there.
HWND AboutWindow();
HWND Box(const char* name);  // a control of the main window
HWND Focus();                // the control with the focus in the program

void Set(const char* name, const wchar_t* text);
void Click(HWND window, const char* name, const tessavel::layout::Window& table);
void Key(HWND window, WPARAM key);
// A click in a control, as the mouse gives it: the control takes the focus.
void ClickIn(HWND control);
// Types `text` into a control as the keyboard does, a character at a time.
void Type(HWND control, const std::wstring& text);
// Pastes `text` into a control from the clipboard.
bool Paste(HWND control, const std::wstring& text);
// Returns once the program has handled what was posted to `control` (a button or an edit box).
void AfterPosted(HWND control);

// Waits until the box shows `expected`.
bool BoxBecomes(const char* name, const std::wstring& expected);

struct MessageSeen {
  std::wstring title, text;
  bool icon = false;
};
// Reads the message box that the program shows next and closes it with OK.
bool ReadMessageBox(MessageSeen& seen);
// Runs Calculate with Enter in `enter_in`, reads the message box and closes it; the focus must
// then be in the box `named`, its text selected, so that typing replaces it.
void CheckMessage(const char* what, const wchar_t* from, const wchar_t* to, const wchar_t* span,
                  const wchar_t* text, const wchar_t* title, bool icon, const char* enter_in,
                  const char* named);
// The tooltip text of a box, read from the program's own memory; and that text once it is
// `expected`, or as it is after three seconds.
std::wstring TooltipOf(HWND box);
// The width at which the program's tooltips break their lines, in pixels; 0 where they are not
// made, or are not broken.
int TooltipLineWidth();
std::wstring TooltipBecomes(HWND box, const std::wstring& expected);

// Where the test runs on a screen that can be photographed (TESSAVEL_SCREENSHOT names the
// picture), asks for a screenshot and waits, at most ten seconds, until it is taken.
void Screenshot();
// A control's place in its window's client area, and a rectangle in words.
RECT ClientRect(HWND control);
std::wstring Describe(const RECT& rect);
// Every control where the table puts it at this dpi, every label's caption whole in Windows'
// own font metrics, and the client area of the table's size.
void CheckLayout(HWND window, const tessavel::layout::Window& table, UINT dpi);
// The pixels of a window's area as the screen shows them, row by row.
std::vector<COLORREF> ScreenPixels(HWND window, int& width, int& height);
// Whether a label's text, its lines broken between words, fits the label in its own font.
bool TextFitsItsLabel(HWND label);
// The buttons of the main window that look like the default, by name ("btnExit "); and those
// once they are `expected`, or as they are after three seconds.
std::wstring DefaultLooking();
std::wstring DefaultLookingBecomes(const std::wstring& expected);

}  // namespace wine_driver
