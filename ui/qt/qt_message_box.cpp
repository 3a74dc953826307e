/*
 * Shows one modal message box per call: the flags pick its icon, and the call returns once the
 * user has closed the box.
 */
#include "qt_message_box.h"

#include <QMessageBox>

#include "core/identity.h"
#include "qt_window_builder.h"

namespace tessavel::qt {
namespace {

QMessageBox::Icon IconFor(std::optional<int> flags) {
  // Just the second hex digit counts: 49 (0x31) masks to 0x30, a warning, while absent flags count
  // as 0 and give no icon.
  switch (flags.value_or(0) & 0xF0) {
    case 0x10:
      return QMessageBox::Critical;
    case 0x20:
      return QMessageBox::Question;
    case 0x30:
      return QMessageBox::Warning;
    case 0x40:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

void ShowMessageBox(QWidget* parent, std::string_view prompt, std::optional<int> flags,
                    std::optional<std::string_view> title) {
  QMessageBox box(parent);
  box.setIcon(IconFor(flags));
  box.setWindowTitle(ToQString(title.value_or(kApplicationTitle)));
  box.setText(ToQString(prompt));
  box.setTextFormat(Qt::PlainText);
  box.setStandardButtons(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  box.exec();
}

}  // namespace tessavel::qt
