// The faces that stand in for the tables' fonts where a system lacks them: one list for every
// front end, each face marked with the systems that carry it. A front end asks for the table's
// family first, then for the faces of its own systems in this order (the web page names them
// all, and the browser takes the first it has), then for the generic family.
#pragma once

#include <span>
#include <string_view>

namespace tessavel::layout {

enum SystemMask : unsigned { kWindows = 1, kLinux = 2, kMac = 4, kAnySystem = 7 };

struct Face {
  std::string_view name;
  unsigned systems;  // SystemMask bits
};

struct FontFaces {
  std::string_view family;   // as the tables name it
  std::string_view generic;  // CSS's generic family of its kind: "sans-serif", "cursive"
  std::span<const Face> substitutes;
};

// The substitutes of a family of the tables; a family not listed has none and is sans-serif.
const FontFaces& FacesFor(std::string_view family);

// Whether the family is a script (a chancery hand), not a sans-serif.
inline bool IsScript(std::string_view family) {
  return FacesFor(family).generic == "cursive";
}

}  // namespace tessavel::layout
