/*
 * Checks the layout tables and the window logic without opening a real window. The layout tests
 * walk the constant tables of the main and About windows, and the logic tests pass plain values,
 * tables or a fake window to free functions and compare what comes back. Most cases are worked
 * numbers, so a change to a table or a rule shows up as a changed figure here. One test replaces
 * the local time source, which outlives the test body, and so puts null sources back before it
 * ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "fake_calculate_window.h"
#include "services/calendar_text.h"
#include "ui/layout.h"
#include "ui/window_logic.h"

namespace tessavel {
namespace {

using layout::Control;
using layout::ControlKind;

TEST(WindowLayouts, NameEveryControlOnceAndNumberTheTabIndicesFromZero) {
  for (const layout::Window* window : {&layout::kMainWindow, &layout::kAboutWindow}) {
    SCOPED_TRACE(window->name);
    std::set<std::string_view> names;
    std::set<int> tab_indices;
    for (const Control& control : window->controls) {
      // Inserting into a set reports false in second for a value that is already there, so a
      // repeated name or tab index fails at the control that repeats it.
      EXPECT_TRUE(names.insert(control.name).second) << control.name;
      EXPECT_TRUE(tab_indices.insert(control.tab_index).second) << control.name;
      // Every control lies inside the client area.
      EXPECT_LE(control.left + control.width, window->client_width) << control.name;
      EXPECT_LE(control.top + control.height, window->client_height) << control.name;
      // A label that captions a box holds that box's name in labels. The name has to lead to a
      // control of the same window, or the pairing of caption and box is broken.
      if (!control.labels.empty()) {
        EXPECT_NE(layout::FindControl(*window, control.labels), nullptr) << control.name;
      }
    }
    // The indices are known to be distinct, so a smallest of 0 and a largest of size - 1 leave no
    // room for a gap: the 11 controls of the main window must use exactly 0 to 10.
    EXPECT_EQ(*tab_indices.begin(), 0);
    EXPECT_EQ(*tab_indices.rbegin(), static_cast<int>(window->controls.size()) - 1);
    int defaults = 0;
    for (const Control& control : window->controls) defaults += control.default_button ? 1 : 0;
    EXPECT_EQ(defaults, 1);
  }
  // The counts are pinned, so adding or dropping a control has to be matched by a change here.
  EXPECT_EQ(layout::kMainWindow.controls.size(), 11u);
  EXPECT_EQ(layout::kAboutWindow.controls.size(), 7u);
}

TEST(WindowLayouts, CentreEachBoxCaptionOverItsBox) {
  for (const Control& label : layout::kMainWindow.controls) {
    if (label.labels.empty()) continue;
    const Control* box = layout::FindControl(layout::kMainWindow, label.labels);
    ASSERT_NE(box, nullptr);
    // Both sides are twice the centre of a control. Comparing them doubled avoids halving an odd
    // width, where a rounding could hide or invent a difference.
    EXPECT_EQ(2 * label.left + label.width, 2 * box->left + box->width) << label.name;
    // The gap runs from the bottom edge of the caption to the top edge of its box and is the same
    // 105 table units for each captioned box.
    EXPECT_EQ(box->top - (label.top + label.height), 105) << label.name;
  }
}

TEST(WindowLayouts, TabThroughTheMainWindowInTheUsersOrder) {
  std::vector<const Control*> stops;
  for (const Control& control : layout::kMainWindow.controls)
    if (control.kind != ControlKind::Label) stops.push_back(&control);
  // The table need not list its controls in tab order, so the stops are sorted by tab_index first.
  // Labels were left out above because the Tab key does not stop at them.
  std::sort(stops.begin(), stops.end(),
            [](const Control* a, const Control* b) { return a->tab_index < b->tab_index; });
  std::vector<std::string_view> order;
  for (const Control* stop : stops) order.push_back(stop->name);
  EXPECT_EQ(order, (std::vector<std::string_view>{"txtFromDate", "txtToDate", "txtSpan",
                                                  "btnCalculate", "btnExit", "btnAbout"}));
}

TEST(LoadMainWindow, WritesTodayTwiceAndZero) {
  // 13 December 2026, 23:59:59 local time, whatever the clock and the zone.
  SetLocalTimeSource([] { return std::chrono::system_clock::time_point{}; },
                     [](std::chrono::sys_seconds, LocalFields& fields) {
                       // The conversion ignores the time point it is given and fills in fixed
                       // fields, so neither the machine's clock nor its time zone can change the
                       // result.
                       fields = {2026, 12, 13, 23, 59, 59};
                       return true;
                     });
  // Each box starts with a text of its own, so a box that LoadMainWindow did not write would still
  // show its letter.
  testing_support::FakeCalculateWindow window("x", "y", "z");
  window_logic::LoadMainWindow(window);
  SetLocalTimeSource(nullptr, nullptr);
  EXPECT_EQ(window.boxes[0], "12/13/2026");
  EXPECT_EQ(window.boxes[1], "12/13/2026");
  EXPECT_EQ(window.boxes[2], "0");
  EXPECT_TRUE(window.shown.empty());
}

// Each place is half the difference between screen and window. For the first case that is (15360 -
// 5370) / 2 = 4995 and (11520 - 3855) / 2 = 3832.5; for the last, (3000 - 5190) / 2 = -1095, which
// is kept negative and not clamped to the screen.
TEST(CentreOnScreen, CentresTheOuterFrameUnrounded) {
  const struct {
    float screen_width, screen_height, window_width, window_height, left, top;
  } cases[] = {
      {15360, 11520, 5370, 3855, 4995, 3832.5f},  // an odd difference gives a half twip
      {12000, 9000, 12000, 9000, 0, 0},
      {3000, 2000, 5190, 3375, -1095, -687.5f},  // larger than the screen: overhangs both edges
  };
  for (const auto& c : cases) {
    const auto place = window_logic::CentreOnScreen(c.screen_width, c.screen_height, c.window_width,
                                                    c.window_height);
    // Exact comparison of floats is sound here: the expected values are whole numbers or halves of
    // modest size, which a float holds without rounding.
    EXPECT_EQ(place.left, c.left);
    EXPECT_EQ(place.top, c.top);
  }
}

TEST(CreditLineWithSign, PutsTheSignInPlaceOfTheFifteenthCharacter) {
  const Control* credit = layout::FindControl(layout::kAboutWindow, "Label4");
  ASSERT_NE(credit, nullptr);
  // "A free program" is 14 characters long, so the sign stands fifteenth, as the two UTF-8 bytes
  // C2 A9. The literal is split after it because a hex escape takes in every hex digit that
  // follows, and the f of "from" would be read as part of the number.
  EXPECT_EQ(window_logic::CreditLineWithSign(credit->caption),
            "A free program\xC2\xA9"
            "from Quenneby Software");
}

TEST(FittedPoints, IsTheTableSizeOrTheLargestQuarterPointBelowItThatFits) {
  // A text that fits at 11.5 points and below.
  const auto fits_at_11_5 = [](double points) { return points <= 11.5; };
  // Going down from 13.5 in quarters, 11.75 is the last size that the predicate refuses and 11.5
  // the first it accepts.
  EXPECT_EQ(window_logic::FittedPoints(13.5, fits_at_11_5), 11.5);
  // A table size that already fits is kept: 10.0 is not raised to the 11.5 that would also fit.
  EXPECT_EQ(window_logic::FittedPoints(10.0, fits_at_11_5), 10.0);
  // Nothing fits: the smallest readable size.
  EXPECT_EQ(window_logic::FittedPoints(13.5, [](double) { return false; }),
            window_logic::kSmallestFittedPoints);
}

TEST(DateBoxDescription, IsTheDateInWordsOrNotADate) {
  EXPECT_EQ(window_logic::DateBoxDescription("12/01/1997"), "Monday, December 1, 1997");
  EXPECT_EQ(window_logic::DateBoxDescription("02/30/1997"), "Not a date");
  // A lone space counts as something typed and is called not a date, while the empty box on the
  // next line gets no words at all.
  EXPECT_EQ(window_logic::DateBoxDescription(" "), "Not a date");
  EXPECT_EQ(window_logic::DateBoxDescription(""), "");
}

TEST(SpanBoxDescription, IsTheSpanInCalendarTermsOrNotASpan) {
  // The 14 days after Monday, December 1 make two full weeks, each with five weekdays, hence 10
  // weekdays.
  EXPECT_EQ(window_logic::SpanBoxDescription("12/01/1997", "", "14"),
            "14 days later (2 weeks; 10 weekdays)");
  // With the span box empty and both dates given, the span is counted between the dates: December
  // 15 less December 1 is the same 14 days as above.
  EXPECT_EQ(window_logic::SpanBoxDescription("12/01/1997", "12/15/1997", ""),
            "14 days later (2 weeks; 10 weekdays)");
  EXPECT_EQ(window_logic::SpanBoxDescription("12/01/1997", "", "abc"),
            "Not a span: days, or terms such as 3 months, 2 weeks, 10 weekdays");
  EXPECT_EQ(window_logic::SpanBoxDescription("12/01/1997", "", " "),
            "Not a span: days, or terms such as 3 months, 2 weeks, 10 weekdays");
  // Empty, with no two dates to count between: a box to be filled in, not a mistake.
  EXPECT_EQ(window_logic::SpanBoxDescription("12/01/1997", "", ""), "");
}

TEST(BoxDescriptions, DescribesTheThreeBoxesOfAWindowAsTheyStand) {
  const testing_support::FakeCalculateWindow window("12/01/1997", "", "14");
  // The order is From, To, Span. The empty To box keeps an empty description even though the other
  // two boxes would settle its date.
  EXPECT_EQ(window_logic::BoxDescriptions(window),
            (std::array<std::string, 3>{"Monday, December 1, 1997", "",
                                        "14 days later (2 weeks; 10 weekdays)"}));
}

// An empty description drops its caption together with its separator. The two dates are joined by
// "; " and the span goes on a line of its own, but with no date before it there is no leading line
// break.
TEST(AnswerLine, SaysTheDatesThenTheSpanLeavingOutWhatTellsNothing) {
  const struct {
    std::array<std::string, 3> words;
    const char* line;
  } cases[] = {
      {{"Monday, December 1, 1997", "Wednesday, December 31, 1997", "30 days later"},
       "From: Monday, December 1, 1997; To: Wednesday, December 31, 1997\nSpan: 30 days later"},
      {{"Monday, December 1, 1997", "", "30 days later"},
       "From: Monday, December 1, 1997\nSpan: 30 days later"},
      {{"", "Not a date", ""}, "To: Not a date"},
      {{"", "", "10 weekdays later"}, "Span: 10 weekdays later"},
      {{"", "", ""}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(window_logic::AnswerLine(c.words), c.line);
}

TEST(FitOnScreen, KeepsAPlaceThatFitsAndElseMovesJustEnough) {
  using window_logic::Rect;
  // A Rect lists left, top, width and height, so right and bottom edges are sums. At scale 2 the
  // frame's bottom would be 200 + 660 = 860, past 728, so its top becomes 728 - 660 = 68; past the
  // right edge, left becomes 1366 - 491 = 875.
  const Rect screen{0, 0, 1366, 728};  // a 1366x768 screen less a 40-pixel panel
  const struct {
    Rect frame;
    Rect placed;
  } cases[] = {
      {{95, 100, 491, 330}, {95, 100, 491, 330}},     // fits: where the table puts it
      {{190, 200, 982, 660}, {190, 68, 982, 660}},    // scale 2: up just enough
      {{1000, 200, 491, 330}, {875, 200, 491, 330}},  // past the right edge: left just enough
      {{-50, -20, 491, 330}, {0, 0, 491, 330}},       // above and left of the screen
      {{190, 200, 1500, 900}, {0, 0, 1500, 900}},     // larger than the screen: its corner shows
  };
  for (const auto& c : cases) EXPECT_EQ(window_logic::FitOnScreen(c.frame, screen), c.placed);
  // A second screen to the right of the first.
  EXPECT_EQ(window_logic::FitOnScreen({1400, 600, 491, 330}, {1366, 0, 1920, 1040}),
            (Rect{1400, 600, 491, 330}));
  // This screen starts at 1366, not at 0, so the left of 1400 is already inside it and stays. Only
  // the bottom is over, 900 + 330 = 1230 against 1040, which gives a top of 1040 - 330 = 710.
  EXPECT_EQ(window_logic::FitOnScreen({1400, 900, 491, 330}, {1366, 0, 1920, 1040}),
            (Rect{1400, 710, 491, 330}));
}

TEST(ReadingOrder, IsAsTheEyeReadsWithEachLabelBeforeItsBox) {
  const auto names = [](const layout::Window& window) {
    std::vector<std::string_view> order;
    for (const layout::Control* control : window_logic::ReadingOrder(window))
      order.push_back(control->name);
    return order;
  };
  // Labels count here, unlike in the tab order, and each one comes directly before the box it
  // captions, as Label4 does before txtToDate. The list holds all 11 controls, so one left out or
  // given twice would fail too.
  EXPECT_EQ(names(layout::kMainWindow),
            (std::vector<std::string_view>{"Label1", "lblFromDate", "txtFromDate", "Label4",
                                           "txtToDate", "Label3", "txtSpan", "btnCalculate",
                                           "btnExit", "btnAbout", "lblAnswer"}));
  EXPECT_EQ(names(layout::kAboutWindow),
            (std::vector<std::string_view>{"Label1", "IconPic", "Label3", "Label4", "Label2",
                                           "Label5", "Command1"}));
}

}  // namespace
}  // namespace tessavel
