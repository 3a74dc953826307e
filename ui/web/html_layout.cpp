#include "html_layout.h"

#include <array>
#include <cstdio>

#include "core/identity.h"
#include "services/calendar_text.h"
#include "ui/color_contrast.h"
#include "ui/window_logic.h"

namespace tessavel::web {
namespace {

using color_contrast::Rgb;

// Chromium's own colours for its system colours: a page that follows the reader's scheme gets
// these, and the fixed colours are made to read against them.
constexpr Rgb kLightCanvas{255, 255, 255};
constexpr Rgb kDarkCanvas{18, 18, 18};
constexpr Rgb kLightField{255, 255, 255};
constexpr Rgb kDarkField{59, 59, 59};
constexpr Rgb kLightFieldText{0, 0, 0};
constexpr Rgb kDarkFieldText{255, 255, 255};
constexpr Rgb kFocusBlue{0, 95, 204};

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

// Text as HTML text or an attribute's value.
std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// A number as CSS writes it: 491, 24.5 (the shortest digits, as the Span box writes numbers).
std::string Number(double value) {
  return NumberToText(value);
}

// A text box's frame and its room on either side of the text, in CSS pixels.
constexpr double kBoxFrame = 1;
constexpr double kBoxPadding = 2;

// A length in twips as CSS pixels: 15 twips to the pixel.
double CssPixels(int twips) {
  return twips / static_cast<double>(layout::kTwipsPerPixel);
}

// A length in the page's unit, which shrinks the windows as one piece on a narrow screen.
std::string Units(double pixels) {
  return "calc(" + Number(pixels) + " * var(--u))";
}

// The font's faces, then faces of like kind that the common systems carry, then the generic one.
std::string Faces(std::string_view family) {
  // Single quotes, so that the faces can stand in a style attribute.
  if (family == "MS Sans Serif")
    return "'MS Sans Serif', 'Microsoft Sans Serif', 'Liberation Sans', Arial, sans-serif";
  if (family == "Arial") return "Arial, 'Liberation Sans', Helvetica, sans-serif";
  if (family == "Black Chancery")
    return "'Black Chancery', 'Monotype Corsiva', 'URW Chancery L', Z003, 'Apple Chancery', "
           "'Segoe Script', cursive";
  return "'" + std::string(family) + "', sans-serif";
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

std::string ControlHtml(const layout::Window& window, const layout::Control& control,
                        const PageLinks& links) {
  std::string style = Place(control) + FontStyle(control.font);
  if (control.alignment == layout::Alignment::Centre) style += "text-align:center;";
  if (control.kind == layout::ControlKind::Label) {
    if (control.background != layout::kDefaultColor)
      style += "background:" + ColorValue(control.background) + ";";
    if (control.foreground != layout::kDefaultColor)
      style += "color:" + ColorValue(control.foreground) + ";";
  }
  const std::string id =
      std::string(window.name == "Form1" ? "" : "About-") + std::string(control.name);
  const std::string common = "id=\"" + id + "\" class=\"control\" style=\"" + style + "\"";
  const std::string caption = Escaped(control.caption);
  switch (control.kind) {
    case layout::ControlKind::PushButton:
      return "<button type=\"button\" " + common + ">" + caption + "</button>";
    case layout::ControlKind::TextBox: {
      std::string box = "<input type=\"text\" " + common +
                        " autocomplete=\"off\" spellcheck=\"false\" aria-describedby=\"" + id +
                        "-words\"";
      if (control.max_length > 0)
        box += " maxlength=\"" + std::to_string(control.max_length) + "\"";
      return box + ">";
    }
    case layout::ControlKind::PictureBox:
      // Drawn for each common pixel ratio, so that it is shown pixel for pixel at each.
      return "<img " + common + " src=\"" + Escaped(links.face_src) + "\" srcset=\"" +
             Escaped(links.face_srcset) +
             "\" alt=\"Smiling face\" tabindex=\"0\" draggable=\"false\">";
    case layout::ControlKind::Label:
      break;
  }
  // The window's title is its heading; a caption that names a box is that box's label.
  if (control.name == "Label1") {
    const char* level = window.name == "Form1" ? "h1" : "h2";
    return std::string("<") + level + " " + common + ">" + caption + "</" + level + ">";
  }
  if (!control.labels.empty())
    return "<label for=\"" + std::string(window.name == "Form1" ? "" : "About-") +
           std::string(control.labels) + "\" " + common + ">" + caption + "</label>";
  return "<p " + common + ">" + caption + "</p>";
}

std::string ClientHtml(const layout::Window& window, const PageLinks& links) {
  std::string html =
      "<div class=\"client\" style=\"width:" + Units(CssPixels(window.client_width)) +
      ";height:" + Units(CssPixels(window.client_height)) + ";" + FontStyle(window.font) + "\">";
  for (const layout::Control* control : window_logic::ReadingOrder(window))
    html += ControlHtml(window, *control, links);
  return html + "</div>";
}

std::string Css() {
  const Rgb blue = FixedRgb(layout::kBlue);
  const auto fixed = [&](Rgb canvas) {
    return "--fixed-" + Hex(blue).substr(1) + ":" +
           Hex(color_contrast::ReadableOn(blue, canvas, color_contrast::kTextRatio)) + ";";
  };
  const auto frame = [](Rgb field, Rgb text, Rgb canvas) {
    return Hex(
        color_contrast::MixUntilContrast(field, text, canvas, color_contrast::kNonTextRatio));
  };
  const auto ring = [](Rgb canvas) {
    return Hex(color_contrast::ReadableOn(kFocusBlue, canvas, color_contrast::kNonTextRatio));
  };
  std::string css;
  // The unit: a CSS pixel, or less where the main window would not fit the screen's width.
  css += ":root{color-scheme:light dark;--u:min(1px,calc((100vw - 8px) / " +
         Number(CssPixels(layout::kMainWindow.client_width)) + "));" + fixed(kLightCanvas) +
         "--frame:" + frame(kLightField, kLightFieldText, kLightCanvas) +
         ";--ring:" + ring(kLightCanvas) + "}";
  css += "@media (prefers-color-scheme:dark){:root{" + fixed(kDarkCanvas) +
         "--frame:" + frame(kDarkField, kDarkFieldText, kDarkCanvas) +
         ";--ring:" + ring(kDarkCanvas) + "}}";
  css +=
      "[hidden]{display:none!important}"
      "html,body{margin:0;background:Canvas;color:CanvasText}"
      "body{min-height:100vh;overflow-x:hidden}"
      ".desk{padding:calc(4 * var(--u));display:flex;justify-content:center}"
      // The frame is an outline, drawn around the window without moving what is inside it.
      ".window{outline:1px solid var(--frame);border:0;background:Canvas;color:CanvasText;"
      "padding:0;margin:0}"
      ".client{position:relative;box-sizing:content-box}"
      ".control{position:absolute;box-sizing:border-box;margin:0;padding:0;overflow:hidden;"
      "white-space:nowrap}"
      // Captions are never cut: on the narrowest screens one may reach past its box (into the
      // empty room beside it) rather than lose letters.
      "p.control,label.control,h1.control,h2.control{display:block;overflow:visible}"
      "input.control{border:" +
      Units(kBoxFrame) + " solid var(--frame);background:Field;color:FieldText;padding:0 " +
      Units(kBoxPadding) +
      "}"
      "button.control{padding:0}"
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
      "background:Highlight;color:HighlightText}"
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

constexpr std::string_view kExclamation =
    "<svg viewBox=\"0 0 32 32\" aria-hidden=\"true\"><path d=\"M16 2 31 29H1Z\" fill=\"#ffd500\" "
    "stroke=\"#000\" stroke-width=\"1.5\" stroke-linejoin=\"round\"/><path d=\"M14.5 10h3l-.6 "
    "11h-1.8zM16 23a1.8 1.8 0 1 1 0 3.6 1.8 1.8 0 0 1 0-3.6z\"/></svg>";

}  // namespace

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
      case 5:
        return "Canvas";
      case 8:
        return "CanvasText";
      case 15:
        return "ButtonFace";
      case 18:
        return "ButtonText";
      default:
        return "Canvas";
    }
  }
  char text[32];
  std::snprintf(text, sizeof text, "rgb(%u %u %u)", layout::Red(color), layout::Green(color),
                layout::Blue(color));
  return text;
}

std::string PageHtml(const PageLinks& links) {
  const std::string caption = Escaped(layout::kMainWindow.caption);
  std::string html =
      "<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<meta name=\"color-scheme\" content=\"light dark\">\n<title>" +
      caption + "</title>\n" + links.head + "<style>" + Css() + "</style>\n" + links.script +
      "</head>\n<body>\n<div class=\"desk\">\n<main id=\"Form1\" class=\"window\" aria-label=\"" +
      caption + "\">" + ClientHtml(layout::kMainWindow, links) +
      "</main>\n</div>\n"
      "<dialog id=\"About\" class=\"window\" aria-labelledby=\"About-caption\">"
      "<div class=\"caption\" id=\"About-caption\">" +
      Escaped(layout::kAboutWindow.caption) + "</div>" + ClientHtml(layout::kAboutWindow, links) +
      "</dialog>\n"
      "<dialog id=\"message\" class=\"window\" role=\"alertdialog\" "
      "aria-labelledby=\"message-caption\" aria-describedby=\"message-text\">"
      "<div class=\"caption\" id=\"message-caption\">" +
      std::string(kApplicationTitle) +
      "</div><div class=\"message-body\"><span id=\"message-icon\" hidden>" +
      std::string(kExclamation) +
      "</span><p id=\"message-text\"></p></div>"
      "<div class=\"message-buttons\"><button type=\"button\" id=\"message-ok\">OK</button></div>"
      "</dialog>\n"
      "<div id=\"ended\" hidden><p>Tessavel has ended. Close this tab, or start again.</p>"
      "<button type=\"button\" id=\"start-again\">Start again</button></div>\n"
      "<div hidden><span id=\"txtFromDate-words\"></span><span id=\"txtToDate-words\"></span>"
      "<span id=\"txtSpan-words\"></span></div>\n"
      "</body>\n</html>\n";
  return html;
}

}  // namespace tessavel::web
