// Tessavel in a web page: the page's life, from the script's start to Exit. The main window, About
// and the message box are parts of their own (page_view.h, about_dialog.h, message_dialog.h);
// every event reaches the part that registered it through one table of listeners.
#include "about_dialog.h"
#include "html_layout.h"
#include "listeners.h"
#include "message_dialog.h"
#include "page_view.h"
#include "web_clock.h"

namespace tessavel::web {
namespace {

class Page final : public Listeners::Part, private ProgramEnd {
 public:
  // The script is fetched beside the page and runs as soon as it is there, so that the
  // WebAssembly is made ready while the page is read and drawn; the program starts once the page
  // is all there.
  void StartWhenParsed() {
    if (dom::DocumentParsed())
      Start();
    else
      listeners_.Listen({}, "DOMContentLoaded", *this, kParsed);
  }

  bool Dispatch(int handle, const dom::Event& event) { return listeners_.Dispatch(handle, event); }

  bool Handle(int action, std::string_view, const dom::Event&) override {
    switch (action) {
      case kParsed:
        Start();
        break;
      case kStartAgain:
        dom::Reload();
        break;
      case kEnded:
        // A tab that the page did not open cannot be closed by it: the program ends as a closed
        // window would, and the page says so and offers to start again.
        about_.Close();
        message_.Close();
        dom::SetHidden(page_ids::kDesk, true);
        dom::SetHidden(page_ids::kEnded, false);
        dom::Focus(page_ids::kStartAgain);
        break;
      default:
        break;
    }
    return false;
  }

 private:
  enum Act {
    kParsed,      // the whole page is there: the program starts
    kStartAgain,  // after Exit in a tab
    kEnded,       // Exit, where the browser would not close the window
  };

  void Start() {
    main_.ListenTo(listeners_);
    about_.ListenTo(listeners_);
    message_.ListenTo(listeners_);
    listeners_.Listen(page_ids::kStartAgain, "click", *this, kStartAgain);
    // Dates in the order of the browser's language, business days less its territory's holidays.
    main_.Load(SettingsOf(dom::DatePattern(), dom::Territory()));
    dom::MarkReady();
#ifdef TESSAVEL_SERVICE_WORKER
    // Offline once visited; asked for after the page has loaded, so that it never slows it.
    dom::RegisterWorker(TESSAVEL_SERVICE_WORKER);
#endif
  }

  // Exit closes the window where the browser lets a page do so; else the page ends in it.
  void End() override {
    dom::CloseWindow(listeners_.On(*this, kEnded));
  }

  Listeners listeners_;
  MessageDialog message_;
  AboutDialog about_;
  PageView main_{message_, about_, *this};
};

}  // namespace
}  // namespace tessavel::web

int main() {
  tessavel::web::UseBrowserClock();
  static tessavel::web::Page page;
  tessavel::web::dom::SetEventHandler([](int handle, const tessavel::web::dom::Event& event) {
    return page.Dispatch(handle, event);
  });
  page.StartWhenParsed();
  return 0;
}
