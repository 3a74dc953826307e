#include "html_layout.h"

#include "core/identity.h"
#include "services/catalogue.h"
#include "ui/layout_queries.h"

namespace tessavel::web {
namespace {

// The element of a window's client area, by the window's element ids: "client", "About-client".
constexpr std::string_view kClient = "client";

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

std::string ControlHtml(const layout::Window& window, const layout::Control& control,
                        const PageLinks& links) {
  const std::string id = ElementId(window, control.name);
  const std::string common = "id=\"" + id + "\" class=\"control\"";
  const std::string caption = Escaped(control.caption);
  switch (control.kind) {
    case layout::ControlKind::PushButton:
      // The window's default button looks it until another button takes the focus.
      return "<button type=\"button\" " + common +
             (control.further.default_button ? " data-default=\"true\"" : "") + ">" + caption +
             "</button>";
    case layout::ControlKind::TextBox: {
      return "<input type=\"text\" " + common +
             " enterkeyhint=\"go\" autocomplete=\"off\" autocapitalize=\"off\" "
             "autocorrect=\"off\" spellcheck=\"false\" aria-describedby=\"" +
             WordsId(id) + "\">";
    }
    case layout::ControlKind::PictureBox:
      // Drawn for each common pixel ratio, so that it is shown pixel for pixel at each.
      return "<img " + common + " src=\"" + Escaped(links.face_src) + "\" srcset=\"" +
             Escaped(links.face_srcset) + "\" alt=\"" +
             std::string(CatalogueOf(Language::English).Say(Phrase::kFaceDescription)) +
             "\" tabindex=\"0\" draggable=\"false\">";
    case layout::ControlKind::Label:
      break;
  }
  // The window's title is its heading; a caption that names a box is that box's label.
  if (control.further.heading) {
    const char* level = &window == &layout::kMainWindow ? "h1" : "h2";
    return std::string("<") + level + " " + common + ">" + caption + "</" + level + ">";
  }
  // A live label is a status line: a change of its text is told, politely. A label whose text is
  // selected takes the focus from a click (never from Tab), so that the keys select and copy it.
  const std::string focus = control.further.selectable ? " tabindex=\"-1\"" : "";
  if (control.further.live)
    return "<p " + common + " role=\"status\" aria-live=\"polite\"" + focus + ">" + caption +
           "</p>";
  if (!control.further.labels.empty())
    return "<label for=\"" + ElementId(window, control.further.labels) + "\" " + common + ">" +
           caption + "</label>";
  return "<p " + common + ">" + caption + "</p>";
}

std::string ClientHtml(const layout::Window& window, const PageLinks& links) {
  std::string html = "<div class=\"client\" id=\"" + ElementId(window, kClient) + "\">";
  for (const layout::Control* control : layout::ReadingOrder(window))
    html += ControlHtml(window, *control, links);
  return html + "</div>";
}

constexpr std::string_view kExclamation =
    "<svg viewBox=\"0 0 32 32\" aria-hidden=\"true\"><path d=\"M16 2 31 29H1Z\" fill=\"#ffd500\" "
    "stroke=\"#000\" stroke-width=\"1.5\" stroke-linejoin=\"round\"/><path d=\"M14.5 10h3l-.6 "
    "11h-1.8zM16 23a1.8 1.8 0 1 1 0 3.6 1.8 1.8 0 0 1 0-3.6z\"/></svg>";

}  // namespace

std::string PageStyleSheet() {
  // Every place, size, font and colour as a rule of the sheet, by element id: the page has no
  // style attribute, so that a policy can allow its one sheet by its hash.
  std::string sheet = PageCss();
  for (const layout::Window* window : {&layout::kMainWindow, &layout::kAboutWindow}) {
    sheet += "#" + ElementId(*window, kClient) + "{" + ClientStyle(*window) + "}";
    for (const layout::Control& control : window->controls)
      sheet += "#" + ElementId(*window, control.name) + "{" + ControlStyle(control) + "}";
  }
  // Last, so that on a narrow screen it outranks the places above.
  return sheet + NarrowScreenCss();
}

std::string ElementId(const layout::Window& window, std::string_view control) {
  if (&window == &layout::kMainWindow) return std::string(control);
  return std::string(window.name) + "-" + std::string(control);
}

std::string WordsId(std::string_view box_id) {
  return std::string(box_id) + "-words";
}

std::string PageHtml(const PageLinks& links) {
  const layout::Window& main = layout::kMainWindow;
  const layout::Window& about = layout::kAboutWindow;
  const std::string caption = Escaped(main.caption);
  const auto id = [](std::string_view name) { return "id=\"" + Escaped(name) + "\""; };
  const std::string about_caption = ElementId(about, "caption");
  std::string words;
  for (const Box box : kBoxes) words += "<span " + id(WordsId(FactsOf(box).control)) + "></span>";
  using namespace page_ids;
  return "<!doctype html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
         "<meta name=\"color-scheme\" content=\"light dark\">\n"
         // The browser's own frame around the page in the page's colours, light and dark.
         "<meta name=\"theme-color\" content=\"#ffffff\" media=\"(prefers-color-scheme: light)\">\n"
         "<meta name=\"theme-color\" content=\"#121212\" media=\"(prefers-color-scheme: dark)\">\n"
         "<meta name=\"description\" "
         "content=\"" +
         Escaped(CatalogueOf(Language::English).Say(Phrase::kDescription)) + "\">\n<title>" +
         caption + "</title>\n" + links.head + "<style>" + PageStyleSheet() + "</style>\n" +
         links.script + "</head>\n<body>\n<div " + id(kDesk) + " class=\"desk\">\n<main " +
         id(main.name) + " class=\"window\" aria-label=\"" + caption + "\">" +
         ClientHtml(main, links) +
         "</main>\n</div>\n"
         // About opens beside the main window, which it does not hold up.
         "<dialog " +
         id(about.name) + " class=\"window\" aria-labelledby=\"" + about_caption +
         "\"><div class=\"caption\" " + id(about_caption) + ">" + Escaped(about.caption) +
         "</div>" + ClientHtml(about, links) +
         "</dialog>\n"
         "<dialog " +
         id(kMessage) + " class=\"window\" role=\"alertdialog\" aria-labelledby=\"" +
         std::string(kMessageCaption) + "\" aria-describedby=\"" + std::string(kMessageText) +
         "\"><div class=\"caption\" " + id(kMessageCaption) + ">" + Escaped(kApplicationTitle) +
         "</div><div class=\"message-body\"><span " + id(kMessageIcon) + " hidden>" +
         std::string(kExclamation) + "</span><p " + id(kMessageText) +
         "></p></div>"
         "<div class=\"message-buttons\"><button type=\"button\" " +
         id(kMessageOk) +
         ">OK</button></div></dialog>\n"
         "<div " +
         id(kEnded) + " hidden><p>" + Escaped(CatalogueOf(Language::English).Say(Phrase::kEnded)) +
         "</p><button type=\"button\" " + id(kStartAgain) + ">" +
         Escaped(CatalogueOf(Language::English).Say(Phrase::kStartAgain)) +
         "</button></div>\n"
         "<div hidden>" +
         words + "</div>\n" + links.body_end + "</body>\n</html>\n";
}

}  // namespace tessavel::web
