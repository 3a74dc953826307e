#include "layout_queries.h"

#include <algorithm>

namespace tessavel::layout {

const Control* FindControl(const Window& window, std::string_view name) {
  for (const Control& control : window.controls)
    if (control.name == name) return &control;
  return nullptr;
}

const Control& BoxControl(Box box) {
  // Every box has its control in the main window's table: tests check it.
  return *FindControl(kMainWindow, FactsOf(box).control);
}

namespace {

// The one control of `window` whose row has the flag `marked`: tests check that there is one.
template <typename Marked>
const Control& MarkedControl(const Window& window, Marked marked) {
  return *std::find_if(window.controls.begin(), window.controls.end(),
                       [&](const Control& control) { return marked(control.further); });
}

}  // namespace

const Control& AnswerLineControl() {
  return MarkedControl(kMainWindow, [](const Further& further) { return further.live; });
}

const Control& CreditLineControl() {
  return MarkedControl(kAboutWindow, [](const Further& further) { return further.credit; });
}

std::string_view ButtonForEnter(const Window& window, std::string_view focused) {
  const Control* control = FindControl(window, focused);
  if (control && control->kind == ControlKind::PushButton) return control->name;
  for (const Control& button : window.controls)
    if (button.kind == ControlKind::PushButton && button.further.default_button) return button.name;
  return {};
}

Command CommandOf(const Window& window, std::string_view name) {
  const Control* control = FindControl(window, name);
  if (!control || control->kind != ControlKind::PushButton) return Command::None;
  return control->further.command;
}

std::string_view ButtonWith(const Window& window, Command command) {
  for (const Control& control : window.controls)
    if (control.kind == ControlKind::PushButton && control.further.command == command)
      return control.name;
  return {};
}

std::vector<const Control*> ReadingOrder(const Window& window) {
  std::vector<const Control*> by_place;
  for (const Control& control : window.controls)
    if (control.further.labels.empty()) by_place.push_back(&control);
  std::stable_sort(by_place.begin(), by_place.end(), [](const auto* a, const auto* b) {
    return a->top != b->top ? a->top < b->top : a->left < b->left;
  });
  std::vector<const Control*> order;
  for (const Control* control : by_place) {
    for (const Control& label : window.controls)
      if (label.further.labels == control->name) order.push_back(&label);
    order.push_back(control);
  }
  return order;
}

std::vector<const Control*> TabOrder(const Window& window) {
  std::vector<const Control*> stops;
  for (const Control& control : window.controls)
    if (control.kind != ControlKind::Label) stops.push_back(&control);
  std::stable_sort(stops.begin(), stops.end(),
                   [](const auto* a, const auto* b) { return a->tab_index < b->tab_index; });
  return stops;
}

}  // namespace tessavel::layout
