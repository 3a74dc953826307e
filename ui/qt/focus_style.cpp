/*
 * Paints over whichever style the application has: the base style draws first, then a ring or an
 * outline goes on top. The colours are worked out at each paint from the palettes of that moment,
 * so a new colour scheme needs no reset here. UseFocusStyle wraps the style in force when it is
 * called.
 */
#include "focus_style.h"

#include <QApplication>
#include <QStyleOption>
#include <QWidget>

namespace tessavel::qt {

color_contrast::Rgb ToRgb(const QColor& colour) {
  // Alpha is dropped: a half-transparent colour is measured as if opaque.
  const QColor rgb = colour.toRgb();
  return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
          static_cast<std::uint8_t>(rgb.blue())};
}

QColor ToQColor(color_contrast::Rgb colour) {
  return QColor(colour.red, colour.green, colour.blue);
}

QColor ReadableOn(const QColor& colour, const QColor& background, double ratio) {
  return ToQColor(color_contrast::ReadableOn(ToRgb(colour), ToRgb(background), ratio));
}

void DrawFocusRing(QPainter& painter, const QRect& area, const QWidget& widget) {
  const QPalette& palette = widget.palette();
  // A widget that does not fill its background lets its parent show through, so the ring is
  // measured against the parent's window colour.
  const QColor behind = widget.autoFillBackground() || !widget.parentWidget()
                            ? palette.color(widget.backgroundRole())
                            : widget.parentWidget()->palette().color(QPalette::Window);
  const QColor ring =
      ReadableOn(palette.color(QPalette::Highlight), behind, color_contrast::kNonTextRatio);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(ring, 2));
  painter.setBrush(Qt::NoBrush);
  // The two-pixel pen paints one pixel on each side of its path. Moved in by 1, the path of an
  // area 40 wide runs from 1 to 39 and the ring covers 0 to 40, never outside.
  painter.drawRect(QRectF(area).adjusted(1, 1, -1, -1));
  painter.restore();
}

QColor BoxFrameColour(const QPalette& box, const QColor& window_background) {
  return ToQColor(color_contrast::MixUntilContrast(
      ToRgb(box.color(QPalette::Base)), ToRgb(box.color(QPalette::Text)), ToRgb(window_background),
      color_contrast::kNonTextRatio));
}

void FocusStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  // Some styles draw no focus on a push button at all, others only a faint dotted line.
  if (element == CE_PushButton && widget && (option->state & State_HasFocus)) {
    const int inset = 3;
    DrawFocusRing(*painter, option->rect.adjusted(inset, inset, -inset, -inset), *widget);
  }
}

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawPrimitive(element, option, painter, widget);
  if (element == PE_FrameLineEdit && widget && widget->parentWidget()) {
    // A one-pixel outline over the style's frame, where the box meets the window.
    // With the focus, the outline is the highlight colour instead, so the focus shows too.
    const QColor around = widget->parentWidget()->palette().color(QPalette::Window);
    const QColor outline = (option->state & State_HasFocus)
                               ? ReadableOn(option->palette.color(QPalette::Highlight), around,
                                            color_contrast::kNonTextRatio)
                               : BoxFrameColour(option->palette, around);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(outline);
    painter->setBrush(Qt::NoBrush);
    // A one-pixel pen draws one pixel beyond the given width and height, so both are cut by 1: a
    // box 100 wide is outlined on pixels 0 to 99.
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
  }
}

void UseFocusStyle() {
  if (dynamic_cast<FocusStyle*>(QApplication::style())) return;
  // The base is made anew from its name, not from the old object, because setStyle deletes the
  // style that the application owned.
  QApplication::setStyle(new FocusStyle(QApplication::style()->name()));
}

}  // namespace tessavel::qt
