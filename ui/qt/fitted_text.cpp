#include "fitted_text.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionFrame>

#include "ui/window_logic.h"

namespace tessavel::qt {

int TextRoom(const QLineEdit& box) {
  QStyleOptionFrame option;
  option.initFrom(&box);
  option.rect = box.contentsRect();
  option.lineWidth =
      box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  option.features = QStyleOptionFrame::None;
  const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
  const QMargins margins = box.textMargins();
  // QLineEdit keeps two pixels clear on each side, and one more for the text cursor.
  return contents.width() - margins.left() - margins.right() - 2 * 2 - 1;
}

QFont FittedFont(const QFont& table_font, const QString& text, int room) {
  QFont font = table_font;
  font.setPointSizeF(window_logic::FittedPoints(table_font.pointSizeF(), [&](double points) {
    QFont candidate = table_font;
    candidate.setPointSizeF(points);
    return QFontMetricsF(candidate).horizontalAdvance(text) <= room;
  }));
  return font;
}

void ShowWhole(QLineEdit& box, const QFont& table_font, const QString& text) {
  box.setFont(FittedFont(table_font, text, TextRoom(box)));
  box.setText(text);
  box.setCursorPosition(0);
}

void KeepTypedTextAtTableSize(QLineEdit& box, const QFont& table_font) {
  QObject::connect(&box, &QLineEdit::textEdited, &box, [&box, table_font] {
    if (box.font() != table_font) box.setFont(table_font);
  });
}

}  // namespace tessavel::qt
