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

// "161px", "24.5px": a length in twips in CSS pixels, exactly.
std::string CssPixels(int twips);
// `bold 15.75pt Arial, "Liberation Sans", Helvetica, sans-serif`.
std::string CssFont(const layout::Font& font);
// "Canvas", "CanvasText" for the system colours; "rgb(0 0 255)" for a fixed colour.
std::string CssColor(layout::ColorRef color);

// What the page names around the windows: where its script and its manifest are.
struct PageLinks {
  std::string script;       // the <script> element, or elements, in the head
  std::string head;         // further elements of the head (manifest, icons, a policy)
  std::string face_src;     // the About window's picture (a URL)
  std::string face_srcset;  // the same drawn for other pixel ratios ("face-40.png 1.25x, ...")
};

// The whole page: the main window, the About window and the message box, hidden until needed.
std::string PageHtml(const PageLinks& links);

}  // namespace tessavel::web
