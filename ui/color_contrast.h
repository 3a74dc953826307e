// Colour contrast as the Web Content Accessibility Guidelines measure it, for the front ends to
// keep the layouts' fixed colours readable in any colour scheme: text needs 4.5:1 against its
// background (level AA), a control's outline 3:1 against what surrounds it.
//   ContrastRatio(white, black) = 21;  ContrastRatio(pure blue, white) = 8.59
//   ReadableOn(pure blue, dark grey 0x2A2A2A, 4.5) = (130, 130, 255): the hue kept, lightened
#pragma once

#include <cstdint>

namespace tessavel::color_contrast {

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr double kTextRatio = 4.5;     // text, level AA
inline constexpr double kNonTextRatio = 3.0;  // outlines and other parts of a control

// From 0 for black to 1 for white, by the sRGB formula of the guidelines.
double RelativeLuminance(Rgb colour);
// From 1 (the same) to 21 (black against white), whichever of the two is the lighter.
double ContrastRatio(Rgb a, Rgb b);

// `colour` mixed toward `target` in the smallest step (of 255) that stands out from `background`
// by `ratio`; `target` itself when no step does.
Rgb MixUntilContrast(Rgb colour, Rgb target, Rgb background, double ratio);

// `colour` when it already stands out from `background` by `ratio`; else the same hue lightened
// toward white on a dark background, or darkened toward black on a light one, just enough.
Rgb ReadableOn(Rgb colour, Rgb background, double ratio);

}  // namespace tessavel::color_contrast
