// Where the focus goes in a layout window: the tab order, and which button looks like the
// default (the one that Enter presses).
#include "layout_window.h"
// after <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "ui/control_ids.h"

namespace tessavel::win32 {
namespace {

// Picture boxes show their focus: they are redrawn when they gain or lose it.
LRESULT CALLBACK PictureBoxProc(HWND box, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                DWORD_PTR) {
  if (message == WM_SETFOCUS || message == WM_KILLFOCUS) InvalidateRect(box, nullptr, TRUE);
  if (message == WM_SETFOCUS) PostMessageW(GetParent(box), kShowDefaultButton, 0, 0);
  if (message == WM_NCDESTROY) RemoveWindowSubclass(box, PictureBoxProc, 1);
  return DefSubclassProc(box, message, wparam, lparam);
}

// Buttons tell their window when they take the focus, however it came: Tab, a click, or the
// focus given back after a message box or a switch of windows. Posted, so that the window
// decides after the dialog manager has done its own part.
LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                            DWORD_PTR) {
  if (message == WM_SETFOCUS) PostMessageW(GetParent(button), kShowDefaultButton, 0, 0);
  if (message == WM_NCDESTROY) RemoveWindowSubclass(button, ButtonProc, 1);
  return DefSubclassProc(button, message, wparam, lparam);
}

}  // namespace

void LayoutWindow::TrackFocus(HWND control, layout::ControlKind kind) {
  if (kind == layout::ControlKind::PictureBox) SetWindowSubclass(control, PictureBoxProc, 1, 0);
  if (kind == layout::ControlKind::PushButton) SetWindowSubclass(control, ButtonProc, 1, 0);
}

// The dialog manager tabs in z-order: put the controls in tab-index order, each box right after
// the label that names it, which is also where screen readers look for a box's name.
void LayoutWindow::OrderForTabbing() {
  std::vector<const layout::Control*> order;
  for (const layout::Control& control : table_.controls) order.push_back(&control);
  std::stable_sort(order.begin(), order.end(),
                   [](const auto* a, const auto* b) { return a->tab_index < b->tab_index; });
  std::vector<HWND> z_order;
  for (const layout::Control* control : order) {
    if (!control->further.labels.empty()) continue;  // placed with its box
    for (const layout::Control& label : table_.controls)
      if (label.further.labels == control->name) z_order.push_back(Control(label.name));
    z_order.push_back(Control(control->name));
  }
  HWND previous = HWND_TOP;
  for (HWND control : z_order) {
    SetWindowPos(control, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    previous = control;
  }
}

int LayoutWindow::DefaultButtonId(HWND focused) const {
  std::string_view focused_name;
  for (const auto& [name, handle] : controls_)
    if (handle == focused) focused_name = name;
  return layout::ControlId(table_, layout::ButtonForEnter(table_, focused_name));
}

void LayoutWindow::ShowDefaultButton() {
  // The button that Enter presses, and it alone, looks like the default: the focused button,
  // else the table's default button.
  const int id = DefaultButtonId(GetFocus());
  for (const layout::Control& control : table_.controls) {
    if (control.kind != layout::ControlKind::PushButton) continue;
    HWND button = Control(control.name);
    const LONG style =
        layout::ControlId(table_, control.name) == id ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
    if ((GetWindowLongW(button, GWL_STYLE) & BS_TYPEMASK) != style)
      SendMessageW(button, BM_SETSTYLE, static_cast<WPARAM>(style), TRUE);
  }
}

}  // namespace tessavel::win32
