// The page as the web front end reaches it: small JavaScript snippets for the few things that only
// the browser can do (read and write a box, show a dialog, sound the beep, measure a text). They
// hold no date, number or text logic: that is all the core's.
#pragma once

#include <string>
#include <string_view>

namespace tessavel::web::dom {

std::string Value(std::string_view id);
void SetValue(std::string_view id, std::string_view text);
// The width of `text` in CSS pixels in a CSS font ("bold 21px Arial, sans-serif"), measured
// apart from the page, so that nothing on it is laid out again.
double TextWidth(std::string_view text, std::string_view css_font);
// The box's font size, as CSS gives it.
void SetFontSize(std::string_view id, std::string_view css_size);
// A box's tooltip and accessible description; the empty text removes both.
void Describe(std::string_view id, std::string_view words);
void Text(std::string_view id, std::string_view text);
void FocusAndSelect(std::string_view id);
// A modal message box: `title` over it, the exclamation icon or none, and OK. Returns at once;
// once it is dismissed the focus goes back where it was.
void ShowMessage(std::string_view title, std::string_view text, bool exclamation);
void Beep();
// The About window: shown beside the main window, without holding it up; a second call brings
// it forward with the focus where it was.
void ShowAbout();
bool AboutIsOpen();
// The viewport's size and the About window's outer size, in CSS pixels, and the device pixel
// ratio.
struct AboutGeometry {
  double viewport_width, viewport_height, width, height, pixel_ratio;
};
AboutGeometry MeasureAbout();
// Puts the About window's outer corner at `left`, `top` (CSS pixels).
void MoveAbout(double left, double top);
// Ends the program: closes the window where the browser allows it, else says it has ended.
void End();
// Listens to the controls: Enter in a box, the buttons, typing, Escape.
void Wire();
// Marks the moment that the page works (for measuring).
void MarkReady();

}  // namespace tessavel::web::dom
