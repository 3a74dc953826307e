// The windows as a whole: About, placing and sizing, icons and pictures, colours and fonts, and
// what screen readers find.
// Driven headless (QT_QPA_PLATFORM=offscreen).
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

#include "core/version.h"
#include "qt_test_support.h"
#include "ui/color_contrast.h"
#include "ui/layout_queries.h"
#include "ui/qt/fitted_text.h"
#include "ui/qt/focus_style.h"
#include "ui/qt/main_window.h"
#include "ui/qt/qt_pictures.h"
#include "ui/qt/qt_window_builder.h"

using tessavel::qt::AboutWindow;
using tessavel::qt::MainWindow;
using namespace tessavel::qt_test;
namespace color_contrast = tessavel::color_contrast;

// The main window's client area as the table gives it, in pixels.
QSize TableSize() {
  const auto& table = tessavel::layout::kMainWindow;
  return {tessavel::qt::Pixels(table.client_width), tessavel::qt::Pixels(table.client_height)};
}

// Each private slot below is one test, run by Qt Test in the order of declaration. They all start
// from a newly built main window, so a test may move, close or maximise it freely; what belongs to
// the application, such as the palette, has to be put back by hand.
class WindowsTest : public MainWindowFixture {
  Q_OBJECT

 private slots:
  // Qt Test knows init and cleanup by name and runs them around each test, not as tests.
  void init() { OpenWindow(); }
  void cleanup() { CloseWindow(); }

  void aboutOpensOnceAndPutsTheSignInOnce() {
    Button("btnAbout")->click();
    QCOMPARE(OpenAboutWindows().size(), 1);
    // Keyboard focus is only reported for the active window, so the focus checks further down need
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(OpenAboutWindows().first()));
    Button("btnAbout")->click();
    QCOMPARE(OpenAboutWindows().size(), 1);
    const QString signed_credit = QString::fromUtf8("A free program\u00A9from ") +
                                  tessavel::qt::ToQString(tessavel::kPublisher);
    // Looks the label up anew at each call, because the About window of the first opening is gone
    // by the second.
    auto credit = [] {
      return OpenAboutWindows()
          .first()
          ->findChild<QLabel*>(QString::fromUtf8(tessavel::layout::CreditLineControl().name))
          ->text();
    };
    QCOMPARE(credit(), signed_credit);
    AboutWindow* about = OpenAboutWindows().first();
    QCOMPARE(QApplication::focusWidget(), about->findChild<QPushButton*>("Command1"));
    QTest::keyClick(about, Qt::Key_Tab);
    QCOMPARE(FocusName(), QString("IconPic"));
    // The second Tab comes back to the button, which shows that the window has just two Tab stops.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusName(), QString("Command1"));
    // Enter presses OK, and the window is discarded.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // A deferred deletion waits for the event loop; sending it here destroys the closed window at
    // once, so that About() can be checked for null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(OpenAboutWindows().size(), 0);
    QVERIFY(window_->About() == nullptr);
    Button("btnAbout")->click();
    // The whole text is compared on the second opening too, so a sign put in again would show.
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
    // Both sides use whole-number division, so an odd remainder goes to the right or bottom. On a
    // screen of 800 by 800, a frame of 346 by 225 starts at (227, 287).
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
    // The To box is left empty and is the one that gets filled. The first day is not counted: 1
    // December plus 30 days is 31 December.
    Fill("12/01/1997", "", "30");
    Button("btnCalculate")->click();
    QCOMPARE(Box("txtToDate")->text(), QString("12/31/1997"));
  }

  void exitClosesBothWindows() {
    Button("btnAbout")->click();
    // A QPointer turns null when its object is destroyed, so the test can ask about the window
    // after its deletion; a plain pointer would dangle.
    QPointer<AboutWindow> about = OpenAboutWindows().first();
    Button("btnExit")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(about.isNull());
    QVERIFY(!window_->isVisible());
    // Exactly one: closing two windows must still report a single end.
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
    // Direct children only, so that parts nested inside a control are not counted. The table's
    // controls and these widgets must match one for one, which also means that no helper widget
    // may be added straight to the window.
    const auto children = window_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) before << child->geometry();
    QCOMPARE(children.size(),
             static_cast<qsizetype>(tessavel::layout::kMainWindow.controls.size()));
    // Larger first, then back to the table's size. The positions are compared with those noted
    // before any resizing, so a small drift at each step would show as well.
    for (const QSize size : {QSize(900, 700), TableSize()}) {
      window_->resize(size);
      QApplication::processEvents();
      for (int i = 0; i < children.size(); ++i) QCOMPARE(children[i]->geometry(), before[i]);
    }
    window_->showMaximized();
    QApplication::processEvents();
    for (int i = 0; i < children.size(); ++i) QCOMPARE(children[i]->geometry(), before[i]);
  }

  void theWindowNeverShrinksPastItsControls() {
    QCOMPARE(window_->minimumSize(), TableSize());
    // Smaller than the minimum both ways; Qt holds a resize to the minimum size, so the window
    // ends at the table's size.
    window_->resize(250, 150);
    QApplication::processEvents();
    QCOMPARE(window_->size(), TableSize());
    // Every button is still inside the window.
    for (const char* name : {"btnCalculate", "btnExit", "btnAbout"})
      QVERIFY(window_->rect().contains(Button(name)->geometry()));
  }

  void theWindowOpensWhollyOnTheScreen() {
    // The test's screen is 800 by 800 pixels: at scale 1.75 and 2 the window is wider than it.
    const QRect area = window_->screen()->availableGeometry();
    // The frame includes the title bar and borders. QRect's right() and bottom() are the last
    // pixels inside, so a frame exactly as wide as the area still passes: 800 pixels from 0 end at
    // 799.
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
    // Unlike the width, the height has no case for a window larger than the screen: it has to fit
    // at every scale the test runs at. The margins in the check below leave room for the frame: 95
    // - 8 and 127 - 40 put its top-left corner at (87, 87).
    QVERIFY2(frame.top() >= area.top() && frame.bottom() <= area.bottom(), qPrintable(where));
    // Where it fits where the table puts it, it stays there.
    if (area.contains(QRect(QPoint(95, 127), TableSize()).marginsAdded(QMargins(8, 40, 8, 8))))
      QCOMPARE(window_->geometry().topLeft(), QPoint(95, 127));
  }

  void aboutComesBackFromMinimised() {
    Button("btnAbout")->click();
    AboutWindow* about = OpenAboutWindows().first();
    about->showMinimized();
    QApplication::processEvents();
    // Qt still counts a minimised window as visible, so OpenAboutWindows goes on finding it.
    QVERIFY(about->isMinimized());
    Button("btnAbout")->click();
    QApplication::processEvents();
    QVERIFY(!about->isMinimized());
    QVERIFY(about->isVisible());
    QCOMPARE(OpenAboutWindows().size(), 1);
    // Activation arrives through the event loop, so this is retried until it holds or the time
    // runs out.
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(about));
  }

  void screenReadersReadTheControlsInReadingOrder() {
    // Walks the accessible children by index, the order in which a screen reader is given them.
    // Without an interface the list stays empty, and the comparison fails instead of the test
    // crashing.
    const auto names = [](QWidget* window) {
      QStringList order;
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window);
      for (int i = 0; face && i < face->childCount(); ++i)
        order << face->child(i)->object()->objectName();
      return order;
    };
    QCOMPARE(names(window_.get()), ReadingOrderNames(tessavel::layout::kMainWindow));
    Button("btnAbout")->click();
    QCOMPARE(names(OpenAboutWindows().first()), ReadingOrderNames(tessavel::layout::kAboutWindow));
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
    // At larger screen scales the picture has more pixels; bringing it back to 32 by 32 lets the
    // fixed points below hold at each scale. The default scaling does not blend, so the colours
    // stay exact.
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
    // Asks again through the accessibility interface, since that is what a screen reader reads,
    // not the widget's property.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(Box("txtSpan"));
    QVERIFY(face);
    QCOMPARE(face->text(QAccessible::Name), QString("Span"));
  }

  void aboutPictureShowsTheFocus() {
    Button("btnAbout")->click();
    AboutWindow* about = OpenAboutWindows().first();
    auto* picture = about->findChild<QLabel*>("IconPic");
    // Taken while the OK button has the focus, as it does when About opens. Any difference in
    // pixels will do; the look of the focus mark is not fixed here.
    const QImage unfocused = picture->grab().toImage();
    picture->setFocus();
    QApplication::processEvents();
    QVERIFY(picture->grab().toImage() != unfocused);
  }

  void titlesAndBoxesStandOutInADarkScheme() {
    // Kept so that the application's palette can be put back at the end.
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
    // The title's background follows the dark Base (0x2A), not the window's 0x35, so its ink is
    // measured against that.
    QCOMPARE(background, QColor(0x2A, 0x2A, 0x2A));
    QVERIFY(ratio(ink, background) >= 4.5);
    // Hue says nothing about lightness, so the ink may be lightened for contrast as long as it
    // stays blue.
    QCOMPARE(ink.hue(), 240);  // still blue
    for (const char* name : {"txtFromDate", "txtToDate", "txtSpan"}) {
      // A frame is seen against the window around the box, so that is the colour it is measured
      // against. It needs 3.0, less than the 4.5 asked of text.
      const QColor frame = tessavel::qt::BoxFrameColour(Box(name)->palette(),
                                                        window_->palette().color(QPalette::Window));
      QVERIFY(ratio(frame, window_->palette().color(QPalette::Window)) >= 3.0);
    }
    Button("btnAbout")->click();
    auto* about_title = OpenAboutWindows().first()->findChild<QLabel*>("Label1");
    QVERIFY(ratio(about_title->palette().color(QPalette::WindowText),
                  about_title->palette().color(QPalette::Window)) >= 4.5);
    // The palette outlives this window and would reach the later tests. Going back also shows that
    // the title follows a change in both directions.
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
      // Face reports the font that Qt really uses, not the name asked for, so a missing font shows
      // up as another face. Liberation Sans and Z003 must therefore be available to Qt wherever
      // this runs.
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
    // A widget's size is in logical pixels and stays at 32 whatever the scale; only the image
    // behind it grows.
    QCOMPARE(picture->size(), QSize(32, 32));
    // Drawn whole: the outline reaches the box's edges (top row, left column).
    QCOMPARE(QColor(face.pixel(face.width() / 2, 0)), QColor(Qt::black));
    QCOMPARE(QColor(face.pixel(0, face.height() / 2)), QColor(Qt::black));
    // Nearest pixels: the four colours of the picture and transparency, nothing between.
    QSet<QRgb> colours;
    // The set keeps one entry for each distinct value, alpha included. Smoothing would blend
    // neighbours into new colours and push the count past five.
    for (int y = 0; y < face.height(); ++y)
      for (int x = 0; x < face.width(); ++x) colours.insert(face.pixel(x, y));
    QVERIFY2(colours.size() <= 5, qPrintable(QString::number(colours.size())));
    // What the screen shows is the same face, not cut to its top-left corner.
    const QImage shown = picture->grab().toImage();
    QCOMPARE(shown.size(), face.size());
    // In a grab of 32 by 32 the two samples fall on (16, 31), background below the circle, and
    // (16, 24), yellow inside it. A face cut to its corner would put other parts of the picture
    // there.
    QCOMPARE(QColor(shown.pixel(shown.width() / 2, shown.height() - 1)),
             QColor(picture->palette().color(QPalette::Window)));
    QCOMPARE(QColor(shown.pixel(shown.width() / 2, shown.height() * 3 / 4)), QColor(Qt::yellow));
  }

  void theProgramIconIsEnlargedByWholeFactors() {
    // The small sizes at once; the large ones once the window has painted.
    window_->repaint();
    // The icon is read afresh at each retry while events are processed, so sizes added after the
    // paint are still found.
    for (const int size : {16, 32, 48, 64, 128, 256})
      QTRY_VERIFY(window_->windowIcon().availableSizes().contains(QSize(size, size)));
    // A ratio of 1.0 asks for 256 real pixels whatever the screen's scale, which the block
    // arithmetic below relies on: 256 / 32 = 8. Each block is checked by comparing its first pixel
    // with its last, (0, 0) with (7, 7) for the first one.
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

// The test class is declared in this source file, so moc's output has to be included after it for
// the slots to be found and run.
QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
