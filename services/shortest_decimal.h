// The shortest decimal digits that read back as a given double, found from the double's exact
// decimal value, so that writing a number needs neither the locale nor large formatting tables.
//
// Kept beside std::to_chars on purpose, measured: the libc++ of LLVM 14 (Debian's emscripten and
// the libc++ build) has no std::to_chars for double at all, and with libstdc++'s (mingw-w64, g++
// 12) Tessavel.exe grows from 283 KB to 450 KB, its Ryu tables, past the 300 KB it is kept within.
#pragma once

#include <string>

namespace tessavel::shortest_decimal {

// A positive finite double as digits d1 d2 ... dn (no leading or trailing zero) and the place
// of the decimal point: the value is 0.d1d2...dn times 10 to the power `point`.
struct Decimal {
  std::string digits;
  int point = 0;
};

// The fewest digits that read back as `value` (> 0, finite): the value rounded half to even to
// 1, 2, ... 17 significant digits, the first that reads back.
Decimal Shortest(double value);

}  // namespace tessavel::shortest_decimal
