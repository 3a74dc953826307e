// The windows' control tables as a web page: HTML and CSS, written without a toolkit. A window is
// a box of its client area's size in which each control sits where its table puts it, 15 twips
// to the CSS pixel; fonts are the table's with faces of like kind after them; system colours are
// CSS's own (Canvas, CanvasText), which follow the reader's colour scheme, and fixed colours are
// lightened in a dark scheme until they read, as on the desktop.
//
// The page is drawn from this HTML before any script runs; the program then fills the boxes and
// listens to the controls. The controls come in the order a screen reader reads them, which in
// the main window is also the tab order: the title, each caption before its box, the buttons.
#pragma once

#include <string>
#include <string_view>

#include "ui/layout.h"

namespace tessavel::web {

// "Canvas", "CanvasText" for the system colours; "rgb(0 0 255)" for a fixed colour.
std::string CssColor(layout::ColorRef color);

// What the page names around the windows: where its script and its manifest are.
struct PageLinks {
  std::string script;       // the <script> element, or elements, in the head
  std::string head;         // further elements of the head (manifest, icons, a policy)
  std::string face_src;     // the About window's picture (a URL)
  std::string face_srcset;  // the same drawn for other pixel ratios ("face-40.png 1.25x, ...")
};

// A font size of `points` in the page's unit, as the page's controls have it.
std::string CssFontSize(double points);
// The table's font at its size in CSS pixels, as a canvas takes it: "bold 21px Arial, ...".
std::string CssFont(const layout::Font& font);
// The width that a text box has for its text, in CSS pixels at the table's scale: its width less
// its frame and its margins inside, and a pixel for the caret.
double CssTextRoom(const layout::Control& box);

// The whole page: the main window, the About window and the message box, hidden until needed.
std::string PageHtml(const PageLinks& links);

}  // namespace tessavel::web
