// The window tables, the box table beside them, and what the front ends ask of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/boxes.h"
#include "core/version.h"
#include "ui/credit_line.h"
#include "ui/layout_queries.h"

namespace tessavel {
namespace {

using layout::Control;
using layout::ControlKind;
using layout::Further;

std::vector<std::string_view> Names(const std::vector<const Control*>& controls) {
  std::vector<std::string_view> names;
  for (const Control* control : controls) names.push_back(control->name);
  return names;
}

TEST(WindowLayouts, NameEveryControlOnceAndNumberTheTabIndicesFromZero) {
  for (const layout::Window* window : {&layout::kMainWindow, &layout::kAboutWindow}) {
    SCOPED_TRACE(window->name);
    std::set<std::string_view> names;
    std::set<int> tab_indices;
    for (const Control& control : window->controls) {
      EXPECT_TRUE(names.insert(control.name).second) << control.name;
      EXPECT_TRUE(tab_indices.insert(control.tab_index).second) << control.name;
      // Every control lies inside the client area.
      EXPECT_LE(control.left + control.width, window->client_width) << control.name;
      EXPECT_LE(control.top + control.height, window->client_height) << control.name;
      if (!control.further.labels.empty()) {
        EXPECT_EQ(control.kind, ControlKind::Label) << control.name;
        EXPECT_NE(layout::FindControl(*window, control.further.labels), nullptr) << control.name;
      }
      // What a button does is said in its row; nothing else has a command.
      EXPECT_EQ(control.kind == ControlKind::PushButton,
                control.further.command != layout::Command::None)
          << control.name;
    }
    EXPECT_EQ(*tab_indices.begin(), 0);
    EXPECT_EQ(*tab_indices.rbegin(), static_cast<int>(window->controls.size()) - 1);
    int defaults = 0;
    for (const Control& control : window->controls)
      defaults += control.further.default_button ? 1 : 0;
    EXPECT_EQ(defaults, 1);
  }
  // The answer line and the credit line are found by their rows' flags: one label each, the
  // answer line in the main window and the credit line in About.
  const auto flagged = [](const layout::Window& window, bool Further::*flag) {
    std::vector<std::string_view> names;
    for (const Control& control : window.controls)
      if (control.further.*flag) names.push_back(control.name);
    return names;
  };
  EXPECT_EQ(flagged(layout::kMainWindow, &Further::live),
            std::vector<std::string_view>{layout::AnswerLineControl().name});
  EXPECT_TRUE(flagged(layout::kAboutWindow, &Further::live).empty());
  EXPECT_EQ(flagged(layout::kAboutWindow, &Further::credit),
            std::vector<std::string_view>{layout::CreditLineControl().name});
  EXPECT_TRUE(flagged(layout::kMainWindow, &Further::credit).empty());
  EXPECT_EQ(layout::AnswerLineControl().kind, ControlKind::Label);
  EXPECT_EQ(layout::CreditLineControl().kind, ControlKind::Label);
}

TEST(WindowLayouts, CentreEachBoxCaptionOverItsBox) {
  for (const Control& label : layout::kMainWindow.controls) {
    if (label.further.labels.empty()) continue;
    const Control* box = layout::FindControl(layout::kMainWindow, label.further.labels);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(2 * label.left + label.width, 2 * box->left + box->width) << label.name;
    EXPECT_EQ(box->top - (label.top + label.height), 105) << label.name;
  }
}

// Every box of the box table is a text box of the main window with a caption that names it, and
// every text box of the main window is a box of the table.
TEST(BoxTable, AgreesWithTheMainWindowsTable) {
  std::set<std::string_view> parameters, said_as;
  for (const BoxFacts& box : kBoxTable) {
    SCOPED_TRACE(box.control);
    const Control* control = layout::FindControl(layout::kMainWindow, box.control);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->kind, ControlKind::TextBox);
    EXPECT_EQ(&layout::BoxControl(box.box), control);
    EXPECT_EQ(BoxNamed(box.control), box.box);
    const auto captions =
        std::count_if(layout::kMainWindow.controls.begin(), layout::kMainWindow.controls.end(),
                      [&](const Control& label) { return label.further.labels == box.control; });
    EXPECT_EQ(captions, 1);
    EXPECT_TRUE(parameters.insert(box.parameter).second);
    EXPECT_TRUE(said_as.insert(box.said_as).second);
    EXPECT_GE(box.answer_line_row, 1);
  }
  for (const Control& control : layout::kMainWindow.controls) {
    if (control.kind == ControlKind::TextBox) {
      EXPECT_TRUE(BoxNamed(control.name)) << control.name;
    }
  }
  EXPECT_EQ(BoxNamed("btnCalculate"), std::nullopt);
}

// The one place that writes the windows' order out: every other test takes it from ReadingOrder.
TEST(ReadingOrder, IsAsTheEyeReadsWithEachLabelBeforeItsBox) {
  EXPECT_EQ(Names(layout::ReadingOrder(layout::kMainWindow)),
            (std::vector<std::string_view>{"Label1", "lblFromDate", "txtFromDate", "Label4",
                                           "txtToDate", "Label3", "txtSpan", "btnCalculate",
                                           "btnExit", "btnAbout", "lblAnswer"}));
  EXPECT_EQ(Names(layout::ReadingOrder(layout::kAboutWindow)),
            (std::vector<std::string_view>{"Label1", "IconPic", "Label3", "Label4", "Label2",
                                           "Label5", "Command1"}));
}

// Tab goes round the controls that take the focus in the order that the eye reads them: a
// control added to a table keeps the two together, or this fails.
TEST(TabOrder, GoesRoundInReadingOrder) {
  for (const layout::Window* window : {&layout::kMainWindow, &layout::kAboutWindow}) {
    SCOPED_TRACE(window->name);
    std::vector<const Control*> read;
    for (const Control* control : layout::ReadingOrder(*window))
      if (control->kind != ControlKind::Label) read.push_back(control);
    std::vector<const Control*> tabbed = layout::TabOrder(*window);
    ASSERT_EQ(tabbed.size(), read.size());
    ASSERT_FALSE(tabbed.empty());
    // The same round, from wherever it starts.
    const auto start = std::find(tabbed.begin(), tabbed.end(), read.front());
    ASSERT_NE(start, tabbed.end());
    std::rotate(tabbed.begin(), start, tabbed.end());
    EXPECT_EQ(Names(tabbed), Names(read));
  }
  // The main window's round starts where the window opens, in the From Date.
  EXPECT_EQ(layout::TabOrder(layout::kMainWindow).front()->name, FactsOf(Box::FromDate).control);
}

TEST(ButtonForEnter, IsTheFocusedButtonElseTheDefaultButton) {
  const struct {
    const layout::Window& window;
    std::string_view focused, pressed;
  } cases[] = {
      {layout::kMainWindow, "txtFromDate", "btnCalculate"},
      {layout::kMainWindow, "txtSpan", "btnCalculate"},
      {layout::kMainWindow, "btnExit", "btnExit"},
      {layout::kMainWindow, "btnAbout", "btnAbout"},
      {layout::kMainWindow, "", "btnCalculate"},
      {layout::kMainWindow, "Label1", "btnCalculate"},
      {layout::kAboutWindow, "IconPic", "Command1"},
      {layout::kAboutWindow, "Command1", "Command1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.focused);
    EXPECT_EQ(layout::ButtonForEnter(c.window, c.focused), c.pressed);
  }
}

TEST(CommandOf, IsWhatTheButtonsRowSaysAndNoneForAnythingElse) {
  using layout::Command;
  EXPECT_EQ(layout::CommandOf(layout::kMainWindow, "btnCalculate"), Command::Calculate);
  EXPECT_EQ(layout::CommandOf(layout::kMainWindow, "btnAbout"), Command::OpenAbout);
  EXPECT_EQ(layout::CommandOf(layout::kMainWindow, "btnExit"), Command::EndProgram);
  EXPECT_EQ(layout::CommandOf(layout::kAboutWindow, "Command1"), Command::CloseWindow);
  EXPECT_EQ(layout::CommandOf(layout::kMainWindow, "txtSpan"), Command::None);
  EXPECT_EQ(layout::CommandOf(layout::kMainWindow, "nothing"), Command::None);
  EXPECT_EQ(layout::ButtonWith(layout::kMainWindow, Command::OpenAbout), "btnAbout");
  EXPECT_EQ(layout::ButtonWith(layout::kMainWindow, Command::CloseWindow), "");
}

TEST(CreditLineWithSign, PutsTheSignInPlaceOfTheFifteenthCharacter) {
  EXPECT_EQ(CreditLineWithSign(layout::CreditLineControl().caption),
            "A free program\xC2\xA9"
            "from " +
                std::string(kPublisher));
}

}  // namespace
}  // namespace tessavel
