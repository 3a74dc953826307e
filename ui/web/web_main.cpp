// Tessavel in a web page: the main window's handlers bound to the page that the table drew. The
// page calls the exported functions below; everything they do is the core's and window_logic's.
#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/calculate.h"
#include "core/identity.h"
#include "dom.h"
#include "html_layout.h"
#include "ui/layout.h"
#include "ui/window_logic.h"

namespace tessavel::web {
namespace {

constexpr std::array kBoxes{Box::FromDate, Box::ToDate, Box::Span};

const layout::Control& TableEntry(Box box) {
  return *layout::FindControl(layout::kMainWindow, window_logic::BoxControlName(box));
}

// The main window's three boxes, as the Calculate command sees them.
class PageWindow : public CalculateWindow {
 public:
  std::string BoxText(Box box) const override {
    return dom::Value(window_logic::BoxControlName(box));
  }

  void SetBoxText(Box box, const std::string& text) override {
    const std::string_view id = window_logic::BoxControlName(box);
    dom::SetValue(id, text);
    ShowWhole(box, text);
    DescribeBoxes();
  }

  void ShowMessage(std::string_view prompt, std::optional<int> flags,
                   std::optional<std::string_view> title) override {
    // Every message ends the command, so nothing waits for the box to be dismissed.
    dom::ShowMessage(title.value_or(kApplicationTitle), prompt, flags == kExclamationOk);
  }

  void Beep() override { dom::Beep(); }

  // Typed text: the table's size again (a long text scrolls), and the boxes in words.
  void Typed(Box box) {
    dom::SetFontSize(window_logic::BoxControlName(box), CssFontSize(TableEntry(box).font.points));
    DescribeBoxes();
  }

  // What each box holds in words, as its tooltip and accessible description.
  void DescribeBoxes() {
    const auto words = window_logic::BoxDescriptions(*this);
    for (const Box box : kBoxes)
      dom::Describe(window_logic::BoxControlName(box), words[static_cast<std::size_t>(box)]);
  }

 private:
  // A text that Calculate writes is shown whole: in a smaller size of the box's font where it
  // is wider than the box.
  static void ShowWhole(Box box, const std::string& text) {
    // Measured at the table's scale: the page shrinks box and text as one piece.
    const layout::Control& entry = TableEntry(box);
    const double room = CssTextRoom(entry);
    const double points = window_logic::FittedPoints(entry.font.points, [&](double candidate) {
      layout::Font font = entry.font;
      font.points = candidate;
      return dom::TextWidth(text, CssFont(font)) <= room;
    });
    dom::SetFontSize(entry.name, CssFontSize(points));
  }
};

PageWindow& Window() {
  static PageWindow window;
  return window;
}

}  // namespace
}  // namespace tessavel::web

using tessavel::web::Window;
namespace dom = tessavel::web::dom;

extern "C" {

EMSCRIPTEN_KEEPALIVE void tessavel_centre_about();

EMSCRIPTEN_KEEPALIVE void tessavel_calculate() {
  tessavel::Calculate(Window());
}

EMSCRIPTEN_KEEPALIVE void tessavel_typed(int box) {
  if (box >= 0 && box < 3) Window().Typed(tessavel::web::kBoxes[static_cast<std::size_t>(box)]);
}

EMSCRIPTEN_KEEPALIVE void tessavel_about() {
  // The About window's Load, each time it opens: the sign © in its credit line.
  if (!dom::AboutIsOpen()) {
    const tessavel::layout::Control* credit =
        tessavel::layout::FindControl(tessavel::layout::kAboutWindow, "Label4");
    dom::Text("About-Label4", tessavel::window_logic::CreditLineWithSign(credit->caption));
  }
  dom::ShowAbout();
  tessavel_centre_about();
}

// Centred in the viewport, as the desktop centres it on the screen, with its corner on a whole
// pixel of the screen so that its picture is drawn pixel for pixel.
EMSCRIPTEN_KEEPALIVE void tessavel_centre_about() {
  const dom::AboutGeometry at = dom::MeasureAbout();
  constexpr float kTwips = tessavel::layout::kTwipsPerPixel;
  const auto place = tessavel::window_logic::CentreOnScreen(
      static_cast<float>(at.viewport_width) * kTwips,
      static_cast<float>(at.viewport_height) * kTwips, static_cast<float>(at.width) * kTwips,
      static_cast<float>(at.height) * kTwips);
  // The browser holds places in 64ths of a CSS pixel: a whole screen pixel at 1.25 (0.8 of a CSS
  // pixel) is not one of them, but every 4 CSS pixels are whole screen pixels at 1.25, 1.5, 1.75
  // and 2. So the corner goes to the nearest step of whole CSS pixels that is both.
  int step = 1;
  while (step < 16 && std::fabs(step * at.pixel_ratio - std::round(step * at.pixel_ratio)) > 1e-6)
    ++step;
  const auto on_pixel = [&](float twips) {
    const double pixels = std::max(0.0, static_cast<double>(twips) / kTwips);
    return std::floor(pixels / step) * step;
  };
  dom::MoveAbout(on_pixel(place.left), on_pixel(place.top));
}

EMSCRIPTEN_KEEPALIVE void tessavel_exit() {
  dom::End();
}

}  // extern "C"

int main() {
  dom::Wire();
  tessavel::window_logic::LoadMainWindow(Window());
  // Typing replaces today's date rather than adding to it.
  dom::FocusAndSelect("txtFromDate");
  dom::MarkReady();
  return 0;
}
