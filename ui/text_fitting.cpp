/*
 * Searches downwards for a font size, asking `fits` at each step.
 */
#include "text_fitting.h"

namespace tessavel {

double FittedPoints(double table_points, const std::function<bool(double points)>& fits) {
  if (fits(table_points)) return table_points;
  // Quarters are exact in binary, so 8.25 itself is tried.
  for (double points = table_points - 0.25; points >= kSmallestFittedPoints; points -= 0.25)
    if (fits(points)) return points;
  return kSmallestFittedPoints;
}

}  // namespace tessavel
