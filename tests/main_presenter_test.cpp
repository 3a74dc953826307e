// The main window's behaviour as every front end gets it, on a view that records what it is told
// to draw: what the user's actions write, fit and describe, and which button Enter presses.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "services/calendar_text.h"
#include "ui/layout.h"
#include "ui/main_presenter.h"
#include "ui/window_logic.h"

namespace tessavel {
namespace {

std::size_t Index(Box box) {
  return static_cast<std::size_t>(box);
}

// A view whose boxes hold texts, whose texts fit while their characters times their points stay
// within 100, and which, as Qt and Win32 do, reports every change of a box's text.
class RecordingView : public MainView {
 public:
  explicit RecordingView(std::array<std::string, 3> texts) : boxes(std::move(texts)) {}

  std::string BoxText(Box box) const override { return boxes[Index(box)]; }
  void WriteBoxText(Box box, const std::string& text) override {
    boxes[Index(box)] = text;
    if (presenter) presenter->TextChanged(box);
  }
  void SetBoxPoints(Box box, double size) override { points[Index(box)] = size; }
  bool TextFits(Box, const std::string& text, double size) const override {
    return static_cast<double>(text.size()) * size <= 100.0;
  }
  void Describe(Box box, const std::string& text) override { words[Index(box)] = text; }
  void ShowAnswer(const std::string& text) override { answer = text; }
  void ShowMessage(std::string_view prompt, std::optional<int>,
                   std::optional<std::string_view>) override {
    messages.emplace_back(prompt);
  }
  void Beep() override { ++beeps; }
  void OpenAbout() override { ++abouts; }
  void EndProgram() override { ++ends; }

  // The user types: the text changes and the front end says so.
  void Type(Box box, const std::string& text) {
    boxes[Index(box)] = text;
    presenter->TextChanged(box);
  }

  MainPresenter* presenter = nullptr;
  std::array<std::string, 3> boxes;
  std::array<double, 3> points{};
  std::array<std::string, 3> words;
  std::string answer;
  std::vector<std::string> messages;
  int beeps = 0, abouts = 0, ends = 0;
};

struct Window {
  explicit Window(std::array<std::string, 3> texts) : view(std::move(texts)) {
    view.presenter = &presenter;
  }
  RecordingView view;
  MainPresenter presenter{view};
};

TEST(MainPresenter, LoadWritesTodayTwiceAndZeroAndDescribesThem) {
  SetLocalTimeSource([] { return std::chrono::system_clock::time_point{}; },
                     [](std::chrono::sys_seconds, LocalFields& fields) {
                       fields = {2026, 12, 13, 9, 30, 0};
                       return true;
                     });
  Window window({"", "", ""});
  window.presenter.Load();
  SetLocalTimeSource(nullptr, nullptr);
  EXPECT_EQ(window.view.boxes, (std::array<std::string, 3>{"12/13/2026", "12/13/2026", "0"}));
  EXPECT_EQ(window.view.words,
            (std::array<std::string, 3>{"Sunday, December 13, 2026", "Sunday, December 13, 2026",
                                        "The same day"}));
  // Written by the program, each text is fitted: ten characters fit at 10 points and below.
  EXPECT_EQ(window.view.points, (std::array<double, 3>{10.0, 10.0, 13.5}));
}

TEST(MainPresenter, CalculateWritesTheResultFittedAndTellsTheWordsAnew) {
  Window window({"12/01/1997", "12/31/9999", ""});
  window.presenter.Pressed("btnCalculate");
  EXPECT_EQ(window.view.boxes[2], "2922700");
  // Seven characters at 13.5 points are 94.5: it fits at the table's size.
  EXPECT_EQ(window.view.points[2], 13.5);
  EXPECT_EQ(window.view.words[2],
            "8002 years and 30 days later (417528 weeks and 4 days; 2087644 weekdays)");

  Window wide({"12/31/9999", "01/01/0100", ""});
  wide.presenter.Pressed("btnCalculate");
  EXPECT_EQ(wide.view.boxes[2], "-3615899");
  // Eight characters fit at 12.5 points and below, and the text that the program wrote is not
  // taken for typing: it keeps its fitted size.
  EXPECT_EQ(wide.view.points[2], 12.5);
}

// The answer line follows typing and Calculate, as the words beside the boxes do.
TEST(MainPresenter, ShowsTheAnswerLineAfterTypingAndCalculate) {
  Window window({"12/01/1997", "", ""});
  window.view.Type(Box::Span, "3 months");
  EXPECT_EQ(window.view.answer,
            "From: Monday, December 1, 1997\n"
            "Span: 90 days later (12 weeks and 6 days; 64 weekdays)");
  window.presenter.Pressed("btnCalculate");
  EXPECT_EQ(window.view.boxes[1], "03/01/1998");
  EXPECT_EQ(window.view.answer,
            "From: Monday, December 1, 1997; To: Sunday, March 1, 1998\n"
            "Span: 90 days later (12 weeks and 6 days; 64 weekdays)");
  window.view.Type(Box::FromDate, "");
  window.view.Type(Box::Span, "");
  EXPECT_EQ(window.view.answer, "To: Sunday, March 1, 1998");
  window.view.Type(Box::ToDate, "");
  EXPECT_EQ(window.view.answer, "");
}

TEST(MainPresenter, TypingGivesTheTableSizeBackAndDescribesEveryBox) {
  Window window({"12/31/9999", "01/01/0100", ""});
  window.presenter.Pressed("btnCalculate");
  ASSERT_EQ(window.view.points[2], 12.5);
  window.view.Type(Box::Span, "-36158991234");
  EXPECT_EQ(window.view.points[2], 13.5);  // a long typed text scrolls
  EXPECT_EQ(window.view.words[2], "Beyond 01/01/0100 to 12/31/9999");
  window.view.Type(Box::FromDate, "02/30/1997");
  EXPECT_EQ(window.view.words[0], "Not a date");
  window.view.Type(Box::Span, "abc");
  EXPECT_EQ(window.view.words[2],
            "Not a span: days, or terms such as 3 months, 2 weeks, 10 weekdays");
}

TEST(MainPresenter, ButtonsRunCalculateOpenAboutAndEndTheProgram) {
  Window window({"", "", ""});
  window.presenter.Pressed("btnCalculate");
  EXPECT_EQ(window.view.messages, (std::vector<std::string>{"Too many fields missing!"}));
  window.presenter.Pressed("btnAbout");
  window.presenter.Pressed("btnExit");
  window.presenter.Pressed("txtSpan");  // not a button: nothing
  EXPECT_EQ(window.view.abouts, 1);
  EXPECT_EQ(window.view.ends, 1);
  EXPECT_EQ(window.view.messages.size(), 1u);

  Window beyond({"12/31/9999", "", "1"});
  beyond.presenter.Pressed("btnCalculate");
  EXPECT_EQ(beyond.view.beeps, 1);
  EXPECT_EQ(beyond.view.boxes[1], "");
}

TEST(MainPresenter, RescaledFitsEveryBoxAgain) {
  Window window({"12/01/1997", "01/01/0100", "-3615899"});
  window.presenter.Rescaled();
  EXPECT_EQ(window.view.points, (std::array<double, 3>{10.0, 10.0, 12.5}));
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
    EXPECT_EQ(window_logic::ButtonForEnter(c.window, c.focused), c.pressed);
  }
}

}  // namespace
}  // namespace tessavel
