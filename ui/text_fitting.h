// The size of a box's font that shows a text whole: what Calculate writes is never cut.
#pragma once

#include <functional>

namespace tessavel {

// `table_points` when `fits` says the text fits at it; else the largest size a quarter point at
// a time below it that fits, and never below kSmallestFittedPoints (which it gives when nothing
// larger fits).
// The smallest is the window's own caption size, 8.25 points (11 pixels at 96 dpi and on the
// page): smaller text stops being readable.
inline constexpr double kSmallestFittedPoints = 8.25;
double FittedPoints(double table_points, const std::function<bool(double points)>& fits);

}  // namespace tessavel
