// The control tables of the two windows.
#include <array>

#include "core/version.h"
#include "layout.h"

namespace tessavel::layout {
namespace {

constexpr Font kSansBold{.family = "MS Sans Serif", .points = 8.25, .bold = true};
constexpr Font kSansBoldItalic{
    .family = "MS Sans Serif", .points = 8.25, .bold = true, .italic = true};
constexpr Font kDateBoxFont{.family = "Arial", .points = 15.75, .bold = true};
constexpr Font kSpanBoxFont{.family = "Arial", .points = 13.5, .bold = true};
constexpr Font kMainTitleFont{.family = "Black Chancery", .points = 39, .bold = true};
constexpr Font kAboutTitleFont{.family = "Black Chancery", .points = 30, .bold = true};
constexpr Font kAnswerFont{.family = "MS Sans Serif", .points = 8.25};

using enum ControlKind;
using enum Alignment;

// The date boxes take text of any length, like the Span box: a box that cut a long date short
// ("Dec 25 2026" to "Dec 25 202") would read another date without a word. The three boxes are
// one width, which holds "Friday, December 25, 2026" and "1 year, 2 months and 3 days" whole at
// the smallest size that a box's text is drawn in (text_fitting.h); the window is as much wider
// as they need, its controls in the same places to one another.
// clang-format off
constexpr std::array kMainControls{
  //      kind        name            caption      left  top   width height font          align   back               fore           tab  further
  Control{PushButton, "btnAbout",     "About",     3645, 3180, 1815, 495, kSansBold,      Left,   kWindowBackground, kDefaultColor,  9, {.command = Command::OpenAbout}},
  Control{PushButton, "btnExit",      "Exit",      4845, 2460, 1815, 495, kSansBold,      Left,   kWindowBackground, kDefaultColor,  5, {.command = Command::EndProgram}},
  Control{PushButton, "btnCalculate", "Calculate", 2325, 2460, 1815, 495, kSansBold,      Left,   kWindowBackground, kDefaultColor,  4, {.command = Command::Calculate, .default_button = true}},
  Control{TextBox,    "txtToDate",    "",          3360, 1620, 2655, 600, kDateBoxFont,   Centre, kDefaultColor,     kDefaultColor,  2, {}},
  Control{TextBox,    "txtSpan",      "",          6480, 1620, 2655, 600, kSpanBoxFont,   Centre, kDefaultColor,     kDefaultColor,  3, {}},
  Control{TextBox,    "txtFromDate",  "",           240, 1620, 2655, 600, kDateBoxFont,   Centre, kDefaultColor,     kDefaultColor,  1, {}},
  Control{Label,      "Label4",       "To Date",   3960, 1260, 1455, 255, kSansBold,      Centre, kWindowBackground, kWindowText,    6, {.labels = "txtToDate"}},
  Control{Label,      "Label3",       "Span",      7380, 1260,  855, 255, kSansBold,      Centre, kWindowBackground, kWindowText,    7, {.labels = "txtSpan"}},
  Control{Label,      "lblFromDate",  "From Date",  840, 1260, 1455, 255, kSansBold,      Centre, kWindowBackground, kWindowText,    8, {.labels = "txtFromDate"}},
  Control{Label,      "Label1",       "Tessavel",  1845,  240, 5415, 855, kMainTitleFont, Centre, kWindowBackground, kBlue,          0, {.heading = true}},
  // The answer: the dates in words and the Span's words, below the buttons, the window's width,
  // six lines high in the largest line height of its font (the dates with their weeks and days
  // may take two, the Span's words with the business days and three holidays named four) within
  // the window's height, which at 192 dpi just fits a 1366x768 screen; the title, captions, boxes
  // and buttons stand close enough under one another to leave it that room.
  Control{Label,      "lblAnswer",    "",           240, 3780, 8895,1560, kAnswerFont,    Left,   kWindowBackground, kWindowText,   10, {.wraps = true, .live = true, .selectable = true}},
};

constexpr std::array kAboutControls{
  //      kind        name            caption      left  top   width height font          align   back               fore           tab  further
  Control{PushButton, "Command1",     "OK",        2040, 2760, 1095, 375, kSansBold,      Left,   kWindowBackground, kDefaultColor,  0, {.command = Command::CloseWindow, .default_button = true}},
  Control{PictureBox, "IconPic",      "",           480, 1080,  480, 480, kSansBold,      Left,   kWindowBackground, kWindowText,    1, {.picture = Picture::SmilingFace}},
  Control{Label,      "Label5",       kHomePageShown,
                                                    960, 2280, 2895, 255, kSansBold,      Left,   kWindowBackground, kWindowText,    6, {}},
  Control{Label,      "Label2",       kContact,
                                                   1440, 2040, 2055, 255, kSansBold,      Left,   kWindowBackground, kWindowText,    5, {}},
  Control{Label,      "Label4",       kCredit,
                                                    240, 1680, 4695, 255, kSansBold,      Centre, kWindowBackground, kWindowText,    2, {.credit = true}},
  Control{Label,      "Label1",       "Tessavel",   360,  240, 4695, 615, kAboutTitleFont, Centre, kWindowBackground, kBlue,         4, {.heading = true}},
  Control{Label,      "Label3",       kVersionLine,
                                                   1440, 1200, 2655, 255, kSansBold,      Centre, kWindowBackground, kWindowText,    3, {}},
};
// clang-format on

}  // namespace

const Window kMainWindow{
    .name = "Form1",
    .caption = kMainWindowCaption,
    .client_width = 9375,
    .client_height = 5400,
    .left = 1425,
    .top = 1905,
    .background = kWindowBackground,
    .foreground = kWindowText,
    .font = kSansBold,
    .controls = kMainControls,
};

const Window kAboutWindow{
    .name = "About",
    .caption = "About",
    .client_width = 5190,
    .client_height = 3375,
    .left = 765,
    .top = 1845,
    .background = kWindowBackground,
    .foreground = kWindowText,
    .font = kSansBoldItalic,
    .controls = kAboutControls,
};

}  // namespace tessavel::layout
