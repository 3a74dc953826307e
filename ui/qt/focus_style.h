// What every style, the platform's own or Fusion, draws the same way in Tessavel: a ring that
// shows which control has the focus, and text boxes whose frame stands out from the window in any
// colour scheme. The rest is the style's own.
#pragma once

#include <QColor>
#include <QPainter>
#include <QProxyStyle>

#include "ui/color_contrast.h"

namespace tessavel::qt {

color_contrast::Rgb ToRgb(const QColor& colour);
QColor ToQColor(color_contrast::Rgb colour);
// `colour` kept, or lightened or darkened in its hue, to stand out from `background` by `ratio`.
QColor ReadableOn(const QColor& colour, const QColor& background, double ratio);

// The focus ring: two pixels in the highlight colour, inside `area`, standing out from the
// widget's own background by 3:1.
void DrawFocusRing(QPainter& painter, const QRect& area, const QWidget& widget);
// The colour of a text box's frame: the text colour mixed into the box's fill just until it
// stands out from the window around the box by 3:1.
QColor BoxFrameColour(const QPalette& box, const QColor& window_background);

class FocusStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

// Puts FocusStyle over the application's style, whichever it is; again after a change of style.
void UseFocusStyle();

}  // namespace tessavel::qt
