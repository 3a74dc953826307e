/*
 * Gives a label a menu of Copy and Select All, built anew at each request so that Copy matches the
 * selection of that moment.
 */
#include "label_menu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>

#include "qt_window_builder.h"
#include "services/catalogue.h"

namespace tessavel::qt {

void OfferCopyMenu(QLabel& label) {
  label.setContextMenuPolicy(Qt::CustomContextMenu);
  // As the context object, the label ends the connection when it is destroyed, so the captured
  // reference is never used after it.
  QObject::connect(&label, &QWidget::customContextMenuRequested, &label, [&label](QPoint at) {
    auto* menu = new QMenu(&label);
    // Without this, closed menus would pile up as the label's children.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy =
        menu->addAction(ToQString(CatalogueOf(Language::English).Say(Phrase::kCopy)), &label,
                        [&label] { QGuiApplication::clipboard()->setText(label.selectedText()); });
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(label.hasSelectedText());
    QAction* all =
        menu->addAction(ToQString(CatalogueOf(Language::English).Say(Phrase::kSelectAll)), &label,
                        [&label] { label.setSelection(0, static_cast<int>(label.text().size())); });
    all->setShortcut(QKeySequence::SelectAll);
    // popup returns at once, so the menu must outlive this call; it takes screen coordinates,
    // while the request gives the label's own.
    menu->popup(label.mapToGlobal(at));
  });
}

}  // namespace tessavel::qt
