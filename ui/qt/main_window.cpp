#include "main_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "fitted_text.h"
#include "focus_style.h"
#include "qt_message_box.h"
#include "qt_pictures.h"
#include "ui/layout_queries.h"
#include "ui/screen_placement.h"

namespace tessavel::qt {

MainWindow::Effects MainWindow::DesktopEffects() {
  return Effects{[] { QApplication::beep(); }, [] { QCoreApplication::quit(); }};
}

namespace {

// Screen readers take the main window for what it is, a frame, and not a filler inside one.
QAccessibleInterface* MainWindowAccessible(const QString& class_name, QObject* object) {
  if (class_name == QLatin1String(MainWindow::staticMetaObject.className()) && object &&
      object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  return nullptr;
}

// The user's settings from the system's locale (LC_ALL, LC_TIME, LANG): its short date pattern
// and its territory. The C and POSIX locales name neither: month first, and no region.
Settings SystemLocaleSettings() {
  const QLocale locale = QLocale::system();
  if (locale.language() == QLocale::C) return SettingsOf({}, {});
  return SettingsOf(locale.dateFormat(QLocale::ShortFormat).toStdString(),
                    QLocale::territoryToCode(locale.territory()).toStdString());
}

}  // namespace

MainWindow::MainWindow(Effects effects) : effects_(std::move(effects)) {
  presenter_.UseSettings(SystemLocaleSettings());
  static const bool accessible_installed = [] {
    QAccessible::installFactory(MainWindowAccessible);
    return true;
  }();
  Q_UNUSED(accessible_installed);
  UseFocusStyle();
  controls_ = BuildWindow(*this, layout::kMainWindow);
  // The sizes that a window's caption and the task bar show at once; the large ones, for docks
  // and window switchers, follow as soon as the window has first painted, so that they never
  // delay it.
  setWindowIcon(ProgramIcon(32));
  const auto& table = layout::kMainWindow;
  // The client area's corner goes to the place that the layout gives, where the window fits.
  setGeometry(Pixels(table.left), Pixels(table.top), Pixels(table.client_width),
              Pixels(table.client_height));
  KeepOnScreen();
  // Smaller, the window would hide its own controls.
  setMinimumSize(size());

  for (const layout::Control& control : layout::kMainWindow.controls) {
    if (control.kind != layout::ControlKind::PushButton) continue;
    connect(controls_.Get<QPushButton>(control.name), &QPushButton::clicked, this,
            [this, command = control.further.command] { presenter_.Pressed(command); });
  }
  for (const Box box : kBoxes) {
    table_fonts_[box] = FontFor(layout::BoxControl(box).font);
    // What is typed in any box is told beside the boxes at once.
    connect(BoxFor(box), &QLineEdit::textChanged, this,
            [this, box] { presenter_.TextChanged(box); });
    BoxFor(box)->installEventFilter(this);
  }
  // The Calculate button is the default while no other button has the focus; a focused button
  // is the one that Enter presses, and the only one that looks it.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    auto* calculate = controls_.Get<QPushButton>(layout::ButtonForEnter(layout::kMainWindow, {}));
    auto* button = qobject_cast<QPushButton*>(now);
    calculate->setDefault(!(button && button != calculate && button->window() == this));
  });

  presenter_.Load();
  // Typing replaces today's date rather than being refused by a full box.
  auto* from_date = BoxFor(Box::FromDate);
  from_date->setFocus();
  from_date->selectAll();
}

QLineEdit* MainWindow::BoxFor(Box box) const {
  return controls_.Get<QLineEdit>(FactsOf(box).control);
}

std::string MainWindow::BoxText(Box box) const {
  return ToUtf8(BoxFor(box)->text());
}

void MainWindow::WriteBoxText(Box box, const std::string& text, BoxWrite write) {
  // QLineEdit tells screen readers of the new value itself.
  QLineEdit& line = *BoxFor(box);
  const QString value = ToQString(text);
  if (write == BoxWrite::Start) {
    line.setText(value);  // which also forgets the box's undo
  } else if (line.text() != value) {
    // The whole text replaced as typing would replace it: one step of the box's undo.
    line.selectAll();
    line.insert(value);
  }
  line.setCursorPosition(0);
}

void MainWindow::SetBoxPoints(Box box, double points) {
  QFont font = table_fonts_[box];
  font.setPointSizeF(points);
  QLineEdit& line = *BoxFor(box);
  if (line.font() != font) line.setFont(font);
}

bool MainWindow::TextFits(Box box, const std::string& text, double points) const {
  QFont font = table_fonts_[box];
  font.setPointSizeF(points);
  return QFontMetricsF(font).horizontalAdvance(ToQString(text)) <= TextRoom(*BoxFor(box));
}

void MainWindow::Describe(Box box, const std::string& words) {
  QLineEdit& line = *BoxFor(box);
  const QString text = ToQString(words);
  if (line.toolTip() == text) return;
  line.setToolTip(text);
  line.setAccessibleDescription(text);
}

void MainWindow::ShowAnswer(const std::string& text) {
  controls_.Get<QLabel>(layout::AnswerLineControl().name)->setText(ToQString(text));
}

void MainWindow::ShowFromStart(Box box) {
  QLineEdit& edit = *BoxFor(box);
  // Selected backwards, so that the caret, and the view, stay at the start.
  if (edit.hasFocus())
    edit.setSelection(static_cast<int>(edit.text().size()), -static_cast<int>(edit.text().size()));
  else
    edit.setCursorPosition(0);
}

void MainWindow::ShowMessage(std::string_view prompt, std::optional<int> flags,
                             std::optional<std::string_view> title, Box focus) {
  ShowMessageBox(this, prompt, flags, title);
  // Once the message is dismissed, the box that it names is ready to be typed over.
  activateWindow();
  QLineEdit& named = *BoxFor(focus);
  named.setFocus(Qt::OtherFocusReason);
  // Selected backwards, so that the caret, and the view, are at its start.
  const auto length = static_cast<int>(named.text().size());
  named.setSelection(length, -length);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  std::optional<Box> watched_box;
  for (const Box box : kBoxes)
    if (watched == BoxFor(box)) watched_box = box;
  if (!watched_box) return QWidget::eventFilter(watched, event);
  const Box box = *watched_box;
  QLineEdit& line = *BoxFor(box);
  switch (event->type()) {
    case QEvent::FocusIn:
      // The focus comes before the press that gives it.
      focused_by_click_.reset();
      if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
        focused_by_click_ = box;
      break;
    case QEvent::MouseButtonPress:
      // A right-click on a box that had no focus asks for its menu of the whole text: Copy
      // enabled at once, as a box's text is what people copy.
      menu_for_all_.reset();
      if (focused_by_click_ == box && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        menu_for_all_ = box;
      focused_by_click_.reset();
      break;
    case QEvent::ContextMenu:
      if (menu_for_all_ == box && !line.hasSelectedText()) line.selectAll();
      menu_for_all_.reset();
      break;
    case QEvent::FocusOut:
      // A context menu takes the focus only while it is open, and its Copy needs the selection.
      if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        presenter_.FocusLeft(box);
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void MainWindow::KeepOnScreen() {
  // The screen with the pointer, where the user is looking; else the primary one.
  const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QRect frame = geometry().marginsAdded(FrameMargins(*this));
  const auto placed = placement::FitOnScreen({frame.x(), frame.y(), frame.width(), frame.height()},
                                             {area.x(), area.y(), area.width(), area.height()});
  // Placed by its client area, which every platform takes as given.
  if (placed.left != frame.x() || placed.top != frame.y())
    setGeometry(geometry().translated(placed.left - frame.x(), placed.top - frame.y()));
}

bool MainWindow::event(QEvent* event) {
  // Placed before it was shown, without the frame that the desktop then gives it: once the frame
  // is known, the whole window is kept on the screen by it, once.
  if (!placed_with_frame_ && isVisible() &&
      (event->type() == QEvent::Move || event->type() == QEvent::Paint ||
       event->type() == QEvent::Show)) {
    if (!FrameMargins(*this).isNull()) {
      placed_with_frame_ = true;
      KeepOnScreen();
    }
  }
  if (event->type() == QEvent::Paint && !has_painted_) {
    has_painted_ = true;
    QTimer::singleShot(0, this, [this] { setWindowIcon(ProgramIcon()); });
  }
  // The colour scheme changed while the program runs: follow it at once.
  if (event->type() == QEvent::ApplicationPaletteChange)
    ApplyColors(*this, layout::kMainWindow, controls_);
  return QWidget::event(event);
}

void MainWindow::Beep() {
  effects_.beep();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // Enter presses the button that has the focus; anywhere else, the default button.
    const QWidget* focused = focusWidget();
    const std::string name = focused ? ToUtf8(focused->objectName()) : std::string();
    controls_.Get<QPushButton>(layout::ButtonForEnter(layout::kMainWindow, name))->click();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void MainWindow::OpenAbout() {
  if (about_) {
    // One About window: a second press brings it back, from minimised too, in front.
    about_->setWindowState(about_->windowState() & ~Qt::WindowMinimized);
    about_->show();
    about_->raise();
    about_->activateWindow();
    return;
  }
  about_ = new AboutWindow(this, FrameMargins(*this));
  // Closed, it is gone for good, even before Qt has deleted it: the next press loads a new one.
  connect(about_, &QDialog::finished, this, [this] { about_ = nullptr; });
  about_->show();
  about_->activateWindow();
}

void MainWindow::EndProgram() {
  close();
  effects_.end_program();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The main window is the program: closing it closes About too.
  if (about_) about_->close();
  QWidget::closeEvent(event);
}

}  // namespace tessavel::qt
