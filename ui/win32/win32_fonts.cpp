/*
 * Turns a layout font and a dpi into the LOGFONTW that GDI creates fonts from. The family is
 * looked up among the installed fonts, with substitutes tried in order, and the outcome is
 * remembered, so the fonts are enumerated only the first time a family is asked for.
 */
#include "win32_fonts.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text_conversion.h"
#include "ui/font_faces.h"

namespace tessavel::win32 {
namespace {

bool FontInstalled(const std::wstring& family) {
  LOGFONTW wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(wanted.lfFaceName, family.c_str(), LF_FACESIZE);
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(
      screen, &wanted,
      [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM data) -> int {
        *reinterpret_cast<bool*>(data) = true;
        // Zero stops the enumeration: one match is enough.
        return 0;
      },
      reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

// The family that the layout names where the system has it, else a face of like kind.
std::wstring InstalledFamily(std::string_view family) {
  std::vector<std::wstring> wanted{Widen(family)};
  for (const layout::Face& face : layout::FacesFor(family).substitutes)
    if (face.systems & layout::kWindows) wanted.push_back(Widen(face.name));
  for (const std::wstring& name : wanted)
    if (FontInstalled(name)) return name;
  return wanted.front();  // the font mapper picks by the pitch and family given with it
}

}  // namespace

LOGFONTW LogFontFor(const layout::Font& font, UINT dpi) {
  LOGFONTW logfont{};
  // Negative asks for the character height without internal leading, as point sizes mean. Rounded
  // to the nearest pixel: 8 points at 120 dpi is 13.33, so -13.
  logfont.lfHeight = -static_cast<LONG>(font.points * dpi / 72.0 + 0.5);
  logfont.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  logfont.lfItalic = font.italic ? TRUE : FALSE;
  logfont.lfCharSet = ANSI_CHARSET;
  logfont.lfOutPrecision = OUT_DEFAULT_PRECIS;
  logfont.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  logfont.lfQuality = DEFAULT_QUALITY;
  logfont.lfPitchAndFamily =
      static_cast<BYTE>(DEFAULT_PITCH | (layout::IsScript(font.family) ? FF_SCRIPT : FF_SWISS));
  // Kept until the program ends. The keys are views, so the characters of a family name must live
  // that long too.
  static std::vector<std::pair<std::string_view, std::wstring>> families;
  auto known = std::find_if(families.begin(), families.end(),
                            [&](const auto& entry) { return entry.first == font.family; });
  if (known == families.end())
    known = families.insert(families.end(), {font.family, InstalledFamily(font.family)});
  lstrcpynW(logfont.lfFaceName, known->second.c_str(), LF_FACESIZE);
  return logfont;
}

}  // namespace tessavel::win32
