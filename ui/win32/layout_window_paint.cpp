// What a layout window draws itself: the tables' colours (fixed colours made readable in dark
// and high-contrast schemes), the program icon at the window's dpi and the About window's face.
#include <algorithm>

#include "dpi.h"
#include "layout_window.h"
#include "ui/color_contrast.h"
#include "ui/control_ids.h"

namespace tessavel::win32 {

COLORREF ColorFor(layout::ColorRef color) {
  if (layout::IsSystemColor(color))
    return GetSysColor(static_cast<int>(layout::SystemColorIndex(color)));
  return static_cast<COLORREF>(color & 0x00FFFFFFu);  // 0x00BBGGRR is a COLORREF already
}

// The program icon at the sizes that the system asks for at this dpi, and the About window's
// face, 32 by 32, which a picture box enlarges itself.
void LayoutWindow::LoadIcons() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  HICON big = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                            MetricForDpi(SM_CXICON, dpi_),
                                            MetricForDpi(SM_CYICON, dpi_), 0));
  HICON small = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                              MetricForDpi(SM_CXSMICON, dpi_),
                                              MetricForDpi(SM_CYSMICON, dpi_), 0));
  SendMessageW(handle_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
  SendMessageW(handle_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
  for (HICON old : {big_icon_, small_icon_})
    if (old) DestroyIcon(old);
  big_icon_ = big;
  small_icon_ = small;
  if (!face_) {
    for (const layout::Control& control : table_.controls)
      if (control.further.picture == layout::Picture::SmilingFace)
        face_ =
            static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(2), IMAGE_ICON, 32, 32, 0));
  }
}

void LayoutWindow::DrawPicture(const DRAWITEMSTRUCT& item) {
  const int id = static_cast<int>(item.CtlID) - layout::kFirstControlId;
  if (id < 0 || static_cast<std::size_t>(id) >= table_.controls.size()) return;
  const layout::Control& entry = table_.controls[static_cast<std::size_t>(id)];
  const RECT& area = item.rcItem;
  const layout::ColorRef background =
      entry.background == layout::kDefaultColor ? table_.background : entry.background;
  FillRect(item.hDC, &area, BrushFor(background));
  if (face_) {
    // The icon drawn at its own size over the background, then each pixel repeated: crisp.
    HDC memory = CreateCompatibleDC(item.hDC);
    HBITMAP bitmap = CreateCompatibleBitmap(item.hDC, 32, 32);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    RECT picture{0, 0, 32, 32};
    FillRect(memory, &picture, BrushFor(background));
    DrawIconEx(memory, 0, 0, face_, 32, 32, 0, nullptr, DI_NORMAL);
    // Enlarged to fill the box (40 pixels at 120 dpi, 48 at 144), each pixel of the screen
    // taken from the nearest pixel of the picture: pixel for pixel at whole factors, and never a
    // blend of two colours at the others.
    const int shown = std::min(area.right - area.left, area.bottom - area.top);
    SetStretchBltMode(item.hDC, COLORONCOLOR);
    StretchBlt(item.hDC, area.left + (area.right - area.left - shown) / 2,
               area.top + (area.bottom - area.top - shown) / 2, shown, shown, memory, 0, 0, 32, 32,
               SRCCOPY);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
  }
  if (GetFocus() == item.hwndItem) DrawFocusRect(item.hDC, &area);
}

HBRUSH LayoutWindow::BrushFor(layout::ColorRef color) {
  for (const auto& [known, brush] : brushes_)
    if (known == color) return brush;
  HBRUSH brush = layout::IsSystemColor(color)
                     ? GetSysColorBrush(static_cast<int>(layout::SystemColorIndex(color)))
                     : CreateSolidBrush(ColorFor(color));
  brushes_.emplace_back(color, brush);
  return brush;
}

LRESULT LayoutWindow::ControlColours(HDC dc, HWND control) {
  const int id = GetDlgCtrlID(control) - layout::kFirstControlId;
  if (id < 0 || static_cast<std::size_t>(id) >= table_.controls.size())
    return DefWindowProcW(handle_, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                          reinterpret_cast<LPARAM>(control));
  const layout::Control& entry = table_.controls[static_cast<std::size_t>(id)];
  const layout::ColorRef background =
      entry.background == layout::kDefaultColor ? table_.background : entry.background;
  const layout::ColorRef foreground =
      entry.foreground == layout::kDefaultColor ? table_.foreground : entry.foreground;
  COLORREF ink = ColorFor(foreground);
  const COLORREF behind = ColorFor(background);
  // Fixed colours are the layout's look in a light scheme; in a dark or high-contrast one they
  // are lightened in their own hue until the text reads (4.5:1).
  if (!layout::IsSystemColor(foreground)) {
    const auto readable = color_contrast::ReadableOn(
        {GetRValue(ink), GetGValue(ink), GetBValue(ink)},
        {GetRValue(behind), GetGValue(behind), GetBValue(behind)}, color_contrast::kTextRatio);
    ink = RGB(readable.red, readable.green, readable.blue);
  }
  SetTextColor(dc, ink);
  SetBkColor(dc, behind);
  return reinterpret_cast<LRESULT>(BrushFor(background));
}

}  // namespace tessavel::win32
