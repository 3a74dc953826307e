// The main window's boxes, Calculate, keys, messages, focus and words, as a user meets them.
// Driven headless (QT_QPA_PLATFORM=offscreen).
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "core/version.h"
#include "qt_test_support.h"
#include "ui/color_contrast.h"
#include "ui/layout_queries.h"
#include "ui/qt/fitted_text.h"
#include "ui/qt/focus_style.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_pictures.h"
#include "ui/qt/qt_window_builder.h"
#include "ui/text_fitting.h"

using tessavel::qt::AboutWindow;
using tessavel::qt::MainWindow;
using namespace tessavel::qt_test;
namespace color_contrast = tessavel::color_contrast;

class MainWindowTest : public MainWindowFixture {
  Q_OBJECT

 private slots:
  void init() { OpenWindow(); }
  void cleanup() { CloseWindow(); }

  void startsWithTodayTwiceAndZero() {
    QCOMPARE(Box("txtFromDate")->text(), Today());
    QCOMPARE(Box("txtToDate")->text(), Today());
    QCOMPARE(Box("txtSpan")->text(), QString("0"));
    QCOMPARE(QApplication::focusWidget(), Box("txtFromDate"));
    QCOMPARE(window_->windowTitle(), tessavel::qt::ToQString(tessavel::kMainWindowCaption));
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

  // Tab and Shift+Tab go round the table's tab order, from the first stop back to it.
  void tabFollowsTheTabIndices() {
    const QStringList stops = TabOrderNames(tessavel::layout::kMainWindow);
    QVERIFY(stops.size() > 1);
    window_->findChild<QWidget*>(stops.front())->setFocus();
    for (qsizetype i = 1; i <= stops.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(FocusName(), stops[i % stops.size()]);
    }
    for (qsizetype i = stops.size() - 1; i >= 0; --i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      QCOMPARE(FocusName(), stops[i]);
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

  void escapeDoesNothingInTheMainWindowAndClosesAbout() {
    Fill("12/01/1997", "", "30");
    QTest::keyClick(Box("txtFromDate"), Qt::Key_Escape);
    QVERIFY(window_->isVisible());
    QCOMPARE(Box("txtToDate")->text(), QString());
    Button("btnAbout")->click();
    QCOMPARE(OpenAboutWindows().size(), 1);
    QTest::keyClick(OpenAboutWindows().first(), Qt::Key_Escape);
    QTRY_COMPARE(OpenAboutWindows().size(), 0);
    QVERIFY(window_->isVisible());
    QCOMPARE(Box("txtToDate")->text(), QString());
  }

  void startsWithTheFromDateSelectedSoTypingReplacesIt() {
    QLineEdit* from = Box("txtFromDate");
    QCOMPARE(from->selectedText(), Today());
    QTest::keyClicks(from, "12/01/1997");
    QCOMPARE(from->text(), QString("12/01/1997"));
  }

  // The widest results that Calculate writes, the longest Span and a date, are whole in their
  // boxes at the table's size: the boxes are wide enough for them.
  void theWidestResultsAreWholeAtTheTableSize() {
    const struct {
      const char* from;
      const char* to;
      const char* box;
      const char* written;
    } cases[] = {
        {"12/31/9999", "01/01/0100", "txtSpan", "-3615899"},
        {"", "12/31/9999", "txtFromDate", "12/31/9999"},
    };
    for (const auto& c : cases) {
      Fill(c.from, c.to, c.from[0] ? "" : "0");
      Button("btnCalculate")->click();
      QLineEdit* box = Box(c.box);
      QCOMPARE(box->text(), QString(c.written));
      const QFont table_font = tessavel::qt::FontFor(
          tessavel::layout::FindControl(tessavel::layout::kMainWindow, c.box)->font);
      QCOMPARE(box->font().pointSizeF(), table_font.pointSizeF());
      QVERIFY(QFontMetricsF(box->font()).horizontalAdvance(box->text()) <=
              tessavel::qt::TextRoom(*box));
    }
  }

  // After a message, the focus is in the box that it names, its text selected, whichever box
  // Enter was pressed in; after "Too many fields missing!", in the first empty box.
  void theFocusGoesToTheBoxThatAMessageNames_data() {
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("pressed_in");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("named");
    QTest::newRow("From Date") << QStringList{"bad", "", "30"} << "txtSpan"
                               << "The From Date is in error"
                               << "txtFromDate";
    QTest::newRow("To Date") << QStringList{"", "bad", "30"} << "txtFromDate"
                             << "The To Date is in error"
                             << "txtToDate";
    QTest::newRow("Span") << QStringList{"12/01/1997", "", "x"} << "txtFromDate"
                          << "The span that you entered is invalid"
                          << "txtSpan";
    QTest::newRow("long Span") << QStringList{"12/01/1997", "",
                                              "1 year, 2 months, 3 weeks and 4 days and more words"}
                               << "txtSpan"
                               << "The span that you entered is invalid"
                               << "txtSpan";
    QTest::newRow("missing") << QStringList{"12/01/1997", "", ""} << "txtFromDate"
                             << "Too many fields missing!"
                             << "txtToDate";
  }

  void theFocusGoesToTheBoxThatAMessageNames() {
    QFETCH(QStringList, boxes);
    QFETCH(QString, pressed_in);
    QFETCH(QString, message);
    QFETCH(QString, named);
    Fill(boxes[0], boxes[1], boxes[2]);
    QLineEdit* pressed = window_->findChild<QLineEdit*>(pressed_in);
    pressed->setFocus();
    const auto shown = AnswerMessageBox([&] { QTest::keyClick(pressed, Qt::Key_Return); });
    QVERIFY(shown.has_value());
    QCOMPARE(shown->text, message);
    QTRY_COMPARE(QApplication::activeWindow(), window_.get());
    QTRY_COMPARE(FocusName(), named);
    // Its text selected, so that typing replaces it, and its start in view (the caret there).
    QLineEdit* box = window_->findChild<QLineEdit*>(named);
    QCOMPARE(box->selectedText(), box->text());
    QCOMPARE(box->cursorPosition(), 0);
    QTest::keyClicks(QApplication::focusWidget(), "12/25/2026");
    QCOMPARE(box->text(), QString("12/25/2026"));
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

  void dateBoxesDescribeTheirDateInWords() {
    QLineEdit* from = Box("txtFromDate");
    QLineEdit* to = Box("txtToDate");
    from->setText("12/01/1997");
    QCOMPARE(from->toolTip(), QString("Monday, December 1, 1997 (week 49, day 335)"));
    QCOMPARE(from->accessibleDescription(), QString("Monday, December 1, 1997 (week 49, day 335)"));
    from->clear();
    QTest::keyClicks(from, "02/30/1997");
    const QString not_a_date("Not a date: February 1997 has 28 days");
    QCOMPARE(from->toolTip(), not_a_date);
    QCOMPARE(from->accessibleDescription(), not_a_date);
    // What Calculate writes is described too, and nothing else changes; at a year's edge, the
    // week's year is said.
    Fill("12/01/1997", "", "30");
    Button("btnCalculate")->click();
    QCOMPARE(to->toolTip(), QString("Wednesday, December 31, 1997 (week 1 of 1998, day 365)"));
    QCOMPARE(Box("txtSpan")->text(), QString("30"));
    // An empty box is only a box to fill in: it tells nothing.
    from->clear();
    QCOMPARE(from->toolTip(), QString());
    QCOMPARE(from->accessibleDescription(), QString());
  }

  void aSpanTypedInCalendarTermsIsLaidAndAnswered() {
    auto* answer =
        window_->findChild<QLabel*>(QString::fromUtf8(tessavel::layout::AnswerLineControl().name));
    QVERIFY(answer);
    Fill("01/31/2024", "", "");
    QTest::keyClicks(Box("txtSpan"), "3 months");
    // Under en_US, business days and the holidays between are those of the US.
    const QString words =
        "90 days later; 91 counting both dates (12 weeks and 6 days; 64 weekdays, 65 counting "
        "both; "
        "63 business days in the US, 64 counting both, skipping Washington's Birthday (Monday, "
        "February 19, 2024))";
    QCOMPARE(answer->text(), "From: Wednesday, January 31, 2024 (week 5, day 31)\nSpan: " + words);
    Button("btnCalculate")->click();
    QCOMPARE(Box("txtToDate")->text(), QString("04/30/2024"));
    QCOMPARE(Box("txtSpan")->text(), QString("3 months"));
    QCOMPARE(answer->text(),
             "From: Wednesday, January 31, 2024 (week 5, day 31); To: Tuesday, April "
             "30, 2024 (week 18, day 121)\nSpan: " +
                 words);
    // Whole at this scale: its lines fit the label.
    QVERIFY(answer->heightForWidth(answer->width()) <= answer->height());
    // A screen reader hears it by its text.
    QCOMPARE(QAccessible::queryAccessibleInterface(answer)->text(QAccessible::Name),
             answer->text());
  }

  // A date said from today, typed as people type it: the answer line tells the date it reads.
  void aDateSaidFromTodayIsToldAsItsDate() {
    auto* answer =
        window_->findChild<QLabel*>(QString::fromUtf8(tessavel::layout::AnswerLineControl().name));
    Fill("", "", "");
    QTest::keyClicks(Box("txtFromDate"), " next friday");
    QCOMPARE(answer->text(), QString("From: Friday, December 18, 2026 (week 51, day 352)"));
    QTest::keyClicks(Box("txtSpan"), "10 business days");
    Button("btnCalculate")->click();
    // Christmas Day and New Year's Day are no business days in the US.
    QCOMPARE(Box("txtToDate")->text(), QString("01/05/2027"));
    QCOMPARE(Box("txtFromDate")->text(), QString(" next friday"));
    QCOMPARE(answer->text(),
             QString("From: Friday, December 18, 2026 (week 51, day 352); To: Tuesday, January 5, "
                     "2027 (week 1, day 5)\nSpan: 18 days later; 19 counting both dates (2 weeks "
                     "and 4 days; 12 weekdays, 13 counting both; 10 business days in the US, 11 "
                     "counting both, skipping Christmas Day (Friday, December 25, 2026) and New "
                     "Year's Day (Friday, January 1, 2027))"));
    QVERIFY(answer->heightForWidth(answer->width()) <= answer->height());
  }

  // All three filled, with a Span that does not join the dates: the answer line says what
  // Calculate will write, whole in the window.
  // A typed Span that Enter overwrites is told before and after, and Ctrl+Z in the Span brings
  // it back: the write is one step of the box's own undo.
  void aTypedSpanThatEnterOverwritesIsToldAndUndone() {
    auto* answer =
        window_->findChild<QLabel*>(QString::fromUtf8(tessavel::layout::AnswerLineControl().name));
    // The window's first texts are no edit: there is nothing before them to bring back.
    QLineEdit* from = Box("txtFromDate");
    const QString loaded = from->text();
    from->setFocus();
    QTest::keyClick(from, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(from->text(), loaded);
    QVERIFY(!loaded.isEmpty());

    Fill("12/14/2026", "12/25/2026", "");
    QLineEdit* span = Box("txtSpan");
    span->setFocus();
    QTest::keyClicks(span, "3 months");
    const QString dates =
        "From: Monday, December 14, 2026 (week 51, day 348); To: Friday, December 25, 2026 (week "
        "52, day 359)\n";
    QCOMPARE(answer->text(), dates +
                                 "Span: Enter will put 11, the days between the dates, in the "
                                 "Span. For the date 3 months after the From Date, empty the "
                                 "To Date first.");
    QCOMPARE(
        span->toolTip(),
        QString("90 days later; 91 counting both dates (12 weeks and 6 days; 64 weekdays, 65 "
                "counting both; 60 business days in the US, 61 counting both, skipping "
                "Christmas Day (Friday, December 25, 2026), New Year's Day (Friday, January 1, "
                "2027), Martin Luther King Jr. Day (Monday, January 18, 2027) and 1 more)"));
    QVERIFY(answer->heightForWidth(answer->width()) <= answer->height());

    QTest::keyClick(span, Qt::Key_Return);
    QCOMPARE(span->text(), QString("11"));
    QCOMPARE(answer->text(), dates +
                                 "Span: 11 days later; 12 counting both dates (1 week and 4 "
                                 "days; 9 weekdays, 10 counting both; 8 business days in the US, "
                                 "9 counting both, skipping Christmas Day (Friday, December 25, "
                                 "2026)). Ctrl+Z in the Span brings back your 3 months, which "
                                 "Enter replaced.");
    QVERIFY(answer->heightForWidth(answer->width()) <= answer->height());
    QVERIFY(answer->heightForWidth(answer->width()) <= answer->height());

    QTest::keyClick(span, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(span->text(), QString("3 months"));
    QVERIFY(answer->text().contains("Enter will put 11"));
  }

  // The answer line is selected with the mouse, or from a click on with the keyboard, and
  // copied with Ctrl+C; Enter there still presses Calculate, and Tab passes it by (above).
  void theAnswerLineIsSelectedAndCopied() {
    auto* answer =
        window_->findChild<QLabel*>(QString::fromUtf8(tessavel::layout::AnswerLineControl().name));
    Fill("12/01/1997", "", "30");
    Button("btnCalculate")->click();
    const QString told = answer->text();
    QVERIFY(told.contains("30 days later"));
    QApplication::clipboard()->clear();
    // A drag across the whole line, then Ctrl+C where the click left the focus.
    const QPoint start(1, 1);
    const QPoint end(answer->width() - 1, answer->height() - 1);
    QTest::mousePress(answer, Qt::LeftButton, Qt::NoModifier, start);
    QMouseEvent drag(QEvent::MouseMove, QPointF(end), answer->mapToGlobal(QPointF(end)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(answer, &drag);
    QTest::mouseRelease(answer, Qt::LeftButton, Qt::NoModifier, end);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(answer));
    QVERIFY(answer->hasSelectedText());
    QTest::keyClick(answer, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), told);
    // The keyboard alone, from a click on: a part of it, then the whole.
    QTest::keyClick(answer, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(answer, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(answer, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(answer, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("Fr"));
    QTest::keyClick(answer, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(answer, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), told);
    // Enter from there presses Calculate, as from anywhere else in the window.
    Box("txtToDate")->clear();
    answer->setFocus();
    QTest::keyClick(answer, Qt::Key_Return);
    QCOMPARE(Box("txtToDate")->text(), QString("12/31/1997"));
  }

  // A right-click opens a context menu whose Copy copies: on the answer line what is selected
  // there, and on a box that had no focus, its whole text, at the first right-click.
  void contextMenusCopy() {
    auto* answer =
        window_->findChild<QLabel*>(QString::fromUtf8(tessavel::layout::AnswerLineControl().name));
    Fill("12/01/1997", "", "30");
    Button("btnCalculate")->click();
    // A right-click as the platform gives it: the press, then the request for the menu; then
    // Copy chosen, where the menu has it enabled.
    const auto copy_from_menu = [](QWidget* target) {
      QApplication::clipboard()->clear();
      const QPoint at(5, target->height() / 2);
      QTest::mousePress(target, Qt::RightButton, Qt::NoModifier, at);
      QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
      QApplication::sendEvent(target, &event);
      QTest::mouseRelease(target, Qt::RightButton, Qt::NoModifier, at);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return QString("no menu");
      QAction* copy = nullptr;
      for (QAction* action : menu->actions())
        if (action->text().remove('&').startsWith("Copy")) copy = action;
      if (!copy || !copy->isEnabled()) {
        menu->close();
        return QString("no Copy");
      }
      copy->trigger();
      menu->close();
      return QApplication::clipboard()->text();
    };
    QVERIFY(!answer->text().isEmpty());
    answer->setSelection(0, 4);
    QCOMPARE(copy_from_menu(answer), answer->text().left(4));
    Button("btnCalculate")->setFocus();
    QCOMPARE(copy_from_menu(Box("txtToDate")), QString("12/31/1997"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Box("txtToDate")));
    // In the box with the focus, the menu copies what the user selected, no more.
    Box("txtToDate")->setSelection(0, 2);
    QCOMPARE(copy_from_menu(Box("txtToDate")), QString("12"));
  }

  // A span typed in words is shown whole once the focus leaves its box and after Calculate.
  void aLongTypedSpanIsShownWholeAfterCalculate() {
    QLineEdit* span = Box("txtSpan");
    Fill("01/31/2024", "", "");
    span->setFocus();
    QTest::keyClicks(span, "1 year, 2 months and 3 days");
    const auto table_points = [](tessavel::Box box) {
      return tessavel::qt::FontFor(tessavel::layout::BoxControl(box).font).pointSizeF();
    };
    QCOMPARE(span->font().pointSizeF(), table_points(tessavel::Box::Span));  // typing: it scrolls
    QTest::keyClick(span, Qt::Key_Return);
    QCOMPARE(Box("txtToDate")->text(), QString("04/03/2025"));
    const int room = tessavel::qt::TextRoom(*span);
    QVERIFY(span->font().pointSizeF() < table_points(tessavel::Box::Span));
    const bool whole = QFontMetricsF(span->font()).horizontalAdvance(span->text()) <= room;
    // Whole where the smallest size holds it; else from its start.
    QVERIFY(whole || span->font().pointSizeF() == tessavel::kSmallestFittedPoints);
    QCOMPARE(span->cursorPosition(), 0);
    // The box that has the focus has its text selected, as after Tab: typing replaces it.
    QCOMPARE(span->selectedText(), span->text());
    QTest::keyClicks(span, "13");
    QCOMPARE(span->text(), QString("13"));
    // Leaving a box shows a typed text whole too.
    Box("txtFromDate")->setFocus();
    QTest::keyClicks(Box("txtFromDate"), " Wednesday, January 31, 2024 (week 5, day 31)");
    QCOMPARE(Box("txtFromDate")->font().pointSizeF(), table_points(tessavel::Box::FromDate));
    span->setFocus();
    QVERIFY(Box("txtFromDate")->font().pointSizeF() < table_points(tessavel::Box::FromDate));
    QCOMPARE(Box("txtFromDate")->cursorPosition(), 0);
  }

  void spanBoxDescribesTheSpanInCalendarTerms() {
    QLineEdit* span = Box("txtSpan");
    Fill("01/31/2024", "", "");
    QTest::keyClicks(span, "30");
    QCOMPARE(span->toolTip(),
             QString("1 month and 1 day later; 31 days counting both dates (4 weeks and 2 days; 22 "
                     "weekdays, 23 counting both; 21 business days in the US, 22 counting both, "
                     "skipping Washington's Birthday (Monday, February 19, 2024))"));
    QCOMPARE(span->accessibleDescription(), span->toolTip());
    // Typing in a date box lays the span on another calendar.
    Box("txtFromDate")->clear();
    QTest::keyClicks(Box("txtFromDate"), "abc");
    QCOMPARE(span->toolTip(), QString("30 days later (4 weeks and 2 days)"));
    QTest::keyClick(span, Qt::Key_Backspace);
    QTest::keyClick(span, Qt::Key_Backspace);
    QTest::keyClicks(span, "abc");
    QCOMPARE(span->toolTip(),
             QString("Not a span: days, or terms such as 3 months, 2 weeks, 10 weekdays"));
    QCOMPARE(span->accessibleDescription(),
             QString("Not a span: days, or terms such as 3 months, 2 weeks, 10 weekdays"));
    // What Calculate writes is described: the days between the two dates.
    Fill("12/01/1997", "01/02/1999", "");
    Button("btnCalculate")->click();
    QCOMPARE(span->text(), QString("397"));
    QCOMPARE(
        span->toolTip(),
        QString("1 year, 1 month and 1 day later; 398 days counting both dates (56 weeks and 5 "
                "days; 284 weekdays, 285 counting both; 272 business days in the US, 273 "
                "counting both, skipping Christmas Day (Thursday, December 25, 1997), New "
                "Year's Day (Thursday, January 1, 1998), Martin Luther King Jr. Day (Monday, "
                "January 19, 1998) and 9 more)"));
    QCOMPARE(span->accessibleDescription(), span->toolTip());
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
