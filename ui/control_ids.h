// Numeric ids of the controls, for front ends (and their tests) that address controls by
// number: 100 plus the control's place in its window's table, clear of the ids that dialogs
// give meanings to (IDOK 1, IDCANCEL 2).
#pragma once

#include <string_view>

#include "layout.h"

namespace tessavel::layout {

inline constexpr int kFirstControlId = 100;

inline int ControlId(const Window& window, std::string_view name) {
  for (std::size_t i = 0; i < window.controls.size(); ++i)
    if (window.controls[i].name == name) return kFirstControlId + static_cast<int>(i);
  return 0;
}

// The name of the control with that id in `window`; the empty name for any other id.
inline std::string_view ControlName(const Window& window, int id) {
  const int place = id - kFirstControlId;
  if (place < 0 || static_cast<std::size_t>(place) >= window.controls.size()) return {};
  return window.controls[static_cast<std::size_t>(place)].name;
}

}  // namespace tessavel::layout
