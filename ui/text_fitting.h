// The size of a box's font that shows a text whole: what Calculate writes is never cut.
#pragma once

#include <functional>

namespace tessavel {

// `table_points` when `fits` says the text fits at it; else the largest size a quarter point at
// a time below it that fits, and never below kSmallestFittedPoints (which it gives when nothing
// larger fits).
inline constexpr double kSmallestFittedPoints = 7.0;
double FittedPoints(double table_points, const std::function<bool(double points)>& fits);

}  // namespace tessavel
