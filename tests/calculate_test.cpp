/*
 * Runs the Calculate command on a fake window and checks what it leaves in the three boxes and
 * what it shows. A table drives most of this: each row fills the boxes, runs the command once and
 * compares the texts and the list of messages and beeps. The other tests look at the boxes written
 * and their order, at the decision that Decide makes from the same texts, and at hostile input.
 * Decide and Calculate are held against each other, so that a window cannot get anything other
 * than what was decided.
 */
#include <gtest/gtest.h>

#include "core/calculate.h"
#include "fake_calculate_window.h"
#include "support/box_texts.h"

namespace tessavel {
namespace {

using testing_support::FakeCalculateWindow;
using testing_support::Shown;

// The fields are a message's prompt, flags and title, in the order in which the Decide test below
// fills them from a decision. They are compared exactly, so a changed word in a prompt fails the
// rows that expect it.
const Shown kTooMany{"Too many fields missing!", 48, "You blew it!"};
const Shown kFromBad{"The From Date is in error", 48, "You blew it!"};
const Shown kToBad{"The To Date is in error", 48, "You blew it!"};
// This message has neither flags nor title. Both are nullopt, which does not equal flags of 0 or
// an empty title.
const Shown kSpanBad{"The span that you entered is invalid", std::nullopt, std::nullopt};
// The fake window puts a beep in the same list as the messages, under this prompt, so one
// comparison covers both.
const Shown kBeep{"BEEP", std::nullopt, std::nullopt};

// One run of the command. An empty `shown` does not mean unchecked: it demands that nothing is
// shown.
struct CalculateCase {
  const char* name;
  std::array<const char*, 3> before;  // From Date, To Date, Span
  std::array<const char*, 3> after;
  std::optional<Shown> shown;
};

// GoogleTest finds this through the namespace of its argument and prints a failing row with it;
// otherwise the row would come out as raw bytes. It must stay in the same namespace as
// CalculateCase.
void PrintTo(const CalculateCase& c, std::ostream* out) {
  *out << c.name << " {\"" << c.before[0] << "\", \"" << c.before[1] << "\", \"" << c.before[2]
       << "\"}";
}

// The fixture holds nothing: each row builds its own window in the test body, so rows do not
// depend on one another or on their order.
class CalculateTable : public ::testing::TestWithParam<CalculateCase> {};

TEST_P(CalculateTable, FillsTheMissingBoxOrSaysWhatIsWrong) {
  const CalculateCase& c = GetParam();
  FakeCalculateWindow window(c.before[0], c.before[1], c.before[2]);
  Calculate(window);
  // EXPECT, not ASSERT, so that a failing row reports all the boxes and the messages together. In
  // rows that end in a message, the boxes still matter: they show that the typed text was not
  // lost.
  EXPECT_EQ(window.boxes[Box::FromDate], c.after[0]);
  EXPECT_EQ(window.boxes[Box::ToDate], c.after[1]);
  EXPECT_EQ(window.boxes[Box::Span], c.after[2]);
  // The whole list is compared, so a second message, or a beep beside a message, fails the row as
  // surely as a missing one.
  std::vector<Shown> expected;
  if (c.shown) expected.push_back(*c.shown);
  EXPECT_EQ(window.shown, expected);
}

// Some rows fix an order of steps. Months go before days: 03/31/2024 less 1 month is 02/29, less 1
// day 02/28, while days first would end on 02/29. P1Y2M3W4D from 12/13/2026 is 14 months to
// 02/13/2028, then 25 days to 03/09. Half a day back from 12/31 is noon on 12/30, so the date
// moves; half a day forward from 12/01 stays on it. With all three boxes filled, the Span is
// emptied before the dates are judged, so a bad date leaves it empty. A box of blanks counts as
// filled, not as missing.
const CalculateCase kCases[] = {
    // The three roads.
    {"ToDateRoad", {"12/01/1997", "", "30"}, {"12/01/1997", "12/31/1997", "30"}, {}},
    {"FromDateRoad", {"", "12/31/1997", "30"}, {"12/01/1997", "12/31/1997", "30"}, {}},
    {"SpanRoad", {"12/01/1997", "12/31/1997", ""}, {"12/01/1997", "12/31/1997", "30"}, {}},
    {"AllThreeFilledComputesTheSpanAgain",
     {"12/01/1997", "12/31/1997", "99"},
     {"12/01/1997", "12/31/1997", "30"},
     {}},
    {"NegativeSpan", {"12/31/1997", "12/01/1997", ""}, {"12/31/1997", "12/01/1997", "-30"}, {}},
    {"NegativeSpanMovesTheToDateBack",
     {"12/31/1997", "", "-30"},
     {"12/31/1997", "12/01/1997", "-30"},
     {}},
    {"FractionSubtractedMovesBackADay",
     {"", "12/31/1997", "0.5"},
     {"12/30/1997", "12/31/1997", "0.5"},
     {}},
    {"FractionAddedStaysOnTheDay",
     {"12/01/1997", "", "0.5"},
     {"12/01/1997", "12/01/1997", "0.5"},
     {}},
    {"FractionAcross1899", {"", "12/31/1899", "1.5"}, {"12/29/1899", "12/31/1899", "1.5"}, {}},
    {"TypedFormsAreRead", {"Dec 1 1997", "", "1,000"}, {"Dec 1 1997", "08/27/2000", "1,000"}, {}},
    {"FirstDayOfTheRange", {"", "01/01/0100", "0"}, {"01/01/0100", "01/01/0100", "0"}, {}},
    {"LastDayOfTheRange", {"12/30/9999", "", "1"}, {"12/30/9999", "12/31/9999", "1"}, {}},
    {"WholeRange", {"01/01/0100", "12/31/9999", ""}, {"01/01/0100", "12/31/9999", "3615899"}, {}},
    {"BlankSpanIsFilledAndComputedAgain",
     {"12/01/1997", "12/31/1997", "   "},
     {"12/01/1997", "12/31/1997", "30"},
     {}},
    // Too many fields missing: no box changes.
    {"TwoEmptyDates", {"", "", "30"}, {"", "", "30"}, kTooMany},
    {"ThreeEmpty", {"", "", ""}, {"", "", ""}, kTooMany},
    {"DateAndNothingElse", {"12/01/1997", "", ""}, {"12/01/1997", "", ""}, kTooMany},
    {"ToDateAndNothingElse", {"", "x", ""}, {"", "x", ""}, kTooMany},
    // Bad input: the first bad value of the road is reported.
    {"FromDateRoadBadToDate", {"", "bad", "30"}, {"", "bad", "30"}, kToBad},
    {"FromDateRoadBothBad", {"", "bad", "bad"}, {"", "bad", "bad"}, kToBad},
    {"FromDateRoadBadSpan", {"", "12/31/1997", "x"}, {"", "12/31/1997", "x"}, kSpanBad},
    {"ToDateRoadBadFromDate", {"02/30/1997", "", "30"}, {"02/30/1997", "", "30"}, kFromBad},
    {"ToDateRoadBothBad", {"bad", "", "bad"}, {"bad", "", "bad"}, kFromBad},
    {"ToDateRoadBadSpan", {"12/01/1997", "", "1,00"}, {"12/01/1997", "", "1,00"}, kSpanBad},
    {"SpanRoadBadFromDate",
     {"13/01/1997", "12/31/1997", ""},
     {"13/01/1997", "12/31/1997", ""},
     kFromBad},
    {"SpanRoadBothBad", {"bad", "bad", ""}, {"bad", "bad", ""}, kFromBad},
    {"SpanRoadBadToDate",
     {"12/01/1997", "12/32/1997", ""},
     {"12/01/1997", "12/32/1997", ""},
     kToBad},
    {"AllFilledBadDateLeavesTheSpanEmpty",
     {"12/01/1997", "bad", "99"},
     {"12/01/1997", "bad", ""},
     kToBad},
    {"BlankDateWithTheOthersFilled",
     {"   ", "12/31/1997", "5"},
     {"   ", "12/31/1997", ""},
     kFromBad},
    // Results beyond the calendar: a beep, and the result box stays empty.
    {"FromDateBeyondTheRange",
     {"", "12/31/1997", "10000000"},
     {"", "12/31/1997", "10000000"},
     kBeep},
    {"ToDateBeyondTheRange", {"12/01/1997", "", "10000000"}, {"12/01/1997", "", "10000000"}, kBeep},
    {"ToDateBeforeTheRange",
     {"12/01/1997", "", "-10000000"},
     {"12/01/1997", "", "-10000000"},
     kBeep},
    {"OneDayPastTheEnd", {"12/31/9999", "", "1"}, {"12/31/9999", "", "1"}, kBeep},
    {"OneDayBeforeTheStart", {"", "01/01/0100", "1"}, {"", "01/01/0100", "1"}, kBeep},
    {"HugeSpan", {"", "12/31/1997", "1e308"}, {"", "12/31/1997", "1e308"}, kBeep},
    // A moment just before a midnight lies on the day that ends there, before 1900 too.
    {"TinySpanBackFromTheEpoch",
     {"", "12/30/1899", "1e-300"},
     {"12/29/1899", "12/30/1899", "1e-300"},
     {}},
    {"AlmostADayForwardBeforeTheEpoch",
     {"12/29/1899", "", "0.9999999999999999"},
     {"12/29/1899", "12/29/1899", "0.9999999999999999"},
     {}},
    {"AlmostADayForwardAWeekBeforeTheEpoch",
     {"12/22/1899", "", "0.999999999999999"},
     {"12/22/1899", "12/22/1899", "0.999999999999999"},
     {}},
    {"TinySpanBackOnADayNumberedMinusAPowerOfTwo",
     {"07/18/0464", "", "-5.820766091346741e-11"},
     {"07/18/0464", "07/17/0464", "-5.820766091346741e-11"},
     {}},
    // A byte that is not well-formed UTF-8 is a character of its own: characters 4-5 here are
    // the two bytes after ED, which is no day.
    {"EncodedSurrogateIsThreeCharacters",
     {"12\xED\xA0\x80"
      "01\xED\xA0\x80"
      "1997",
      "", "0"},
     {"12\xED\xA0\x80"
      "01\xED\xA0\x80"
      "1997",
      "", "0"},
     kFromBad},
    // Five digits are no year, even when they are a year with a leading zero.
    {"FiveDigitYear", {"1/1/01997", "", "0"}, {"1/1/01997", "", "0"}, kFromBad},
    // Compact digit dates.
    {"CompactMonthDayYear", {"12011997", "", "0"}, {"12011997", "12/01/1997", "0"}, {}},
    {"CompactYearFirstIsNoDate", {"19971201", "", "0"}, {"19971201", "", "0"}, kFromBad},
    {"OneKeyShortOfAYear", {"", "12/25/202", "1"}, {"", "12/25/202", "1"}, kToBad},
    {"DigitsCutByPositionAreNoDate", {"1225", "", "1"}, {"1225", "", "1"}, kFromBad},
    {"CompactTwoDigitYear", {"120197", "", "0"}, {"120197", "12/01/1997", "0"}, {}},
    // Spans in calendar terms: months to the month's end, first, then days; weekdays; the
    // Span box keeps the text as typed, and the Span road writes days.
    {"MonthToTheMonthsEnd",
     {"01/31/2024", "", "1 month"},
     {"01/31/2024", "02/29/2024", "1 month"},
     {}},
    {"ThreeMonthsToTheMonthsEnd",
     {"01/31/2024", "", "3 months"},
     {"01/31/2024", "04/30/2024", "3 months"},
     {}},
    {"YearFromALeapDay", {"02/29/2024", "", "1 year"}, {"02/29/2024", "02/28/2025", "1 year"}, {}},
    {"MonthBackFromTheTo",
     {"", "03/31/2024", "1 month"},
     {"02/29/2024", "03/31/2024", "1 month"},
     {}},
    {"MonthsFirstThenDaysBack",
     {"", "03/31/2024", "1 month 1 day"},
     {"02/28/2024", "03/31/2024", "1 month 1 day"},
     {}},
    {"ShortUnits", {"01/31/2024", "", "1y 1m 1d"}, {"01/31/2024", "03/01/2025", "1y 1m 1d"}, {}},
    {"IsoDuration", {"02/29/2024", "", "P1Y1M"}, {"02/29/2024", "03/29/2025", "P1Y1M"}, {}},
    {"NegativeMonths",
     {"12/13/2026", "", "-6 months"},
     {"12/13/2026", "06/13/2026", "-6 months"},
     {}},
    {"NegativeMonthsOnTheFromRoad",
     {"", "06/13/2026", "-6 months"},
     {"12/13/2026", "06/13/2026", "-6 months"},
     {}},
    {"Weeks", {"12/13/2026", "", "2 weeks"}, {"12/13/2026", "12/27/2026", "2 weeks"}, {}},
    {"WeekdaysPastTheWeekends",
     {"12/13/2026", "", "10 weekdays"},
     {"12/13/2026", "12/25/2026", "10 weekdays"},
     {}},
    // A span's count in words.
    {"SpanCountInWords", {"12/13/2026", "", "a week"}, {"12/13/2026", "12/20/2026", "a week"}, {}},
    {"SpanCountInWordsBack",
     {"", "12/25/2026", "two months"},
     {"10/25/2026", "12/25/2026", "two months"},
     {}},
    {"BusinessDaysBack",
     {"", "12/25/2026", "10 business days"},
     {"12/11/2026", "12/25/2026", "10 business days"},
     {}},
    {"NoWeekdaysIsTheDayItself",
     {"12/12/2026", "", "0 weekdays"},
     {"12/12/2026", "12/12/2026", "0 weekdays"},
     {}},
    {"FractionOfAWeek",
     {"12/13/2026", "", "1.5 weeks"},
     {"12/13/2026", "12/23/2026", "1.5 weeks"},
     {}},
    {"TermsWithCommaAndAnd",
     {"12/13/2026", "", "1 year, 2 months and 3 days"},
     {"12/13/2026", "02/16/2028", "1 year, 2 months and 3 days"},
     {}},
    {"IsoWithWeeks",
     {"12/13/2026", "", "P1Y2M3W4D"},
     {"12/13/2026", "03/09/2028", "P1Y2M3W4D"},
     {}},
    {"MonthBeyondTheRangeBeeps",
     {"12/01/9999", "", "1 month"},
     {"12/01/9999", "", "1 month"},
     kBeep},
    {"WeekdayBeyondTheRangeBeeps",
     {"", "01/01/0100", "1 weekday"},
     {"", "01/01/0100", "1 weekday"},
     kBeep},
    {"FractionOfAMonthIsNoSpan",
     {"12/13/2026", "", "1.5 months"},
     {"12/13/2026", "", "1.5 months"},
     kSpanBad},
    {"MinutesAreNoSpan",
     {"12/13/2026", "", "3 minutes"},
     {"12/13/2026", "", "3 minutes"},
     kSpanBad},
    {"NoSignInsideASpan",
     {"12/13/2026", "", "1 year -2 months"},
     {"12/13/2026", "", "1 year -2 months"},
     kSpanBad},
    {"WeekdaysStandAlone",
     {"12/13/2026", "", "10 weekdays 1 day"},
     {"12/13/2026", "", "10 weekdays 1 day"},
     kSpanBad},
    {"NoTimePart", {"12/13/2026", "", "PT12H"}, {"12/13/2026", "", "PT12H"}, kSpanBad},
    {"BothDatesWriteDaysOverTerms",
     {"12/13/2026", "06/13/2027", "6 months"},
     {"12/13/2026", "06/13/2027", "182"},
     {}},
};

// The row's name becomes part of the test's name, so a failure can be found and run alone by it.
// GoogleTest wants such names unique and made of letters, digits and underscores; a new row must
// keep to that.
INSTANTIATE_TEST_SUITE_P(Calculate, CalculateTable, ::testing::ValuesIn(kCases),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

// `writes` lists the boxes in the order they were written, even when the text stays the same. The
// table above compares only the final texts and cannot see a needless write.
TEST(Calculate, WritesOnlyTheBoxThatWasEmpty) {
  FakeCalculateWindow to_road("12/01/1997", "", "30");
  Calculate(to_road);
  EXPECT_EQ(to_road.writes, std::vector<Box>{Box::ToDate});

  // The old 99 must not survive, as the Span is computed again from the two dates.
  FakeCalculateWindow all_filled("12/01/1997", "12/31/1997", "99");
  Calculate(all_filled);
  // The Span is written twice: first emptied, then given the 30 days. The outer parentheses keep
  // the macro from taking the comma inside the braces as a separator between its arguments.
  EXPECT_EQ(all_filled.writes, (std::vector<Box>{Box::Span, Box::Span}));

  // Ten million days from 1997 is far past 12/31/9999, as the whole range is only 3,615,899 days
  // long. The run ends in a beep, yet the To Date is still written once, with an empty text.
  FakeCalculateWindow beyond("12/01/1997", "", "1e7");
  Calculate(beyond);
  EXPECT_EQ(beyond.writes, std::vector<Box>{Box::ToDate});
}

// The decision names the road, how the run ends and the box that a message says is wrong; the
// window is given exactly what the decision holds.
TEST(Decide, NamesTheRoadTheOutcomeAndTheBoxInError) {
  using enum CalculateRoad;
  using enum CalculateOutcome;
  // `in_error` is the box that a message blames; it is empty when too many fields are missing,
  // since no single box is wrong then. `filled` is the box that the road writes, and a beep has
  // one too, although its text is empty.
  const struct {
    std::array<const char*, 3> texts;
    CalculateRoad road;
    CalculateOutcome outcome;
    std::optional<Box> in_error;
    std::optional<Box> filled;
  } cases[] = {
      {{"12/01/1997", "", "30"}, ToDateRoad, Answered, {}, Box::ToDate},
      {{"", "12/31/1997", "30"}, FromDateRoad, Answered, {}, Box::FromDate},
      {{"12/01/1997", "12/31/1997", ""}, SpanRoad, Answered, {}, Box::Span},
      {{"12/01/1997", "12/31/1997", "99"}, SpanRoad, Answered, {}, Box::Span},
      {{"", "", "30"}, None, Refused, {}, {}},
      {{"", "", ""}, None, Refused, {}, {}},
      {{"", "13/45/1997", "x"}, FromDateRoad, Refused, Box::ToDate, {}},
      {{"", "12/31/1997", "x"}, FromDateRoad, Refused, Box::Span, {}},
      {{"x", "", "x"}, ToDateRoad, Refused, Box::FromDate, {}},
      {{"12/01/1997", "", "1.5 months"}, ToDateRoad, Refused, Box::Span, {}},
      {{"x", "y", ""}, SpanRoad, Refused, Box::FromDate, {}},
      {{"12/01/1997", "y", "9"}, SpanRoad, Refused, Box::ToDate, {}},
      // Messages name the box whatever its text says: a date box that holds a message's words.
      {{"The To Date is in error", "", "1"}, ToDateRoad, Refused, Box::FromDate, {}},
      {{"12/01/1997", "", "1e7"}, ToDateRoad, Beeped, {}, Box::ToDate},
      {{"", "12/01/1997", "1e7"}, FromDateRoad, Beeped, {}, Box::FromDate},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.texts[0] << " | " << c.texts[1] << " | " << c.texts[2]);
    // The decision is made from the texts alone, before there is a window, so it can be held
    // against what the command does afterwards.
    const CalculateDecision decision =
        Decide(BoxReadings(testing_support::Texts(c.texts[0], c.texts[1], c.texts[2]),
                           testing_support::SettingsToday()));
    EXPECT_EQ(decision.road, c.road);
    EXPECT_EQ(decision.outcome, c.outcome);
    EXPECT_EQ(decision.in_error, c.in_error);
    // A refused run may still have emptied the Span, so `written` is not compared for it: nullopt
    // takes its place, as `filled` has it in the Refused rows. What such a run wrote is checked
    // box by box further down.
    EXPECT_EQ(decision.outcome == Refused ? std::nullopt : decision.written, c.filled);
    // The window gets what was decided: the message, the beep, and the texts it says it wrote.
    FakeCalculateWindow window(c.texts[0], c.texts[1], c.texts[2]);
    // The window holds the same three texts that Decide was given; any difference from here on
    // lies between the decision and its carrying out.
    Calculate(window);
    std::vector<Shown> shown;
    // A missing title has to stay nullopt here. Turned into an empty string, it would not equal
    // what the window records for the message about the span.
    if (decision.message)
      shown.push_back({std::string(decision.message->prompt), decision.message->flags,
                       decision.message->title
                           ? std::optional<std::string>(*decision.message->title)
                           : std::nullopt});
    // A beep comes from the outcome and not from the decision's message, so it is added in the
    // form that the window records.
    if (decision.outcome == Beeped) shown.push_back(kBeep);
    EXPECT_EQ(window.shown, shown);
    for (const Box box : kValues) {
      // A null pointer means that the box was not written, which differs from a pointer to an
      // empty text. In the row "12/01/1997", "y", "9" the Span ends empty, so the decision must
      // give an empty text for it; null would lead to the other branch, which expects the "9".
      if (const std::string* written = decision.TextWritten(box)) {
        EXPECT_EQ(window.boxes[box], *written);
      } else {
        // A box that the decision leaves alone keeps its text as typed. This relies on the row's
        // texts standing in the order of BoxIndex.
        EXPECT_EQ(window.boxes[box], c.texts[BoxIndex(box)]);
      }
    }
  }
}

// Whatever is typed, the command ends in exactly one of: a result written into the empty box,
// one message, or a beep.
TEST(Calculate, AnyTextGivesAResultAMessageOrABeep) {
  // The texts are very long runs, valid characters of two to four bytes, control bytes, malformed
  // or cut-off UTF-8, a number near the limit of a double, and blanks. The one with "\0" needs its
  // length of 4 spelled out, or the string would end before its first byte. No expected result is
  // listed: what counts is only how the run ends.
  const std::string hostile[] = {
      std::string(1 << 20, '9'),
      std::string(1 << 20, ' '),
      std::string(1 << 16, '/'),
      "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
      std::string("\0\x01\x7F\x1B", 4),
      "\xFF\xFE\xFD",
      "\xE2\x82",
      "-1e308",
      "nan",
      "12/01/1997\n",
      "  ",
      "\t",
  };
  for (const std::string& text : hostile) {
    // Leaving each box empty in turn sends each text down all three roads.
    for (const Box empty : {Box::FromDate, Box::ToDate, Box::Span}) {
      PerBox<std::string> boxes;
      for (std::string& box : boxes) box = text;
      // Exactly one box is empty, so the run gets past "Too many fields missing!" and has to read
      // the texts. With the From Date empty, both other boxes hold the hostile text; otherwise the
      // From Date is good and the text stands alone in the remaining box.
      boxes[empty].clear();
      // The hostile text beside a good value too.
      if (empty != Box::FromDate) boxes[Box::FromDate] = "12/01/1997";
      FakeCalculateWindow window(boxes[Box::FromDate], boxes[Box::ToDate], boxes[Box::Span]);
      Calculate(window);
      // The box was cleared before the run, so any text in it now is a result. After a message or
      // a beep it is still empty.
      const bool result_written = !window.boxes[empty].empty();
      // The trace gives the size and not the text, which may be a megabyte long or hold control
      // bytes.
      SCOPED_TRACE(testing::Message() << "empty box " << FactsOf(empty).control << ", text of "
                                      << text.size() << " bytes");
      // A sum of 0 would be a run that ends without a word; 2 would be, for instance, a result
      // written together with a message.
      EXPECT_EQ(window.shown.size() + (result_written ? 1u : 0u), 1u);
    }
  }
}

// The decision names where the person mends the boxes after a message, "Too many fields
// missing!" included, and whether two values were given (a link's question, answered at once).
TEST(Decide, NamesTheBoxToMendAndWhetherTwoValuesWereGiven) {
  // When fields are missing, `focus` is the first empty box in these rows: the To Date if just the
  // From Date is filled. It is nullopt after an answer and also after a beep, as in the last row.
  // `two_given` counts filled boxes and not good ones: "x" with "30" is true, while three filled
  // boxes are false.
  const struct {
    const char *from, *to, *span;
    std::optional<Box> focus;
    bool two_given;
  } cases[] = {
      {"", "", "30", Box::FromDate, false},
      {"12/01/1997", "", "", Box::ToDate, false},
      {"", "", "", Box::FromDate, false},
      {"x", "", "30", Box::FromDate, true},
      {"12/01/1997", "", "x", Box::Span, true},
      {"12/01/1997", "13/45/1997", "30", Box::ToDate, false},
      {"12/01/1997", "", "30", std::nullopt, true},
      {"12/01/1997", "12/31/1997", "30", std::nullopt, false},
      {"12/31/9999", "", "1", std::nullopt, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " | " << c.to << " | " << c.span);
    const CalculateDecision decision = Decide(BoxReadings(
        testing_support::Texts(c.from, c.to, c.span), testing_support::SettingsToday()));
    // This cannot be read off `in_error`, which is empty for "Too many fields missing!" while
    // `focus` still names a box.
    EXPECT_EQ(decision.focus, c.focus);
    EXPECT_EQ(decision.TwoGiven(), c.two_given);
  }
}

}  // namespace
}  // namespace tessavel
