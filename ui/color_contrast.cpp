#include "color_contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tessavel::color_contrast {
namespace {

// A channel's share of the light, by the sRGB formula; looked up, since a frame colour is searched
// for step by step on every paint.
double Linear(std::uint8_t channel) {
  static const std::array<double, 256> kLinear = [] {
    std::array<double, 256> table{};
    for (std::size_t i = 0; i < table.size(); ++i) {
      const double c = static_cast<double>(i) / 255.0;
      table[i] = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return table;
  }();
  return kLinear[channel];
}

std::uint8_t Mix(std::uint8_t from, std::uint8_t to, int step) {
  const int value = from + ((to - from) * step + (to >= from ? 127 : -127)) / 255;
  return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

}  // namespace

double RelativeLuminance(Rgb colour) {
  return 0.2126 * Linear(colour.red) + 0.7152 * Linear(colour.green) + 0.0722 * Linear(colour.blue);
}

double ContrastRatio(Rgb a, Rgb b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb MixUntilContrast(Rgb colour, Rgb target, Rgb background, double ratio) {
  for (int step = 0; step <= 255; ++step) {
    const Rgb mixed{Mix(colour.red, target.red, step), Mix(colour.green, target.green, step),
                    Mix(colour.blue, target.blue, step)};
    if (ContrastRatio(mixed, background) >= ratio) return mixed;
  }
  return target;
}

Rgb ReadableOn(Rgb colour, Rgb background, double ratio) {
  if (ContrastRatio(colour, background) >= ratio) return colour;
  const bool dark_background = RelativeLuminance(background) < 0.18;
  return MixUntilContrast(colour, dark_background ? Rgb{255, 255, 255} : Rgb{0, 0, 0}, background,
                          ratio);
}

}  // namespace tessavel::color_contrast
