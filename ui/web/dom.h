// The page as the web front end reaches it: the DOM primitives of dom_library.js, addressed by
// element id. They hold no date, number, text or key logic, and name no control: all that is the
// program's (web_main.cpp, the presenter and the core).
#pragma once

#include <string>
#include <string_view>

namespace tessavel::web::dom {

std::string Value(std::string_view id);
void SetValue(std::string_view id, std::string_view text);
// Replaces a text box's text as typing would, one step that the browser's undo takes back.
void EditValue(std::string_view id, std::string_view text);
void SetText(std::string_view id, std::string_view text);
void SetStyle(std::string_view id, std::string_view property, std::string_view value);
// Sets an attribute; the empty text removes it.
void SetAttribute(std::string_view id, std::string_view name, std::string_view value);
void SetHidden(std::string_view id, bool hidden);
// The width of `text` in CSS pixels in a CSS font ("bold 21px Arial, sans-serif"), measured
// apart from the page, so that nothing on it is laid out again.
double TextWidth(std::string_view text, std::string_view css_font);

// Shows a text box's text from its start, without moving the focus.
void ScrollToStart(std::string_view id);
// Focuses the element, and selects its text when asked; an element that is gone is left alone.
void Focus(std::string_view id, bool select = false);
// Selects all the text inside an element that is no text box (a line of the page's own text).
void SelectContents(std::string_view id);
// Whether the focus is inside the element, or on the page itself.
bool FocusWithin(std::string_view id);

bool DialogOpen(std::string_view id);
void ShowDialog(std::string_view id, bool modal);
void CloseDialog(std::string_view id);

// The viewport's size and an element's outer size, in CSS pixels, and the device pixel ratio.
struct Geometry {
  double viewport_width, viewport_height, width, height, pixel_ratio;
};
Geometry Measure(std::string_view id);

// A short tone.
void Beep(double hertz, double seconds);
// Closes the window where the browser lets a page do so; else, a moment later, hands the event
// handler the event `refused`.
void CloseWindow(int refused);
void Reload();
// The query of the page's address, "?from=..." or empty; and a new one in its place, without a
// new entry in the history.
// The short date of the browser's language as a pattern of d, M and y: "dd.MM.yyyy".
std::string DatePattern();
// The territory of the browser's language ("US", "GB", "DE"); "" where it names none.
std::string Territory();
std::string Query();
void ReplaceQuery(std::string_view query);
// Registers the service worker at `url` once the page has loaded, where the browser has workers.
void RegisterWorker(std::string_view url);
// Whether the browser has read the whole page (the script may arrive before it has).
bool DocumentParsed();
// Marks the moment that the page works (for measuring).
void MarkReady();

// What a listener is told of an event: its key (for key events; empty while a text is being
// composed) and the id of the element it happened to.
struct Event {
  std::string_view key;
  std::string_view target;
  bool command = false;  // Ctrl held, or the Command key (a Mac's)
};
// Hands each `type` event of the element (of the window itself for the empty id), in the capture
// phase when asked, to the event handler with `handle`. The handler returns true to prevent the
// browser's own action.
using EventHandler = bool (*)(int handle, const Event& event);
void SetEventHandler(EventHandler handler);
void Listen(std::string_view id, std::string_view type, int handle, bool capture = false);

}  // namespace tessavel::web::dom
