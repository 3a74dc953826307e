#include "fitted_text.h"

#include <QStyle>
#include <QStyleOptionFrame>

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

}  // namespace tessavel::qt
