// Tessavel in a web page: the page that the tables drew, bound to the presenter. Each control's
// events are registered here from the window tables, by element id; everything they do is the
// presenter's, the core's and window_logic's.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "address.h"
#include "core/identity.h"
#include "core/user_texts.h"
#include "dom.h"
#include "html_layout.h"
#include "services/calendar_text.h"
#include "ui/layout.h"
#include "ui/main_presenter.h"
#include "ui/main_view.h"
#include "ui/window_logic.h"
#include "web_clock.h"

namespace tessavel::web {
namespace {

const layout::Window& kMain = layout::kMainWindow;
const layout::Window& kAbout = layout::kAboutWindow;

const layout::Control& TableEntry(Box box) {
  return *layout::FindControl(kMain, window_logic::BoxControlName(box));
}

std::string BoxId(Box box) {
  return ElementId(kMain, window_logic::BoxControlName(box));
}

// The name of the control of `window` whose element is `id`; empty for any other element.
std::string_view ControlOf(const layout::Window& window, std::string_view id) {
  for (const layout::Control& control : window.controls)
    if (ElementId(window, control.name) == id) return control.name;
  return {};
}

class PageView final : public MainView {
 public:
  // The script is fetched beside the page and runs as soon as it is there, so that the
  // WebAssembly is made ready while the page is read and drawn; the program starts once the page
  // is all there.
  void StartWhenParsed() {
    if (dom::DocumentParsed())
      Start();
    else
      Listen({}, "DOMContentLoaded", Act::Parsed);
  }

 private:
  void Start() {
    ListenToTheTables();
    // The address may give the boxes their texts.
    presenter_.Load(BoxesFromQuery(dom::Query()));
    // Typing replaces today's date rather than adding to it.
    dom::Focus(BoxId(Box::FromDate), true);
    dom::MarkReady();
#ifdef TESSAVEL_SERVICE_WORKER
    // Offline once visited; asked for after the page has loaded, so that it never slows it.
    dom::RegisterWorker(TESSAVEL_SERVICE_WORKER);
#endif
  }

  std::string BoxText(Box box) const override {
    return dom::Value(BoxId(box));
  }
  void WriteBoxText(Box box, const std::string& text) override {
    dom::SetValue(BoxId(box), text);
  }
  void SetBoxPoints(Box box, double points) override {
    dom::SetStyle(BoxId(box), "font-size", CssFontSize(points));
  }
  // Measured at the table's scale: the page shrinks box and text as one piece.
  bool TextFits(Box box, const std::string& text, double points) const override {
    const layout::Control& entry = TableEntry(box);
    layout::Font font = entry.font;
    font.points = points;
    return dom::TextWidth(text, CssFont(font)) <= CssTextRoom(entry);
  }
  // As its tooltip and its accessible description.
  void Describe(Box box, const std::string& words) override {
    const std::string id = BoxId(box);
    dom::SetAttribute(id, "title", words);
    dom::SetText(WordsId(id), words);
  }

  // A status line, which screen readers tell politely when it changes.
  void ShowAnswer(const std::string& text) override {
    dom::SetText(ElementId(kMain, window_logic::kAnswerLine), text);
  }

  void ShowMessage(std::string_view prompt, std::optional<int> flags,
                   std::optional<std::string_view> title) override {
    // Every message ends the command, so nothing waits for the box to be dismissed.
    message_return_focus_ = dom::FocusedId();
    dom::SetText(page_ids::kMessageCaption, title.value_or(kApplicationTitle));
    dom::SetText(page_ids::kMessageText, prompt);
    dom::SetHidden(page_ids::kMessageIcon, flags != kExclamationOk);
    dom::ShowDialog(page_ids::kMessage, true);
    dom::Focus(page_ids::kMessageOk);
  }

  void Beep() override {
    dom::Beep(880, 0.15);
  }

  void OpenAbout() override {
    const std::string about(kAbout.name);
    if (dom::DialogOpen(about)) {
      // In front of the main window again, with the focus where it was.
      dom::SetStyle(about, "z-index", std::to_string(++about_front_));
      dom::Focus(about_last_focus_.empty() ? DefaultButtonId(kAbout) : about_last_focus_);
      return;
    }
    // The About window's Load, each time it opens: the sign © in its credit line.
    const layout::Control* credit = layout::FindControl(kAbout, window_logic::kCreditLine);
    dom::SetText(ElementId(kAbout, credit->name),
                 window_logic::CreditLineWithSign(credit->caption));
    about_last_focus_.clear();
    dom::ShowDialog(about, false);
    dom::Focus(DefaultButtonId(kAbout));
    CentreAbout();
  }

  void EndProgram() override {
    dom::CloseWindow(On(Act::Ended));
  }

  // The answer in the address, to bookmark or to share.
  void Calculated() override {
    dom::ReplaceQuery(
        QueryOfBoxes({BoxText(Box::FromDate), BoxText(Box::ToDate), BoxText(Box::Span)}));
  }

  static std::string DefaultButtonId(const layout::Window& window) {
    return ElementId(window, window_logic::ButtonForEnter(window, {}));
  }

  // What an event of the page does. Each listener is an action, with the control it is on.
  enum class Act {
    Press,          // a button of the main window: the presenter presses it
    Type,           // a box of the main window changed
    FocusInMain,    // the focused button, else the default button, looks like the default
    EnterInBox,     // a key in a box: Enter presses the window's default button
    CloseAbout,     // About's button, OK
    KeyInAbout,     // Enter anywhere in About but on a button, which the browser presses itself
    FocusInAbout,   // remembered, to give back when About comes to the front again
    AboutClosed,    // the focus goes back to the About button where it was in About
    CloseMessage,   // the message box's OK
    MessageClosed,  // the focus goes back where it was before the message
    Cancel,         // Escape on About: nothing, it has no cancel button
    KeyOnPage,      // Escape: nothing, but in a message box, which it closes as OK does
    Resized,        // About is centred again
    StartAgain,     // after Exit in a tab
    Ended,          // Exit, where the browser would not close the window
    Parsed,         // the whole page is there: the program starts
  };
  struct Listener {
    Act act;
    std::string_view control;
  };

  int On(Act act, std::string_view control = {}) {
    listeners_.push_back({act, control});
    return static_cast<int>(listeners_.size()) - 1;
  }

  void Listen(std::string_view id, std::string_view type, Act act, std::string_view control = {},
              bool capture = false) {
    dom::Listen(id, type, On(act, control), capture);
  }

  void ListenToTheTables() {
    for (const layout::Control& control : kMain.controls) {
      const std::string id = ElementId(kMain, control.name);
      if (control.kind == layout::ControlKind::PushButton)
        Listen(id, "click", Act::Press, control.name);
      if (!window_logic::BoxNamed(control.name)) continue;
      Listen(id, "input", Act::Type, control.name);
      Listen(id, "keydown", Act::EnterInBox, control.name);
    }
    for (const layout::Control& control : kAbout.controls)
      if (control.kind == layout::ControlKind::PushButton)
        Listen(ElementId(kAbout, control.name), "click", Act::CloseAbout);
    Listen(kAbout.name, "keydown", Act::KeyInAbout);
    Listen(kAbout.name, "focusin", Act::FocusInAbout);
    Listen(kAbout.name, "close", Act::AboutClosed);
    Listen(kMain.name, "focusin", Act::FocusInMain);
    Listen(kAbout.name, "cancel", Act::Cancel);
    Listen(page_ids::kMessageOk, "click", Act::CloseMessage);
    Listen(page_ids::kMessage, "close", Act::MessageClosed);
    Listen({}, "keydown", Act::KeyOnPage, {}, true);
    Listen({}, "resize", Act::Resized);
    Listen(page_ids::kStartAgain, "click", Act::StartAgain);
  }

 public:
  // An event of the page, by the handle that its listener was given. True prevents the
  // browser's own action.
  bool Handle(int handle, const dom::Event& event) {
    if (handle < 0 || static_cast<std::size_t>(handle) >= listeners_.size()) return false;
    const Listener& listener = listeners_[static_cast<std::size_t>(handle)];
    switch (listener.act) {
      case Act::Press:
        presenter_.Pressed(listener.control);
        return false;
      case Act::Type:
        if (const auto box = window_logic::BoxNamed(listener.control)) presenter_.TextChanged(*box);
        return false;
      case Act::FocusInMain: {
        const std::string_view pressed =
            window_logic::ButtonForEnter(kMain, ControlOf(kMain, event.target));
        for (const layout::Control& control : kMain.controls)
          if (control.kind == layout::ControlKind::PushButton)
            dom::SetAttribute(ElementId(kMain, control.name), "data-default",
                              control.name == pressed ? "true" : "");
        return false;
      }
      case Act::EnterInBox:
        if (event.key != "Enter") return false;
        presenter_.Pressed(window_logic::ButtonForEnter(kMain, listener.control));
        return true;
      case Act::CloseAbout:
        dom::CloseDialog(kAbout.name);
        return false;
      case Act::KeyInAbout: {
        if (event.key != "Enter") return false;
        const layout::Control* on = layout::FindControl(kAbout, ControlOf(kAbout, event.target));
        if (on && on->kind == layout::ControlKind::PushButton) return false;
        dom::CloseDialog(kAbout.name);
        return true;
      }
      case Act::FocusInAbout:
        about_last_focus_ = std::string(event.target);
        return false;
      case Act::AboutClosed:
        if (dom::FocusWithin(kAbout.name)) dom::Focus(ElementId(kMain, "btnAbout"));
        return false;
      case Act::CloseMessage:
        dom::CloseDialog(page_ids::kMessage);
        return false;
      case Act::MessageClosed:
        if (!message_return_focus_.empty()) dom::Focus(message_return_focus_);
        return false;
      case Act::Cancel:
        return true;
      case Act::KeyOnPage:
        return event.key == "Escape" && !dom::DialogOpen(page_ids::kMessage);
      case Act::Resized:
        if (dom::DialogOpen(kAbout.name)) CentreAbout();
        return false;
      case Act::Parsed:
        Start();
        return false;
      case Act::StartAgain:
        dom::Reload();
        return false;
      case Act::Ended:
        // A tab that the page did not open cannot be closed by it: the program ends as a closed
        // window would, and the page says so and offers to start again.
        dom::CloseDialog(kAbout.name);
        dom::CloseDialog(page_ids::kMessage);
        dom::SetHidden(page_ids::kDesk, true);
        dom::SetHidden(page_ids::kEnded, false);
        dom::Focus(page_ids::kStartAgain);
        return false;
    }
    return false;
  }

 private:
  // Centred in the viewport, as the desktop centres it on the screen, with its corner on a whole
  // pixel of the screen so that its picture is drawn pixel for pixel.
  void CentreAbout() {
    const dom::Geometry at = dom::Measure(kAbout.name);
    constexpr float kTwips = layout::kTwipsPerPixel;
    const auto place = window_logic::CentreOnScreen(static_cast<float>(at.viewport_width) * kTwips,
                                                    static_cast<float>(at.viewport_height) * kTwips,
                                                    static_cast<float>(at.width) * kTwips,
                                                    static_cast<float>(at.height) * kTwips);
    // The browser holds places in 64ths of a CSS pixel: a whole screen pixel at 1.25 (0.8 of a
    // CSS pixel) is not one of them, but every 4 CSS pixels are whole screen pixels at 1.25, 1.5,
    // 1.75 and 2. So the corner goes to the nearest step of whole CSS pixels that is both.
    int step = 1;
    while (step < 16 && std::fabs(step * at.pixel_ratio - std::round(step * at.pixel_ratio)) > 1e-6)
      ++step;
    const auto on_pixel = [&](float twips) {
      const double pixels = std::max(0.0, static_cast<double>(twips) / kTwips);
      return NumberToText(std::floor(pixels / step) * step) + "px";
    };
    dom::SetStyle(kAbout.name, "left", on_pixel(place.left));
    dom::SetStyle(kAbout.name, "top", on_pixel(place.top));
  }

  MainPresenter presenter_{*this};
  std::string message_return_focus_;
  std::string about_last_focus_;
  int about_front_ = 1;
  std::vector<Listener> listeners_;
};

}  // namespace
}  // namespace tessavel::web

int main() {
  tessavel::web::UseBrowserClock();
  static tessavel::web::PageView page;
  tessavel::web::dom::SetEventHandler([](int handle, const tessavel::web::dom::Event& event) {
    return page.Handle(handle, event);
  });
  page.StartWhenParsed();
  return 0;
}
