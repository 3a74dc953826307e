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

}  // namespace tessavel::layout
