#include "page_style.h"

#include <cstdio>

#include "services/number_text.h"
#include "ui/color_contrast.h"
#include "ui/font_faces.h"
#include "ui/web/html_layout.h"

namespace tessavel::web {
namespace {

using color_contrast::Rgb;

// The page's own colours in each scheme, the same in every browser, and the ones that its fixed
// colours and frames are made to read against: a browser's own (Firefox's dark background is
// #1c1b22) would leave the title and the frames reading less.
constexpr Rgb kLightCanvas{255, 255, 255};
constexpr Rgb kDarkCanvas{18, 18, 18};
constexpr Rgb kLightText{0, 0, 0};
constexpr Rgb kDarkText{255, 255, 255};
constexpr Rgb kLightField{255, 255, 255};
constexpr Rgb kDarkField{59, 59, 59};
constexpr Rgb kLightFieldText{0, 0, 0};
constexpr Rgb kDarkFieldText{255, 255, 255};
constexpr Rgb kFocusBlue{0, 95, 204};
// The buttons' faces, drawn by the page in every browser (a browser's own button drops the frame
// that marks the default button): at rest, under the pointer, pressed.
constexpr Rgb kLightButton{239, 239, 239};
constexpr Rgb kLightButtonHover{229, 229, 229};
constexpr Rgb kLightButtonPressed{214, 214, 214};
constexpr Rgb kDarkButton{74, 74, 74};
constexpr Rgb kDarkButtonHover{88, 88, 88};
constexpr Rgb kDarkButtonPressed{106, 106, 106};
// A dialog's title bar, navy with white text in both schemes, 16:1 (a browser's Highlight reads at
// 3.7:1 under white text in WebKitGTK).
constexpr Rgb kTitleBar{0, 0, 128};
constexpr Rgb kTitleBarText{255, 255, 255};

std::string Hex(Rgb colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.red, colour.green, colour.blue);
  return text;
}

Rgb FixedRgb(layout::ColorRef color) {
  return {static_cast<std::uint8_t>(layout::Red(color)),
          static_cast<std::uint8_t>(layout::Green(color)),
          static_cast<std::uint8_t>(layout::Blue(color))};
}

// A number as CSS writes it: 491, 24.5 (the shortest digits, as the Span box writes numbers).
std::string Number(double value) {
  return NumberToText(value);
}

// A text box's frame and its part on either side of the text, in CSS pixels.
constexpr double kBoxFrame = 1;
constexpr double kBoxPadding = 2;
// The part around the main window on the page.
constexpr double kDeskPadding = 4;

// A length in twips as CSS pixels: 15 twips to the pixel.
double CssPixels(int twips) {
  return twips / static_cast<double>(layout::kTwipsPerPixel);
}

// A length in the page's unit, which shrinks the windows as one piece on a narrow screen.
std::string Units(double pixels) {
  return "calc(" + Number(pixels) + " * var(--u))";
}

// The font's family, then faces of like kind that the common systems carry, then the generic
// family. Single quotes, so that the faces can stand in a style attribute.
std::string Faces(std::string_view family) {
  const layout::FontFaces& faces = layout::FacesFor(family);
  std::string list = "'" + std::string(family) + "'";
  for (const layout::Face& face : faces.substitutes) list += ", '" + std::string(face.name) + "'";
  return list + ", " + std::string(faces.generic);
}

std::string Weight(const layout::Font& font) {
  return std::string(font.italic ? "italic " : "") + (font.bold ? "bold " : "");
}

// A font size in the page's unit, but never below 9 CSS pixels, where text stops being readable:
// on the narrowest screens the small captions shrink less than the window.
std::string FontSize(double pixels) {
  return "max(9px, " + Units(pixels) + ")";
}

// The font in the page's unit.
std::string FontStyle(const layout::Font& font) {
  return "font:" + Weight(font) + CssFontSize(font.points) + " " + Faces(font.family) + ";";
}

std::string Place(const layout::Control& control) {
  return "left:" + Units(CssPixels(control.left)) + ";top:" + Units(CssPixels(control.top)) +
         ";width:" + Units(CssPixels(control.width)) +
         ";height:" + Units(CssPixels(control.height)) + ";";
}

// The colour of a control's text or background as the page's CSS gives it.
std::string ColorValue(layout::ColorRef color) {
  if (!layout::IsSystemColor(color)) {
    const Rgb rgb = FixedRgb(color);
    return "var(--fixed-" + Hex(rgb).substr(1) + ")";
  }
  return CssColor(color);
}

}  // namespace

// Narrower than the main window, on a phone: the windows are the screen's width, their controls
// one under the other in reading order (which is the order of the markup), each caption above its
// box, the boxes and buttons the screen's width and at least 44 pixels high for a finger, the box
// text at least 16 pixels (under that a phone zooms in on the box), no other text under 14.
std::string NarrowScreenCss() {
  const std::string narrower =
      Number(CssPixels(layout::kMainWindow.client_width) + 2 * kDeskPadding - 0.02);
  // The ids of the windows' client areas: with them a rule outranks each control's own place.
  std::string clients;
  for (const layout::Window* window : {&layout::kMainWindow, &layout::kAboutWindow})
    clients += (clients.empty() ? "" : ",") + ("#" + ElementId(*window, "client"));
  const std::string in_client = ":is(" + clients + ")>";
  return "@media (max-width:" + narrower +
         "px){"
         ":root{--u:1px}"
         ".desk{padding:0;display:block}"
         "main.window{outline:0}" +
         clients +
         "{width:auto;height:auto;display:flex;flex-direction:column;gap:8px;"
         "padding:16px}" +
         in_client +
         ".control{position:static;width:auto;height:auto;white-space:normal;"
         "overflow-wrap:anywhere}" +
         in_client + "label.control{font-size:14px;margin:8px 0 -4px;text-align:start}" +
         in_client + "p.control{font-size:16px;white-space:pre-line}" +
         ("#" + ElementId(layout::kAboutWindow, "client")) + ">.control{text-align:center}" +
         in_client + "input.control{min-height:48px;font-size:max(16px,var(--box-size,1em))}" +
         in_client + "button.control{min-height:48px;font-size:16px;margin-top:4px}" + in_client +
         "img.control{width:32px;height:32px;align-self:center}" + in_client +
         "p.control:empty{display:none}"
         "dialog.window{max-width:calc(100vw - 16px)}"
         ".caption{font-size:14px}"
         ".message-body{font-size:16px}"
         ".message-buttons button{min-height:48px;min-width:96px;font-size:16px}"
         "#ended{font-size:16px}"
         "}";
}

std::string ControlStyle(const layout::Control& control) {
  std::string style = Place(control) + FontStyle(control.font);
  // A box's text in the size that the program sets it to, the table's until it does.
  if (control.kind == layout::ControlKind::TextBox)
    style += "font-size:var(--box-size," + CssFontSize(control.font.points) + ");";
  if (control.alignment == layout::Alignment::Centre) style += "text-align:center;";
  // Lines broken where the text breaks them, and between words where a line is too long.
  if (control.further.wraps) style += "white-space:pre-line;";
  if (control.kind == layout::ControlKind::Label) {
    if (control.background != layout::kDefaultColor)
      style += "background:" + ColorValue(control.background) + ";";
    if (control.foreground != layout::kDefaultColor)
      style += "color:" + ColorValue(control.foreground) + ";";
  }
  return style;
}

std::string ClientStyle(const layout::Window& window) {
  return "width:" + Units(CssPixels(window.client_width)) +
         ";height:" + Units(CssPixels(window.client_height)) + ";" + FontStyle(window.font);
}

std::string PageCss() {
  const Rgb blue = FixedRgb(layout::kBlue);
  const auto fixed = [&](Rgb canvas) {
    return "--fixed-" + Hex(blue).substr(1) + ":" +
           Hex(color_contrast::ReadableOn(blue, canvas, color_contrast::kTextRatio)) + ";";
  };
  const auto frame = [](Rgb field, Rgb text, Rgb canvas) {
    return Hex(
        color_contrast::MixUntilContrast(field, text, canvas, color_contrast::kNonTextRatio));
  };
  // The page's own colours, the same in every browser, against which the fixed colours and the
  // frames are made to read.
  const auto own = [](Rgb canvas, Rgb text, Rgb field, Rgb field_text) {
    return "--canvas:" + Hex(canvas) + ";--text:" + Hex(text) + ";--field:" + Hex(field) +
           ";--field-text:" + Hex(field_text) + ";";
  };
  const auto buttons = [](Rgb face, Rgb hover, Rgb pressed) {
    return "--button:" + Hex(face) + ";--button-hover:" + Hex(hover) +
           ";--button-pressed:" + Hex(pressed) + ";";
  };
  const auto ring = [](Rgb canvas) {
    return Hex(color_contrast::ReadableOn(kFocusBlue, canvas, color_contrast::kNonTextRatio));
  };
  std::string css;
  // The unit: a CSS pixel, or less where the main window would not fit the screen's width.
  css += ":root{--title-bar:" + Hex(kTitleBar) + ";--title-bar-text:" + Hex(kTitleBarText) + "}";
  css += ":root{color-scheme:light dark;--u:min(1px,calc((100vw - " + Number(2 * kDeskPadding) +
         "px) / " + Number(CssPixels(layout::kMainWindow.client_width)) + "));" +
         own(kLightCanvas, kLightText, kLightField, kLightFieldText) + fixed(kLightCanvas) +
         buttons(kLightButton, kLightButtonHover, kLightButtonPressed) +
         "--frame:" + frame(kLightField, kLightFieldText, kLightCanvas) +
         ";--ring:" + ring(kLightCanvas) + "}";
  css += "@media (prefers-color-scheme:dark){:root{" +
         own(kDarkCanvas, kDarkText, kDarkField, kDarkFieldText) + fixed(kDarkCanvas) +
         buttons(kDarkButton, kDarkButtonHover, kDarkButtonPressed) +
         "--frame:" + frame(kDarkField, kDarkFieldText, kDarkCanvas) +
         ";--ring:" + ring(kDarkCanvas) + "}}";
  css +=
      "[hidden]{display:none!important}"
      "html,body{margin:0;background:var(--canvas);color:var(--text)}"
      "body{min-height:100vh;overflow-x:hidden}"
      ".desk{padding:" +
      Units(kDeskPadding) +
      ";display:flex;justify-content:center}"
      // The frame is an outline, drawn around the window without moving what is inside it.
      ".window{outline:1px solid var(--frame);border:0;background:var(--canvas);color:var(--text);"
      "padding:0;margin:0}"
      ".client{position:relative;box-sizing:content-box}"
      ".control{position:absolute;box-sizing:border-box;margin:0;padding:0;overflow:hidden;"
      "white-space:nowrap}"
      // Captions are never cut: on the narrowest screens one may reach past its box (into the
      // empty part beside it) rather than lose letters.
      "p.control,label.control,h1.control,h2.control{display:block;overflow:visible}"
      "input.control{border:" +
      Units(kBoxFrame) +
      " solid var(--frame);background:var(--field);color:var(--field-text);padding:0 " +
      Units(kBoxPadding) +
      "}"
      "button{appearance:none;-webkit-appearance:none;background:var(--button);color:var(--text);"
      "border:1px solid var(--frame);border-radius:calc(3 * var(--u));padding:0}"
      "button:hover{background:var(--button-hover)}"
      "button:active{background:var(--button-pressed)}"
      // The button that Enter presses: a second frame inside its own, as the desktops draw it.
      "button.control[data-default]{box-shadow:inset 0 0 0 calc(1 * var(--u)) var(--text)}"
      "img.control{image-rendering:pixelated;object-fit:fill}"
      ".control:focus-visible,button:focus-visible{outline:calc(2 * var(--u)) solid var(--ring);"
      "outline-offset:calc(1 * var(--u))}"
      "input.control:focus{outline:calc(2 * var(--u)) solid var(--ring);outline-offset:0}"
      "dialog.window{position:fixed;inset:0;margin:auto;height:fit-content;width:fit-content;"
      "max-width:100vw;box-shadow:0 calc(4 * var(--u)) calc(16 * var(--u)) #0008}"
      // The program places About itself, centred with its corner on a whole screen pixel.
      "dialog#About{inset:auto;margin:0}"
      "dialog::backdrop{background:transparent}"
      ".caption{font:bold " +
      FontSize(11) + " " + Faces("MS Sans Serif") +
      ";height:calc(20 * var(--u));line-height:calc(20 * var(--u));box-sizing:border-box;"
      "padding:0 calc(6 * var(--u));white-space:nowrap;"
      "background:var(--title-bar);color:var(--title-bar-text)}"
      ".message-body{display:flex;align-items:center;gap:calc(12 * var(--u));"
      "padding:calc(16 * var(--u)) calc(20 * var(--u));font:" +
      FontSize(11) + " " + Faces("MS Sans Serif") +
      "}"
      ".message-body p{margin:0}"
      ".message-body svg{width:calc(32 * var(--u));height:calc(32 * var(--u));flex:none}"
      ".message-buttons{display:flex;justify-content:center;padding:0 0 calc(12 * var(--u))}"
      ".message-buttons button{min-width:calc(75 * var(--u));min-height:calc(23 * var(--u));"
      "font:bold " +
      FontSize(11) + " " + Faces("MS Sans Serif") +
      "}"
      "#ended{font:" +
      FontSize(14) + " sans-serif;text-align:center;padding:calc(32 * var(--u))}";
  return css;
}

// Points as CSS pixels at 96 per inch.
std::string CssFontSize(double points) {
  return FontSize(points * 96.0 / 72.0);
}

std::string CssFont(const layout::Font& font) {
  return Weight(font) + Number(font.points * 96.0 / 72.0) + "px " + Faces(font.family);
}

double CssTextRoom(const layout::Control& box) {
  return CssPixels(box.width) - 2 * (kBoxFrame + kBoxPadding) - 1;
}

std::string CssColor(layout::ColorRef color) {
  if (layout::IsSystemColor(color)) {
    switch (layout::SystemColorIndex(color)) {
      case 5:  // the window's background and text: the page's own
        return "var(--canvas)";
      case 8:
        return "var(--text)";
      default:
        return "var(--canvas)";
    }
  }
  char text[32];
  std::snprintf(text, sizeof text, "rgb(%u %u %u)", layout::Red(color), layout::Green(color),
                layout::Blue(color));
  return text;
}

}  // namespace tessavel::web
