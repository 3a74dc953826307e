#include "page_view.h"

#include "address.h"
#include "html_layout.h"
#include "ui/layout_queries.h"

namespace tessavel::web {
namespace {

const layout::Window& kMain = layout::kMainWindow;

std::string BoxId(Box box) {
  return ElementId(kMain, FactsOf(box).control);
}

// The name of the main window's control whose element is `id`; empty for any other element.
std::string_view ControlOf(std::string_view id) {
  for (const layout::Control& control : kMain.controls)
    if (ElementId(kMain, control.name) == id) return control.name;
  return {};
}

}  // namespace

PageView::PageView(MessageDialog& message, AboutDialog& about, ProgramEnd& end)
    : message_(message), about_(about), end_(end) {
  for (const Box box : kBoxes) points_[box] = layout::BoxControl(box).font.points;
}

void PageView::ListenTo(Listeners& listeners) {
  for (const layout::Control& control : kMain.controls) {
    const std::string id = ElementId(kMain, control.name);
    if (control.kind == layout::ControlKind::PushButton)
      listeners.Listen(id, "click", *this, kPress, control.name);
    if (!BoxNamed(control.name)) continue;
    listeners.Listen(id, "input", *this, kType, control.name);
    listeners.Listen(id, "keydown", *this, kEnter, control.name);
    listeners.Listen(id, "blur", *this, kLeft, control.name);
  }
  // A line of text that people select: the keys that select all select it alone, not the page.
  for (const layout::Control& control : kMain.controls)
    if (control.further.selectable)
      listeners.Listen(ElementId(kMain, control.name), "keydown", *this, kSelectAll, control.name);
  listeners.Listen(kMain.name, "focusin", *this, kFocusIn);
  listeners.Listen({}, "keydown", *this, kKeyOnPage, {}, true);
}

void PageView::Load(const Settings& settings) {
  presenter_.UseSettings(settings);
  presenter_.Load(BoxesFromQuery(dom::Query(), presenter_.Now()));
  // Typing replaces today's date rather than adding to it.
  dom::Focus(BoxId(Box::FromDate), true);
}

bool PageView::Handle(int action, std::string_view control, const dom::Event& event) {
  switch (action) {
    case kPress:
      presenter_.Pressed(layout::CommandOf(kMain, control));
      return false;
    case kType:
      if (const auto box = BoxNamed(control)) presenter_.TextChanged(*box);
      return false;
    case kEnter:
      if (event.key != "Enter") return false;
      presenter_.Pressed(layout::CommandOf(kMain, layout::ButtonForEnter(kMain, control)));
      return true;
    case kFocusIn: {
      const std::string_view pressed = layout::ButtonForEnter(kMain, ControlOf(event.target));
      for (const layout::Control& button : kMain.controls)
        if (button.kind == layout::ControlKind::PushButton)
          dom::SetAttribute(ElementId(kMain, button.name), "data-default",
                            button.name == pressed ? "true" : "");
      return false;
    }
    case kKeyOnPage:
      return event.key == "Escape" && !message_.IsOpen();
    case kSelectAll:
      if (!event.command || (event.key != "a" && event.key != "A")) return false;
      dom::SelectContents(ElementId(kMain, control));
      return true;
    case kLeft:
      if (const auto box = BoxNamed(control)) presenter_.FocusLeft(*box);
      return false;
    default:
      return false;
  }
}

std::string PageView::BoxText(Box box) const {
  return dom::Value(BoxId(box));
}

void PageView::WriteBoxText(Box box, const std::string& text, BoxWrite write) {
  if (write == BoxWrite::Edit)
    dom::EditValue(BoxId(box), text);
  else
    dom::SetValue(BoxId(box), text);
}

void PageView::SetBoxPoints(Box box, double points) {
  if (points == points_[box]) return;
  points_[box] = points;
  // The size that the box's rules take: on a narrow screen never under what a phone reads
  // without zooming in.
  dom::SetStyle(BoxId(box), "--box-size", CssFontSize(points));
}

bool PageView::TextFits(Box box, const std::string& text, double points) const {
  const layout::Control& entry = layout::BoxControl(box);
  layout::Font font = entry.font;
  font.points = points;
  return dom::TextWidth(text, CssFont(font)) <= CssTextRoom(entry);
}

void PageView::Describe(Box box, const std::string& words) {
  const std::string id = BoxId(box);
  dom::SetAttribute(id, "title", words);
  dom::SetText(WordsId(id), words);
}

void PageView::ShowAnswer(const std::string& text) {
  dom::SetText(ElementId(kMain, layout::AnswerLineControl().name), text);
}

void PageView::ShowFromStart(Box box) {
  dom::ScrollToStart(BoxId(box));
}

void PageView::ShowMessage(std::string_view prompt, std::optional<int> flags,
                           std::optional<std::string_view> title, Box focus) {
  message_.Show(prompt, flags, title, BoxId(focus));
}

void PageView::Beep() {
  dom::Beep(880, 0.15);
}

void PageView::OpenAbout() {
  about_.Open();
}

void PageView::EndProgram() {
  end_.End();
}

void PageView::Calculated(const PerBox<std::optional<std::string>>& asked) {
  dom::ReplaceQuery(QueryOfBoxes(asked, presenter_.Now()));
}

}  // namespace tessavel::web
