// The Qt program as a user meets it, driven headless (QT_QPA_PLATFORM=offscreen).
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "services/calendar_text.h"
#include "ui/color_contrast.h"
#include "ui/layout.h"
#include "ui/qt/fitted_text.h"
#include "ui/qt/focus_style.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_pictures.h"
#include "ui/window_logic.h"

using tessavel::qt::AboutWindow;
using tessavel::qt::MainWindow;
namespace color_contrast = tessavel::color_contrast;

namespace {

struct SeenBox {
  QString text;
  QString title;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  bool accessible_text = false;  // a screen reader can read the message
};

// Runs `action`, answering the first modal message box that it opens with OK. Gives what the
// box showed, or nothing when no box opened.
std::optional<SeenBox> AnswerMessageBox(const std::function<void()>& action) {
  std::optional<SeenBox> seen;
  QTimer poll;
  int polls = 0;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      if (++polls > 300) poll.stop();
      return;
    }
    poll.stop();
    seen = SeenBox{box->text(), box->windowTitle(), box->icon(), box->standardButtons()};
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(box);
    for (int i = 0; face && i < face->childCount(); ++i)
      if (face->child(i)->text(QAccessible::Name) == box->text()) seen->accessible_text = true;
    box->button(QMessageBox::Ok)->click();
  });
  poll.start(10);
  action();
  return seen;
}

QString Today() {
  return QString::fromStdString(
      tessavel::FormatDateValue(tessavel::WholeDays(tessavel::PresentMoment())));
}

QString FocusName() {
  return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "(none)";
}

// The family that a font resolves to, without the foundry that Qt adds to tell two apart.
QString Face(const QFont& font) {
  const QString family = QFontInfo(font).family();
  return family.left(family.indexOf(" ["));
}

QList<AboutWindow*> OpenAboutWindows() {
  QList<AboutWindow*> open;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* about = qobject_cast<AboutWindow*>(widget); about && about->isVisible())
      open << about;
  return open;
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  int beeps_ = 0;
  int ends_ = 0;
  std::unique_ptr<MainWindow> window_;

  QLineEdit* Box(const char* name) { return window_->findChild<QLineEdit*>(name); }
  QPushButton* Button(const char* name) { return window_->findChild<QPushButton*>(name); }
  void Fill(const QString& from, const QString& to, const QString& span) {
    Box("txtFromDate")->setText(from);
    Box("txtToDate")->setText(to);
    Box("txtSpan")->setText(span);
  }
  void CloseAbout() {
    for (AboutWindow* about : OpenAboutWindows()) about->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

 private slots:
  void init() {
    beeps_ = 0;
    ends_ = 0;
    window_ = std::make_unique<MainWindow>(
        MainWindow::Effects{[this] { ++beeps_; }, [this] { ++ends_; }});
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  void cleanup() {
    CloseAbout();
    window_.reset();
  }

  void startsWithTodayTwiceAndZero() {
    QCOMPARE(Box("txtFromDate")->text(), Today());
    QCOMPARE(Box("txtToDate")->text(), Today());
    QCOMPARE(Box("txtSpan")->text(), QString("0"));
    QCOMPARE(QApplication::focusWidget(), Box("txtFromDate"));
    QCOMPARE(window_->windowTitle(), QString("Quenneby's Tessavel - Vers 1.0"));
  }

  void calculateAtOnceGivesZero() {
    Box("txtSpan")->setText("5");
    const auto box = AnswerMessageBox([&] { Button("btnCalculate")->click(); });
    QVERIFY(!box);
    QCOMPARE(Box("txtSpan")->text(), QString("0"));
  }

  void enterInEachBoxRunsCalculate_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("From Date") << "txtFromDate";
    QTest::newRow("To Date") << "txtToDate";
    QTest::newRow("Span") << "txtSpan";
  }
  void enterInEachBoxRunsCalculate() {
    QFETCH(QString, box);
    Fill("12/01/1997", "", "30");
    QLineEdit* focus = window_->findChild<QLineEdit*>(box);
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_Return);
    QCOMPARE(Box("txtToDate")->text(), QString("12/31/1997"));
    Box("txtToDate")->clear();
    QTest::keyClick(focus, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(Box("txtToDate")->text(), QString("12/31/1997"));
  }

  void enterOnAFocusedButtonPressesThatButton() {
    Fill("12/01/1997", "", "30");
    Button("btnAbout")->setFocus();
    QTest::keyClick(Button("btnAbout"), Qt::Key_Return);
    QCOMPARE(OpenAboutWindows().size(), 1);
    QCOMPARE(Box("txtToDate")->text(), QString());
  }

  void messagesCarryTheirTitleAndIcon_data() {
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    const int warning = QMessageBox::Warning;
    QTest::newRow("too many") << QStringList{"", "", "30"} << "Too many fields missing!"
                              << "You blew it!" << warning;
    QTest::newRow("from") << QStringList{"bad", "", "30"} << "The From Date is in error"
                          << "You blew it!" << warning;
    QTest::newRow("to") << QStringList{"", "bad", "30"} << "The To Date is in error"
                        << "You blew it!" << warning;
    QTest::newRow("span") << QStringList{"12/01/1997", "", "x"}
                          << "The span that you entered is invalid"
                          << "Tessavel" << static_cast<int>(QMessageBox::NoIcon);
  }
  void messagesCarryTheirTitleAndIcon() {
    QFETCH(QStringList, boxes);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(int, icon);
    Fill(boxes[0], boxes[1], boxes[2]);
    const auto box = AnswerMessageBox([&] { Button("btnCalculate")->click(); });
    QVERIFY(box.has_value());
    QCOMPARE(box->text, text);
    QCOMPARE(box->title, title);
    QCOMPARE(static_cast<int>(box->icon), icon);
    QCOMPARE(box->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(box->accessible_text);
    // The boxes keep what the user typed.
    QCOMPARE(Box("txtFromDate")->text(), boxes[0]);
    QCOMPARE(Box("txtSpan")->text(), boxes[2]);
    QCOMPARE(beeps_, 0);
  }

  void resultBeyondTheCalendarBeeps() {
    Fill("12/01/1997", "", "10000000");
    const auto box = AnswerMessageBox([&] { Button("btnCalculate")->click(); });
    QVERIFY(!box);
    QCOMPARE(beeps_, 1);
    QCOMPARE(Box("txtToDate")->text(), QString());
  }

  void tabFollowsTheTabIndices() {
    const QStringList forward{"txtToDate", "txtSpan",  "btnCalculate",
                              "btnExit",   "btnAbout", "txtFromDate"};
    Box("txtFromDate")->setFocus();
    for (const QString& next : forward) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(FocusName(), next);
    }
    const QStringList backward{"btnAbout", "btnExit",   "btnCalculate",
                               "txtSpan",  "txtToDate", "txtFromDate"};
    for (const QString& next : backward) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      QCOMPARE(FocusName(), next);
    }
  }

  void longDatesAreKeptWholeTypedOrPasted_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("date");
    // Each of these, cut to 10 characters, would read as another real date.
    QTest::newRow("Dec 25 2026") << "Dec 25 2026"
                                 << "12/25/2026";
    QTest::newRow("Jan 15, 2025") << "Jan 15, 2025"
                                  << "01/15/2025";
    QTest::newRow("25-Dec-2025") << "25-Dec-2025"
                                 << "12/25/2025";
    QTest::newRow("blank in front") << " 12/01/1997"
                                    << "12/01/1997";
    QTest::newRow("September 30, 2026") << "September 30, 2026"
                                        << "09/30/2026";
    QTest::newRow("blanks around") << "   December 1, 1997      "
                                   << "12/01/1997";
  }
  void longDatesAreKeptWholeTypedOrPasted() {
    QFETCH(QString, typed);
    QFETCH(QString, date);
    for (const bool paste : {false, true}) {
      Fill("", "", "0");
      QLineEdit* from = Box("txtFromDate");
      if (paste) {
        QApplication::clipboard()->setText(typed);
        from->paste();
      } else {
        QTest::keyClicks(from, typed);
      }
      QCOMPARE(from->text(), typed);
      Button("btnCalculate")->click();
      QCOMPARE(Box("txtToDate")->text(), date);
    }
  }

  void theSpanBoxTakesTextOfAnyLength() {
    Box("txtSpan")->clear();
    const QString long_span(200, '9');
    QTest::keyClicks(Box("txtSpan"), long_span);
    QCOMPARE(Box("txtSpan")->text(), long_span);
  }

  void escapeDoesNothing() {
    Fill("12/01/1997", "", "30");
    QTest::keyClick(Box("txtFromDate"), Qt::Key_Escape);
    QVERIFY(window_->isVisible());
    QCOMPARE(Box("txtToDate")->text(), QString());
    Button("btnAbout")->click();
    QCOMPARE(OpenAboutWindows().size(), 1);
    QTest::keyClick(OpenAboutWindows().first(), Qt::Key_Escape);
    QCOMPARE(OpenAboutWindows().size(), 1);
  }

  void aboutOpensOnceAndPutsTheSignInOnce() {
    Button("btnAbout")->click();
    QCOMPARE(OpenAboutWindows().size(), 1);
    QVERIFY(QTest::qWaitForWindowActive(OpenAboutWindows().first()));
    Button("btnAbout")->click();
    QCOMPARE(OpenAboutWindows().size(), 1);
    const QString signed_credit = QString::fromUtf8("A free program\u00A9from Quenneby Software");
    auto credit = [] { return OpenAboutWindows().first()->findChild<QLabel*>("Label4")->text(); };
    QCOMPARE(credit(), signed_credit);
    AboutWindow* about = OpenAboutWindows().first();
    QCOMPARE(QApplication::focusWidget(), about->findChild<QPushButton*>("Command1"));
    QTest::keyClick(about, Qt::Key_Tab);
    QCOMPARE(FocusName(), QString("IconPic"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusName(), QString("Command1"));
    // Enter presses OK, and the window is discarded.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(OpenAboutWindows().size(), 0);
    QVERIFY(window_->About() == nullptr);
    Button("btnAbout")->click();
    QCOMPARE(credit(), signed_credit);
    // OK and the close control close it too.
    OpenAboutWindows().first()->findChild<QPushButton*>("Command1")->click();
    QCOMPARE(OpenAboutWindows().size(), 0);
    Button("btnAbout")->click();
    OpenAboutWindows().first()->close();
    QCOMPARE(OpenAboutWindows().size(), 0);
  }

  void aboutIsCentredOnTheScreen() {
    Button("btnAbout")->click();
    AboutWindow* about = OpenAboutWindows().first();
    const QRect screen = window_->screen()->geometry();
    const QRect frame = about->frameGeometry();
    QCOMPARE(frame.left() - screen.left(), (screen.width() - frame.width()) / 2);
    QCOMPARE(frame.top() - screen.top(), (screen.height() - frame.height()) / 2);
    QCOMPARE(about->size(), QSize(346, 225));
    QVERIFY(!(about->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(about->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Moved by the user and pressed again: it stays where it was put.
    about->move(10, 20);
    Button("btnAbout")->click();
    QCOMPARE(about->pos(), QPoint(10, 20));
  }

  void mainWindowStillWorksWhileAboutIsOpen() {
    Button("btnAbout")->click();
    Fill("12/01/1997", "", "30");
    Button("btnCalculate")->click();
    QCOMPARE(Box("txtToDate")->text(), QString("12/31/1997"));
  }

  void exitClosesBothWindows() {
    Button("btnAbout")->click();
    QPointer<AboutWindow> about = OpenAboutWindows().first();
    Button("btnExit")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(about.isNull());
    QVERIFY(!window_->isVisible());
    QCOMPARE(ends_, 1);
  }

  void closingTheMainWindowClosesAbout() {
    Button("btnAbout")->click();
    QPointer<AboutWindow> about = OpenAboutWindows().first();
    window_->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(about.isNull());
  }

  void resizingMovesNoControl() {
    QList<QRect> before;
    const auto children = window_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) before << child->geometry();
    QCOMPARE(children.size(), 10);
    for (const QSize size : {QSize(900, 700), QSize(491, 301)}) {
      window_->resize(size);
      QApplication::processEvents();
      for (int i = 0; i < children.size(); ++i) QCOMPARE(children[i]->geometry(), before[i]);
    }
    window_->showMaximized();
    QApplication::processEvents();
    for (int i = 0; i < children.size(); ++i) QCOMPARE(children[i]->geometry(), before[i]);
  }

  void theWindowNeverShrinksPastItsControls() {
    QCOMPARE(window_->minimumSize(), QSize(491, 301));
    window_->resize(250, 150);
    QApplication::processEvents();
    QCOMPARE(window_->size(), QSize(491, 301));
    // Every button is still inside the window.
    for (const char* name : {"btnCalculate", "btnExit", "btnAbout"})
      QVERIFY(window_->rect().contains(Button(name)->geometry()));
  }

  void theWindowOpensWhollyOnTheScreen() {
    // The test's screen is 800 by 800 pixels: at scale 1.75 and 2 the window is wider than it.
    const QRect area = window_->screen()->availableGeometry();
    const QRect frame = window_->frameGeometry();
    const QString where = QString("%1,%2 %3x%4 on %5x%6")
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(area.width())
                              .arg(area.height());
    // Along each side: within the screen, or, larger than it, from its start.
    if (frame.width() <= area.width())
      QVERIFY2(frame.left() >= area.left() && frame.right() <= area.right(), qPrintable(where));
    else
      QVERIFY2(frame.left() == area.left(), qPrintable(where));
    QVERIFY2(frame.top() >= area.top() && frame.bottom() <= area.bottom(), qPrintable(where));
    // Where it fits where the table puts it, it stays there.
    if (area.contains(QRect(95, 127, 491, 301).marginsAdded(QMargins(8, 40, 8, 8))))
      QCOMPARE(window_->geometry().topLeft(), QPoint(95, 127));
  }

  void aboutComesBackFromMinimised() {
    Button("btnAbout")->click();
    AboutWindow* about = OpenAboutWindows().first();
    about->showMinimized();
    QApplication::processEvents();
    QVERIFY(about->isMinimized());
    Button("btnAbout")->click();
    QApplication::processEvents();
    QVERIFY(!about->isMinimized());
    QVERIFY(about->isVisible());
    QCOMPARE(OpenAboutWindows().size(), 1);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(about));
  }

  void screenReadersReadTheControlsInReadingOrder() {
    const auto names = [](QWidget* window) {
      QStringList order;
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window);
      for (int i = 0; face && i < face->childCount(); ++i)
        order << face->child(i)->object()->objectName();
      return order.join(' ');
    };
    QCOMPARE(names(window_.get()),
             QString("Label1 lblFromDate txtFromDate Label4 txtToDate Label3 txtSpan "
                     "btnCalculate btnExit btnAbout"));
    Button("btnAbout")->click();
    QCOMPARE(names(OpenAboutWindows().first()),
             QString("Label1 IconPic Label3 Label4 Label2 Label5 Command1"));
  }

  void windowsCarryTheProgramIconAndAboutShowsTheFace() {
    const QIcon icon = window_->windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    Button("btnAbout")->click();
    AboutWindow* about = OpenAboutWindows().first();
    QVERIFY(!about->windowIcon().isNull());
    auto* picture = about->findChild<QLabel*>("IconPic");
    QCOMPARE(picture->geometry(), QRect(32, 72, 32, 32));
    const QImage face = picture->pixmap().toImage().scaled(32, 32);
    // Transparent outside the circle, so the window's background shows; yellow inside.
    QCOMPARE(qAlpha(face.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(face.pixel(31, 31)), 0);
    QCOMPARE(QColor(face.pixel(16, 6)), QColor(255, 255, 0));
  }

  void boxesAreNamedAfterTheirLabels() {
    QCOMPARE(Box("txtFromDate")->accessibleName(), QString("From Date"));
    QCOMPARE(Box("txtToDate")->accessibleName(), QString("To Date"));
    QCOMPARE(Box("txtSpan")->accessibleName(), QString("Span"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Box("txtSpan"));
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), QString("Span"));
  }

  void startsWithTheFromDateSelectedSoTypingReplacesIt() {
    QLineEdit* from = Box("txtFromDate");
    QCOMPARE(from->selectedText(), Today());
    QTest::keyClicks(from, "12/01/1997");
    QCOMPARE(from->text(), QString("12/01/1997"));
  }

  void aResultIsShownWholeInASmallerSizeOfTheBoxFont() {
    Fill("12/31/9999", "01/01/0100", "");
    Button("btnCalculate")->click();
    QLineEdit* span = Box("txtSpan");
    QCOMPARE(span->text(), QString("-3615899"));
    const QFont table_font = tessavel::qt::FontFor(
        tessavel::layout::FindControl(tessavel::layout::kMainWindow, "txtSpan")->font);
    const int room = tessavel::qt::TextRoom(*span);
    // At the table's size it would not fit (the minus sign scrolled out of view)...
    QVERIFY(QFontMetricsF(table_font).horizontalAdvance(span->text()) > room);
    // ...so it is drawn smaller, whole, and no smaller than needed.
    QVERIFY(span->font().pointSizeF() < table_font.pointSizeF());
    QVERIFY(span->font().pointSizeF() >= tessavel::window_logic::kSmallestFittedPoints);
    QCOMPARE(span->font().family(), table_font.family());
    QVERIFY(QFontMetricsF(span->font()).horizontalAdvance(span->text()) <= room);
    QFont a_bit_larger = span->font();
    a_bit_larger.setPointSizeF(span->font().pointSizeF() + 0.25);
    QVERIFY(QFontMetricsF(a_bit_larger).horizontalAdvance(span->text()) > room);
    // A result that fits takes the table's size again; so does typing.
    Fill("12/01/1997", "12/31/1997", "");
    Button("btnCalculate")->click();
    QCOMPARE(span->text(), QString("30"));
    QCOMPARE(span->font().pointSizeF(), table_font.pointSizeF());
    Fill("12/31/9999", "01/01/0100", "");
    Button("btnCalculate")->click();
    QVERIFY(span->font().pointSizeF() < table_font.pointSizeF());
    span->setFocus();
    span->end(false);
    QTest::keyClick(span, Qt::Key_Backspace);
    QCOMPARE(span->font().pointSizeF(), table_font.pointSizeF());
  }

  void focusReturnsWhereItWasAfterAMessage_data() {
    QTest::addColumn<QString>("focused");
    QTest::newRow("From Date") << "txtFromDate";
    QTest::newRow("To Date") << "txtToDate";
    QTest::newRow("Span") << "txtSpan";
  }
  void focusReturnsWhereItWasAfterAMessage() {
    QFETCH(QString, focused);
    Fill("bad", "", "30");
    QLineEdit* box = window_->findChild<QLineEdit*>(focused);
    box->setFocus();
    const auto shown = AnswerMessageBox([&] { QTest::keyClick(box, Qt::Key_Return); });
    QVERIFY(shown.has_value());
    QTRY_COMPARE(QApplication::activeWindow(), window_.get());
    QTRY_COMPARE(FocusName(), focused);
    // Typing goes there.
    box->end(false);
    QTest::keyClicks(QApplication::focusWidget(), "x");
    QVERIFY(box->text().endsWith('x'));
  }

  void theFocusedButtonIsTheOneThatLooksFocusedAndTheDefault() {
    auto* calculate = Button("btnCalculate");
    auto* exit = Button("btnExit");
    Box("txtSpan")->setFocus();
    QVERIFY(calculate->isDefault());
    const QImage calculate_unfocused = calculate->grab().toImage();
    calculate->setFocus();
    QApplication::processEvents();
    QVERIFY(calculate->isDefault());
    // The focus changes how Calculate looks.
    QVERIFY(calculate->grab().toImage() != calculate_unfocused);
    const QImage exit_unfocused = exit->grab().toImage();
    exit->setFocus();
    QApplication::processEvents();
    QVERIFY(!calculate->isDefault());
    QVERIFY(exit->grab().toImage() != exit_unfocused);
    // Exit looks focused; Calculate looks as it does with neither focus nor default mark.
    Box("txtSpan")->setFocus();
    QApplication::processEvents();
    QVERIFY(calculate->isDefault());
    QCOMPARE(calculate->grab().toImage(), calculate_unfocused);
  }

  void aboutPictureShowsTheFocus() {
    Button("btnAbout")->click();
    AboutWindow* about = OpenAboutWindows().first();
    auto* picture = about->findChild<QLabel*>("IconPic");
    const QImage unfocused = picture->grab().toImage();
    picture->setFocus();
    QApplication::processEvents();
    QVERIFY(picture->grab().toImage() != unfocused);
  }

  void dateBoxesDescribeTheirDateInWords() {
    QLineEdit* from = Box("txtFromDate");
    QLineEdit* to = Box("txtToDate");
    from->setText("12/01/1997");
    QCOMPARE(from->toolTip(), QString("Monday, December 1, 1997"));
    QCOMPARE(from->accessibleDescription(), QString("Monday, December 1, 1997"));
    from->clear();
    QTest::keyClicks(from, "02/30/1997");
    QCOMPARE(from->toolTip(), QString("Not a date"));
    QCOMPARE(from->accessibleDescription(), QString("Not a date"));
    // What Calculate writes is described too, and nothing else changes.
    Fill("12/01/1997", "", "30");
    Button("btnCalculate")->click();
    QCOMPARE(to->toolTip(), QString("Wednesday, December 31, 1997"));
    QCOMPARE(Box("txtSpan")->text(), QString("30"));
    // An empty box is only a box to fill in: it tells nothing.
    from->clear();
    QCOMPARE(from->toolTip(), QString());
    QCOMPARE(from->accessibleDescription(), QString());
  }

  void spanBoxDescribesTheSpanInCalendarTerms() {
    QLineEdit* span = Box("txtSpan");
    Fill("01/31/2024", "", "");
    QTest::keyClicks(span, "30");
    QCOMPARE(span->toolTip(), QString("1 month and 1 day later (4 weeks and 2 days)"));
    QCOMPARE(span->accessibleDescription(), span->toolTip());
    // Typing in a date box lays the span on another calendar.
    Box("txtFromDate")->clear();
    QTest::keyClicks(Box("txtFromDate"), "abc");
    QCOMPARE(span->toolTip(), QString("30 days later (4 weeks and 2 days)"));
    QTest::keyClick(span, Qt::Key_Backspace);
    QTest::keyClick(span, Qt::Key_Backspace);
    QTest::keyClicks(span, "abc");
    QCOMPARE(span->toolTip(), QString("Not a number of days"));
    QCOMPARE(span->accessibleDescription(), QString("Not a number of days"));
    // What Calculate writes is described: the days between the two dates.
    Fill("12/01/1997", "01/02/1999", "");
    Button("btnCalculate")->click();
    QCOMPARE(span->text(), QString("397"));
    QCOMPARE(span->toolTip(), QString("1 year, 1 month and 1 day later (56 weeks and 5 days)"));
    QCOMPARE(span->accessibleDescription(), span->toolTip());
  }

  void titlesAndBoxesStandOutInADarkScheme() {
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
    dark.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
    auto* title = window_->findChild<QLabel*>("Label1");
    auto ratio = [](const QColor& a, const QColor& b) {
      return color_contrast::ContrastRatio(tessavel::qt::ToRgb(a), tessavel::qt::ToRgb(b));
    };
    // Light: the title is pure blue, as the layout has it.
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QApplication::setPalette(dark);
    QApplication::processEvents();
    const QColor background = title->palette().color(QPalette::Window);
    const QColor ink = title->palette().color(QPalette::WindowText);
    QCOMPARE(background, QColor(0x2A, 0x2A, 0x2A));
    QVERIFY(ratio(ink, background) >= 4.5);
    QCOMPARE(ink.hue(), 240);  // still blue
    for (const char* name : {"txtFromDate", "txtToDate", "txtSpan"}) {
      const QColor frame = tessavel::qt::BoxFrameColour(Box(name)->palette(),
                                                        window_->palette().color(QPalette::Window));
      QVERIFY(ratio(frame, window_->palette().color(QPalette::Window)) >= 3.0);
    }
    Button("btnAbout")->click();
    auto* about_title = OpenAboutWindows().first()->findChild<QLabel*>("Label1");
    QVERIFY(ratio(about_title->palette().color(QPalette::WindowText),
                  about_title->palette().color(QPalette::Window)) >= 4.5);
    QApplication::setPalette(light);
    QApplication::processEvents();
    QCOMPARE(title->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  }

  void fontsResolveToTheIntendedFaces() {
    const struct {
      const char* layout_family;
      const char* face;
    } cases[] = {{"MS Sans Serif", "Liberation Sans"},
                 {"Arial", "Liberation Sans"},
                 {"Black Chancery", "Z003"}};
    for (const auto& c : cases) {
      const QFont font = tessavel::qt::FontFor({c.layout_family, 12, true, false});
      QCOMPARE(Face(font), QString(c.face));
    }
    QCOMPARE(Face(window_->findChild<QLabel*>("Label1")->font()), QString("Z003"));
    QCOMPARE(Face(Box("txtSpan")->font()), QString("Liberation Sans"));
  }

  void theFaceFillsItsBoxAtEveryScale() {
    Button("btnAbout")->click();
    auto* picture = OpenAboutWindows().first()->findChild<QLabel*>("IconPic");
    QTRY_VERIFY(picture->isVisible());
    const qreal ratio = picture->devicePixelRatioF();
    const QImage face = picture->pixmap().toImage();
    // The box that the layout gives (32 by 32) in the screen's pixels: 40 at 125 %, 48 at 150 %.
    QCOMPARE(face.size(), QSize(qRound(32 * ratio), qRound(32 * ratio)));
    QCOMPARE(picture->size(), QSize(32, 32));
    // Drawn whole: the outline reaches the box's edges (top row, left column).
    QCOMPARE(QColor(face.pixel(face.width() / 2, 0)), QColor(Qt::black));
    QCOMPARE(QColor(face.pixel(0, face.height() / 2)), QColor(Qt::black));
    // Nearest pixels: the four colours of the picture and transparency, nothing between.
    QSet<QRgb> colours;
    for (int y = 0; y < face.height(); ++y)
      for (int x = 0; x < face.width(); ++x) colours.insert(face.pixel(x, y));
    QVERIFY2(colours.size() <= 5, qPrintable(QString::number(colours.size())));
    // What the screen shows is the same face, not cut to its top-left corner.
    const QImage shown = picture->grab().toImage();
    QCOMPARE(shown.size(), face.size());
    QCOMPARE(QColor(shown.pixel(shown.width() / 2, shown.height() - 1)),
             QColor(picture->palette().color(QPalette::Window)));
    QCOMPARE(QColor(shown.pixel(shown.width() / 2, shown.height() * 3 / 4)), QColor(Qt::yellow));
  }

  void theProgramIconIsEnlargedByWholeFactors() {
    // The small sizes at once; the large ones once the window has painted.
    window_->repaint();
    for (const int size : {16, 32, 48, 64, 128, 256})
      QTRY_VERIFY(window_->windowIcon().availableSizes().contains(QSize(size, size)));
    const QImage large = window_->windowIcon().pixmap(QSize(256, 256), 1.0).toImage();
    QCOMPARE(large.size(), QSize(256, 256));
    // The 32-pixel picture, each pixel 8 x 8.
    for (int y = 0; y < 256; y += 8)
      for (int x = 0; x < 256; x += 8) QCOMPARE(large.pixel(x + 7, y + 7), large.pixel(x, y));
  }

  void mainWindowIsAFrameToScreenReaders() {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window_.get());
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Window);
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
