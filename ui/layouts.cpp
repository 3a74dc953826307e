// The control tables of the two windows.
#include <array>

#include "layout.h"

namespace tessavel::layout {
namespace {

constexpr Font kSansBold{"MS Sans Serif", 8.25, true, false};
constexpr Font kSansBoldItalic{"MS Sans Serif", 8.25, true, true};
constexpr Font kDateBoxFont{"Arial", 15.75, true, false};
constexpr Font kSpanBoxFont{"Arial", 13.5, true, false};
constexpr Font kMainTitleFont{"Black Chancery", 39, true, false};
constexpr Font kAboutTitleFont{"Black Chancery", 30, true, false};
constexpr Font kAnswerFont{"MS Sans Serif", 8.25, false, false};

using enum ControlKind;
using enum Alignment;

// The date boxes take text of any length, like the Span box: a box that cut a long date short
// ("Dec 25 2026" to "Dec 25 202") would read another date without a word.
// clang-format off
constexpr std::array kMainControls{
  //      kind        name            caption      left  top   width height font         align   back               fore               max  default tab  labels
  Control{PushButton, "btnAbout",     "About",     2640, 3720, 1815, 495, kSansBold,     Left,   kWindowBackground, kDefaultColor,     0,   false,  9},
  Control{PushButton, "btnExit",      "Exit",      3840, 3000, 1815, 495, kSansBold,     Left,   kWindowBackground, kDefaultColor,     0,   false,  5},
  Control{PushButton, "btnCalculate", "Calculate", 1320, 3000, 1815, 495, kSansBold,     Left,   kWindowBackground, kDefaultColor,     0,   true,   4},
  Control{TextBox,    "txtToDate",    "",          3120, 2160, 2415, 600, kDateBoxFont,  Centre, kDefaultColor,     kDefaultColor,     0,   false,  2},
  Control{TextBox,    "txtSpan",      "",          6000, 2160, 1095, 600, kSpanBoxFont,  Centre, kDefaultColor,     kDefaultColor,     0,   false,  3},
  Control{TextBox,    "txtFromDate",  "",           240, 2160, 2415, 600, kDateBoxFont,  Centre, kDefaultColor,     kDefaultColor,     0,   false,  1},
  Control{Label,      "Label4",       "To Date",   3600, 1800, 1455, 255, kSansBold,     Centre, kWindowBackground, kWindowText,       0,   false,  6, "txtToDate"},
  Control{Label,      "Label3",       "Span",      6120, 1800,  855, 255, kSansBold,     Centre, kWindowBackground, kWindowText,       0,   false,  7, "txtSpan"},
  Control{Label,      "lblFromDate",  "From Date",  720, 1800, 1455, 255, kSansBold,     Centre, kWindowBackground, kWindowText,       0,   false,  8, "txtFromDate"},
  Control{Label,      "Label1",       "Tessavel",   840,  360, 5415, 855, kMainTitleFont, Centre, kWindowBackground, kBlue,            0,   false,  0, {}, Picture::None, true},
  // The answer: the dates in words and the Span's words, below the buttons, the window's width.
  Control{Label,      "lblAnswer",    "",           240, 4440, 6885, 840, kAnswerFont,   Left,   kWindowBackground, kWindowText,       0,   false, 10, {}, Picture::None, false, true, true},
};

constexpr std::array kAboutControls{
  Control{PushButton, "Command1",     "OK",        2040, 2760, 1095, 375, kSansBold,     Left,   kWindowBackground, kDefaultColor,     0,   true,   0},
  Control{PictureBox, "IconPic",      "",           480, 1080,  480, 480, kSansBold,     Left,   kWindowBackground, kWindowText,       0,   false,  1, {}, Picture::SmilingFace},
  Control{Label,      "Label5",       "www.example.com/tessavel",
                                                    960, 2280, 2895, 255, kSansBold,     Left,   kWindowBackground, kWindowText,       0,   false,  6},
  Control{Label,      "Label2",       "author@example.com",
                                                   1440, 2040, 2055, 255, kSansBold,     Left,   kWindowBackground, kWindowText,       0,   false,  5},
  Control{Label,      "Label4",       "A free program from Quenneby Software",
                                                    240, 1680, 4695, 255, kSansBold,     Centre, kWindowBackground, kWindowText,       0,   false,  2},
  Control{Label,      "Label1",       "Tessavel",   360,  240, 4695, 615, kAboutTitleFont, Centre, kWindowBackground, kBlue,           0,   false,  4, {}, Picture::None, true},
  Control{Label,      "Label3",       "Version 1.0 - June, 1997",
                                                   1440, 1200, 2655, 255, kSansBold,     Centre, kWindowBackground, kWindowText,       0,   false,  3},
};
// clang-format on

}  // namespace

const Window kMainWindow{
    "Form1",
    "Quenneby's Tessavel - Vers 1.0",
    7365,
    5400,
    1425,
    1905,
    Border::Sizable,
    kWindowBackground,
    kWindowText,
    kSansBold,
    kMainControls,
};

const Window kAboutWindow{
    "About",
    "About",
    5190,
    3375,
    765,
    1845,
    Border::FixedDialog,
    kWindowBackground,
    kWindowText,
    kSansBoldItalic,
    kAboutControls,
};

const Control* FindControl(const Window& window, std::string_view name) {
  for (const Control& control : window.controls)
    if (control.name == name) return &control;
  return nullptr;
}

}  // namespace tessavel::layout
