/*
 * Holds the decisions behind the windows as plain functions over layout tables, rectangles and
 * texts, so a front end supplies the measurements and applies the results. The main window is
 * reached through the CalculateWindow interface alone: loading writes its three boxes, and
 * describing reads them back. Descriptions flow one way, from box texts to an array of three and
 * from there to the answer line, with an empty string meaning "nothing to tell" at each stage. No
 * state is kept between calls.
 */
#include "window_logic.h"

#include <algorithm>

#include "core/box_conversions.h"
#include "core/date_description.h"
#include "core/user_texts.h"
#include "services/calendar_text.h"

namespace tessavel::window_logic {

// Span leaves the switch instead of returning, so the function has a return on every path.
std::string_view BoxControlName(Box box) {
  switch (box) {
    case Box::FromDate:
      return "txtFromDate";
    case Box::ToDate:
      return "txtToDate";
    case Box::Span:
      break;
  }
  return "txtSpan";
}

// Searches through BoxControlName, so the two directions can't disagree and a renamed control is
// changed in one place.
std::optional<Box> BoxNamed(std::string_view control) {
  for (const Box box : kBoxes)
    if (BoxControlName(box) == control) return box;
  return std::nullopt;
}

void LoadMainWindow(CalculateWindow& window) {
  window.SetBoxText(Box::FromDate, FormatDateBox(WholeDays(PresentMoment())));
  window.SetBoxText(Box::ToDate, FormatDateBox(WholeDays(PresentMoment())));
  window.SetBoxText(Box::Span, NumberToText(0));
}

// For example, a 12000 wide screen and a 13000 wide window give a left of -500.
Place CentreOnScreen(float screen_width, float screen_height, float window_width,
                     float window_height) {
  return Place{(screen_width - window_width) / 2.0f, (screen_height - window_height) / 2.0f};
}

Rect FitOnScreen(Rect frame, Rect work_area) {
  const auto fit = [](int start, int size, int area_start, int area_size) {
    // The far edge goes first and the near edge last, so the near edge wins when both can't hold.
    // In an area from 0 to 1000, start 900 with size 300 moves to 700; size 1200 gives -200, which
    // the next line raises to 0.
    if (start + size > area_start + area_size) start = area_start + area_size - size;
    return start < area_start ? area_start : start;
  };
  frame.left = fit(frame.left, frame.width, work_area.left, work_area.width);
  frame.top = fit(frame.top, frame.height, work_area.top, work_area.height);
  return frame;
}

// The pointers refer into `window.controls` and last only as long as that table stays unchanged. A
// label whose `labels` matches no control placed here is left out of the order.
std::vector<const layout::Control*> ReadingOrder(const layout::Window& window) {
  std::vector<const layout::Control*> by_place;
  for (const layout::Control& control : window.controls)
    if (control.labels.empty()) by_place.push_back(&control);
  // Rows are told apart by exact `top`, so a control even slightly higher is read first, whatever
  // its `left`. Controls at the same place keep their table order.
  std::stable_sort(by_place.begin(), by_place.end(), [](const auto* a, const auto* b) {
    return a->top != b->top ? a->top < b->top : a->left < b->left;
  });
  std::vector<const layout::Control*> order;
  for (const layout::Control* control : by_place) {
    for (const layout::Control& label : window.controls)
      if (label.labels == control->name) order.push_back(&label);
    order.push_back(control);
  }
  return order;
}

std::string DateBoxDescription(std::string_view box_text) {
  if (box_text.empty()) return {};
  return DescribeDateBox(box_text).value_or(std::string(texts::kNotADate));
}

std::string SpanBoxDescription(std::string_view from_text, std::string_view to_text,
                               std::string_view span_text) {
  // Tried even when the Span box is empty, because the two dates may be enough to describe it.
  auto description = DescribeSpanBox(from_text, to_text, span_text);
  if (description) return std::move(*description);
  return span_text.empty() ? std::string() : std::string(texts::kNotASpan);
}

std::array<std::string, 3> BoxDescriptions(const CalculateWindow& window) {
  const std::string from = window.BoxText(Box::FromDate);
  const std::string to = window.BoxText(Box::ToDate);
  // The order here must match the numeric values of Box, since AnswerLine indexes the array by
  // them.
  return {DateBoxDescription(from), DateBoxDescription(to),
          SpanBoxDescription(from, to, window.BoxText(Box::Span))};
}

std::string AnswerLine(const std::array<std::string, 3>& descriptions) {
  const auto said = [&](Box box, std::string_view name) {
    const std::string& words = descriptions[static_cast<std::size_t>(box)];
    return words.empty() ? std::string() : std::string(name) + ": " + words;
  };
  const auto joined = [](const std::string& first, std::string_view between,
                         const std::string& second) {
    // With one side empty the sum is just the other side, so no stray separator appears: without a
    // From text, the line starts at "To: ".
    if (first.empty() || second.empty()) return first + second;
    return first + std::string(between) + second;
  };
  const std::string dates = joined(said(Box::FromDate, "From"), "; ", said(Box::ToDate, "To"));
  return joined(dates, "\n", said(Box::Span, "Span"));
}

double FittedPoints(double table_points, const std::function<bool(double points)>& fits) {
  if (fits(table_points)) return table_points;
  // Quarter steps are exact in binary, so no rounding error builds up. From 8.1 it tries 7.85,
  // 7.6, 7.35 and 7.1, then returns 7.0 without asking `fits`.
  for (double points = table_points - 0.25; points >= kSmallestFittedPoints; points -= 0.25)
    if (fits(points)) return points;
  return kSmallestFittedPoints;
}

std::string_view ButtonForEnter(const layout::Window& window, std::string_view focused) {
  const layout::Control* control = layout::FindControl(window, focused);
  if (control && control->kind == layout::ControlKind::PushButton) return control->name;
  // The first default button in table order wins; without one the result is empty.
  for (const layout::Control& button : window.controls)
    if (button.kind == layout::ControlKind::PushButton && button.default_button) return button.name;
  return {};
}

std::string CreditLineWithSign(std::string_view stored_caption) {
  // The position is fixed, so a reworded caption must keep its blank there or another character is
  // overwritten.
  constexpr std::size_t kSignPosition = 15;  // the blank between "program" and "from"
  return ReplaceInText(stored_caption, kSignPosition, 1, CharFromCode(169));
}

}  // namespace tessavel::window_logic
