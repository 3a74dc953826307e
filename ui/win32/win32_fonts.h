// The tables' fonts as Windows fonts: the family where the system has it, else a face of like
// kind from the shared list of substitutes.
#pragma once

#include <windows.h>

#include "ui/layout.h"

namespace tessavel::win32 {

// The font that the table names, at `dpi`, with a substitute where the system lacks the family.
LOGFONTW LogFontFor(const layout::Font& font, UINT dpi);

}  // namespace tessavel::win32
