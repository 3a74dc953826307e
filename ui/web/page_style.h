// The web page's styles, from the windows' control tables: a window is a box of its client area's
// size in which each control sits where its table puts it, 15 twips to the CSS pixel; fonts are
// the table's with faces of like kind after them (font_faces.h); the window's background and text
// are the page's own light and dark colours, following the reader's colour scheme, and fixed
// colours are lightened in a dark scheme until they read on them, as on the desktop. On a screen
// narrower than the main window (a phone) the controls stand one under the other, in reading order,
// the screen's width, with text and targets of a size for a finger.
#pragma once

#include <string>

#include "ui/layout.h"

namespace tessavel::web {

// The page's style sheet.
std::string PageCss();
// A control's place, font, alignment and colours; a window's client area's size and font.
std::string ControlStyle(const layout::Control& control);
std::string ClientStyle(const layout::Window& window);
// The rules for a screen narrower than the main window, after the controls' own places.
std::string NarrowScreenCss();

// "var(--canvas)", "var(--text)" for the window's system colours (the page's own colours in each
// scheme), "ButtonFace", "ButtonText" for the buttons'; "rgb(0 0 255)" for a fixed colour.
std::string CssColor(layout::ColorRef color);
// A font size of `points` in the page's unit, as the page's controls have it.
std::string CssFontSize(double points);
// The table's font at its size in CSS pixels, as a canvas takes it: "bold 21px Arial, ...".
std::string CssFont(const layout::Font& font);
// The width that a text box has for its text, in CSS pixels at the table's scale: its width less
// its frame and its margins inside, and a pixel for the caret.
double CssTextRoom(const layout::Control& box);

}  // namespace tessavel::web
