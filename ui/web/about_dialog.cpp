#include "about_dialog.h"

#include <algorithm>
#include <cmath>

#include "html_layout.h"
#include "services/number_text.h"
#include "ui/credit_line.h"
#include "ui/layout_queries.h"
#include "ui/screen_placement.h"

namespace tessavel::web {
namespace {

const layout::Window& kAbout = layout::kAboutWindow;

std::string DefaultButtonId() {
  return ElementId(kAbout, layout::ButtonForEnter(kAbout, {}));
}

// The control of About whose element is `id`; none for any other element.
const layout::Control* ControlOf(std::string_view id) {
  for (const layout::Control& control : kAbout.controls)
    if (ElementId(kAbout, control.name) == id) return &control;
  return nullptr;
}

}  // namespace

void AboutDialog::ListenTo(Listeners& listeners) {
  for (const layout::Control& control : kAbout.controls)
    if (control.further.command == layout::Command::CloseWindow)
      listeners.Listen(ElementId(kAbout, control.name), "click", *this, kOk);
  const std::string about(kAbout.name);
  listeners.Listen(about, "keydown", *this, kKey);
  listeners.Listen(about, "focusin", *this, kFocusIn);
  listeners.Listen(about, "close", *this, kClosed);
  listeners.Listen(about, "cancel", *this, kCancel);
  listeners.Listen({}, "resize", *this, kResized);
}

void AboutDialog::Open() {
  const std::string about(kAbout.name);
  if (dom::DialogOpen(about)) {
    dom::SetStyle(about, "z-index", std::to_string(++front_));
    dom::Focus(last_focus_.empty() ? DefaultButtonId() : last_focus_);
    return;
  }
  // The Load: the sign © put into the stored credit line afresh.
  const layout::Control& credit = layout::CreditLineControl();
  dom::SetText(ElementId(kAbout, credit.name), CreditLineWithSign(credit.caption));
  last_focus_.clear();
  dom::ShowDialog(about, false);
  dom::Focus(DefaultButtonId());
  Centre();
}

void AboutDialog::Close() {
  dom::CloseDialog(kAbout.name);
}

bool AboutDialog::Handle(int action, std::string_view, const dom::Event& event) {
  switch (action) {
    case kOk:
      Close();
      return false;
    case kKey: {
      // Escape closes the window as OK does, wherever the focus is in it.
      if (event.key == "Escape") {
        Close();
        return true;
      }
      if (event.key != "Enter") return false;
      const layout::Control* on = ControlOf(event.target);
      if (on && on->kind == layout::ControlKind::PushButton) return false;
      Close();
      return true;
    }
    case kFocusIn:
      last_focus_ = std::string(event.target);
      return false;
    case kClosed:
      if (dom::FocusWithin(kAbout.name))
        dom::Focus(ElementId(layout::kMainWindow,
                             layout::ButtonWith(layout::kMainWindow, layout::Command::OpenAbout)));
      return false;
    case kCancel:
      // Escape closes the window as OK does.
      Close();
      return true;
    case kResized:
      if (dom::DialogOpen(kAbout.name)) Centre();
      return false;
    default:
      return false;
  }
}

void AboutDialog::Centre() {
  const dom::Geometry at = dom::Measure(kAbout.name);
  constexpr float kTwips = layout::kTwipsPerPixel;
  const auto place = placement::CentreOnScreen(static_cast<float>(at.viewport_width) * kTwips,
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

}  // namespace tessavel::web
