// The main window in the order of the user's locale (LC_ALL, LC_TIME, LANG): the test runs once
// under each locale of the table below, and checks what that locale's users see.
#include <QLabel>
#include <QtTest>

#include "qt_test_support.h"
#include "ui/layout_queries.h"

using namespace tessavel::qt_test;

namespace {

// What a locale's users see: the pinned day (Sunday 13 December 2026) as the window writes it,
// a date typed their way and the date that Calculate writes 30 days on.
struct LocaleCase {
  const char* locale;
  const char* today;
  const char* typed;
  const char* thirty_days_on;
  // Two business days after Thursday 12/24/2026, skipping the holidays of the locale's
  // territory, and how the words name them; nullptr where the locale names no known region.
  const char* two_business_days_on;
  const char* skipping;
};
constexpr LocaleCase kCases[] = {
    {"en_US.UTF-8", "12/13/2026", "03/04/2026", "04/03/2026",  // March 4
     "12/29/2026",
     "2 business days in the US, 3 counting both, skipping Christmas Day (Friday, "
     "December 25, 2026)"},
    {"C", "12/13/2026", "03/04/2026", "04/03/2026", "12/28/2026", nullptr},
    {"C.UTF-8", "12/13/2026", "03/04/2026", "04/03/2026", "12/28/2026", nullptr},
    {"en_GB.UTF-8", "13/12/2026", "03/04/2026", "03/05/2026",  // 3 April
     "30/12/2026",
     "2 business days in England and Wales, 3 counting both, skipping Christmas Day "
     "(Friday, December 25, 2026) and Boxing Day (observed Monday, December 28, "
     "2026)"},
    {"de_DE.UTF-8", "13.12.2026", "3.4.26", "03.05.2026", "29.12.2026",
     "2 business days in Germany, 3 counting both, skipping Christmas Day (Friday, December 25, "
     "2026)"},
    {"ja_JP.UTF-8", "2026/12/13", "2026/4/3", "2026/05/03", "2026/12/28", nullptr},
};

const LocaleCase* CaseOfThisRun() {
  QString locale = qEnvironmentVariable("LC_ALL");
  if (locale.isEmpty()) locale = qEnvironmentVariable("LANG");
  for (const LocaleCase& c : kCases)
    if (locale == QLatin1String(c.locale)) return &c;
  return nullptr;
}

}  // namespace

class DateOrderTest : public MainWindowFixture {
  Q_OBJECT
 private slots:
  void init() { OpenWindow(); }
  void cleanup() { CloseWindow(); }

  void readsAndWritesDatesInTheLocalesOrder() {
    const LocaleCase* c = CaseOfThisRun();
    QVERIFY2(c, "run under a locale of the table");
    QCOMPARE(Box("txtFromDate")->text(), QString(c->today));
    Fill(c->typed, "", "30");
    Button("btnCalculate")->click();
    QCOMPARE(Box("txtToDate")->text(), QString(c->thirty_days_on));
    auto* answer =
        window_->findChild<QLabel*>(QString::fromUtf8(tessavel::layout::AnswerLineControl().name));
    QVERIFY2(answer->text().startsWith("From: Friday, April 3, 2026") ||
                 answer->text().startsWith("From: Wednesday, March 4, 2026"),
             qPrintable(answer->text()));
    // ISO 8601 reads in every order, and the words are English everywhere.
    Fill("2026-12-25", "", "1");
    Button("btnCalculate")->click();
    QVERIFY2(answer->text().startsWith("From: Friday, December 25, 2026 (week 52, day 359)"),
             qPrintable(answer->text()));
    // Business days skip the holidays of the locale's territory, and the words name them.
    Fill("2026-12-24", "", "2 business days");
    Button("btnCalculate")->click();
    QCOMPARE(Box("txtToDate")->text(), QString(c->two_business_days_on));
    if (c->skipping)
      QVERIFY2(answer->text().contains(QString::fromUtf8(c->skipping)), qPrintable(answer->text()));
    else
      QVERIFY2(!answer->text().contains("business"), qPrintable(answer->text()));
  }
};

QTEST_MAIN(DateOrderTest)
#include "date_order_test.moc"
