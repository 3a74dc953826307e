#include "font_faces.h"

#include <array>

namespace tessavel::layout {
namespace {

constexpr std::array kSansSerifFaces{
    Face{"Microsoft Sans Serif", kWindows},
    // Liberation Sans has Arial's metrics; fonts-liberation is one of the package's fonts.
    Face{"Liberation Sans", kLinux},
    Face{"Arial", kWindows | kMac},
    Face{"DejaVu Sans", kLinux},
};

constexpr std::array kArialFaces{
    Face{"Liberation Sans", kLinux},
    Face{"Helvetica", kMac},
    Face{"DejaVu Sans", kLinux},
};

constexpr std::array kChanceryFaces{
    Face{"Monotype Corsiva", kWindows | kMac},
    Face{"URW Chancery L", kLinux},
    // URW's Z003 (fonts-urw-base35), a chancery italic with a bold look of its own at display
    // sizes; Wine finds it among the Linux fonts too.
    Face{"Z003", kLinux | kWindows},
    Face{"Apple Chancery", kMac},
    Face{"Segoe Script", kWindows},
    Face{"Script", kWindows},
};

constexpr std::array kFamilies{
    FontFaces{"MS Sans Serif", "sans-serif", kSansSerifFaces},
    FontFaces{"Arial", "sans-serif", kArialFaces},
    FontFaces{"Black Chancery", "cursive", kChanceryFaces},
};

}  // namespace

const FontFaces& FacesFor(std::string_view family) {
  for (const FontFaces& faces : kFamilies)
    if (faces.family == family) return faces;
  static const FontFaces kUnlisted{{}, "sans-serif", {}};
  return kUnlisted;
}

}  // namespace tessavel::layout
