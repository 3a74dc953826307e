// The main window's behaviour as every front end gets it, on a view that records what it is told
// to draw: what the user's actions write, fit and describe, and which button Enter presses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/box_words.h"
#include "support/box_texts.h"
#include "support/pinned_clock.h"
#include "ui/main_presenter.h"
#include "ui/text_fitting.h"

namespace tessavel {
namespace {

using layout::Command;

PerBox<std::string> Boxes(std::string from, std::string to, std::string span) {
  PerBox<std::string> boxes;
  boxes[Box::FromDate] = std::move(from);
  boxes[Box::ToDate] = std::move(to);
  boxes[Box::Span] = std::move(span);
  return boxes;
}

// A view whose boxes hold texts, whose texts fit while their characters times their points stay
// within 100, and which, as Qt and Win32 do, reports every change of a box's text.
class RecordingView : public MainView {
 public:
  explicit RecordingView(PerBox<std::string> texts) : boxes(std::move(texts)) {}

  std::string BoxText(Box box) const override { return boxes[box]; }
  void WriteBoxText(Box box, const std::string& text, BoxWrite write) override {
    // An edit is one step of the box's undo; the first text is none.
    if (write == BoxWrite::Edit)
      undo[box].push_back(boxes[box]);
    else
      undo[box].clear();
    ++writes[box];
    boxes[box] = text;
    if (presenter) presenter->TextChanged(box);
  }
  void SetBoxPoints(Box box, double size) override { points[box] = size; }
  bool TextFits(Box, const std::string& text, double size) const override {
    return static_cast<double>(text.size()) * size <= 100.0;
  }
  void Describe(Box box, const std::string& text) override { words[box] = text; }
  void ShowAnswer(const std::string& text) override { answers.push_back(text); }
  void ShowFromStart(Box box) override { from_start[box] = true; }
  void ShowMessage(std::string_view prompt, std::optional<int>, std::optional<std::string_view>,
                   Box focus) override {
    messages.emplace_back(prompt);
    focused = focus;
  }
  void Calculated(const PerBox<std::optional<std::string>>& question) override {
    asked.push_back(question);
  }
  void Beep() override { ++beeps; }
  void OpenAbout() override { ++abouts; }
  void EndProgram() override { ++ends; }

  // The user types: the text changes and the front end says so.
  void Type(Box box, const std::string& text) {
    boxes[box] = text;
    presenter->TextChanged(box);
  }
  // The user presses Ctrl+Z in the box: its last edit taken back, as a change of its text.
  void Undo(Box box) {
    ASSERT_FALSE(undo[box].empty());
    boxes[box] = undo[box].back();
    undo[box].pop_back();
    presenter->TextChanged(box);
  }
  // The answer line as it shows now.
  std::string Answer() const { return answers.empty() ? std::string() : answers.back(); }

  MainPresenter* presenter = nullptr;
  PerBox<std::string> boxes;
  PerBox<std::vector<std::string>> undo;  // what each step of the box's undo brings back
  PerBox<int> writes{};                   // the program's writes of each box
  PerBox<double> points{};
  PerBox<std::string> words;
  std::vector<std::string> answers;  // each answer line shown, in turn
  PerBox<bool> from_start{};         // shown from its start since the test last cleared it
  std::vector<std::string> messages;
  std::optional<Box> focused;                             // where the last message left the focus
  std::vector<PerBox<std::optional<std::string>>> asked;  // each question Calculate answered
  int beeps = 0, abouts = 0, ends = 0;
};

// The view shows what the core says of the boxes as they are now: each box's words and the answer
// line. The wording itself is the core's, and its tests hold it.
void ExpectTheCoresWords(const RecordingView& view) {
  const BoxWords words = DescribeBoxes(view.boxes);
  EXPECT_EQ(view.words, words.described);
  EXPECT_EQ(view.Answer(), AnswerLine(words.on_answer_line));
}

struct Window {
  explicit Window(PerBox<std::string> texts) : view(std::move(texts)) {
    view.presenter = &presenter;
  }
  RecordingView view;
  MainPresenter presenter{view};
};

TEST(MainPresenter, LoadWritesTodayTwiceAndZeroAndDescribesThem) {
  const testing_support::PinnedClock clock({2026, 12, 13, 9, 30, 0});
  Window window(Boxes("x", "y", "z"));
  window.presenter.Load();
  EXPECT_EQ(window.view.boxes, Boxes("12/13/2026", "12/13/2026", "0"));
  ExpectTheCoresWords(window.view);
  // Written by the program, each text is fitted: ten characters fit at 10 points and below.
  EXPECT_EQ(window.view.points, (PerBox<double>{{10.0, 10.0, 13.5}}));
  EXPECT_TRUE(window.view.messages.empty());
  EXPECT_EQ(window.view.beeps, 0);
}

TEST(MainPresenter, CalculateWritesTheResultFittedAndTellsTheWordsAnew) {
  Window window(Boxes("12/01/1997", "12/31/9999", ""));
  window.presenter.Pressed(Command::Calculate);
  EXPECT_EQ(window.view.boxes[Box::Span], "2922700");
  // Seven characters at 13.5 points are 94.5: it fits at the table's size.
  EXPECT_EQ(window.view.points[Box::Span], 13.5);
  ExpectTheCoresWords(window.view);

  Window wide(Boxes("12/31/9999", "01/01/0100", ""));
  wide.presenter.Pressed(Command::Calculate);
  EXPECT_EQ(wide.view.boxes[Box::Span], "-3615899");
  // Eight characters fit at 12.5 points and below, and the text that the program wrote is not
  // taken for typing: it keeps its fitted size.
  EXPECT_EQ(wide.view.points[Box::Span], 12.5);
}

// The answer line follows typing and Calculate, as the words beside the boxes do.
TEST(MainPresenter, ShowsTheAnswerLineAfterTypingAndCalculate) {
  Window window(Boxes("12/01/1997", "", ""));
  window.view.Type(Box::Span, "3 months");
  ExpectTheCoresWords(window.view);
  window.presenter.Pressed(Command::Calculate);
  EXPECT_EQ(window.view.boxes[Box::ToDate], "03/01/1998");
  ExpectTheCoresWords(window.view);
  window.view.Type(Box::FromDate, "");
  window.view.Type(Box::Span, "");
  ExpectTheCoresWords(window.view);
  window.view.Type(Box::ToDate, "");
  EXPECT_EQ(window.view.Answer(), "");
}

TEST(MainPresenter, TypingGivesTheTableSizeBackAndDescribesEveryBox) {
  Window window(Boxes("12/31/9999", "01/01/0100", ""));
  window.presenter.Pressed(Command::Calculate);
  ASSERT_EQ(window.view.points[Box::Span], 12.5);
  window.view.Type(Box::Span, "-36158991234");
  EXPECT_EQ(window.view.points[Box::Span], 13.5);  // a long typed text scrolls
  EXPECT_EQ(window.view.words[Box::Span], "Beyond 01/01/0100 to 12/31/9999");
  window.view.Type(Box::FromDate, "02/30/1997");
  EXPECT_EQ(window.view.words[Box::FromDate], "Not a date: February 1997 has 28 days");
  window.view.Type(Box::Span, "abc");
  EXPECT_EQ(window.view.words[Box::Span],
            "Not a span: days, or terms such as 3 months, 2 weeks, 10 weekdays");
}

TEST(MainPresenter, ButtonsRunCalculateOpenAboutAndEndTheProgram) {
  Window window(Boxes("", "", ""));
  window.presenter.Pressed(Command::Calculate);
  EXPECT_EQ(window.view.messages, (std::vector<std::string>{"Too many fields missing!"}));
  window.presenter.Pressed(Command::OpenAbout);
  window.presenter.Pressed(Command::EndProgram);
  window.presenter.Pressed(Command::CloseWindow);  // About's, not the main window's: nothing
  window.presenter.Pressed(Command::None);
  EXPECT_EQ(window.view.abouts, 1);
  EXPECT_EQ(window.view.ends, 1);
  EXPECT_EQ(window.view.messages.size(), 1u);

  Window beyond(Boxes("12/31/9999", "", "1"));
  beyond.presenter.Pressed(Command::Calculate);
  EXPECT_EQ(beyond.view.beeps, 1);
  EXPECT_EQ(beyond.view.boxes[Box::ToDate], "");
}

TEST(MainPresenter, RescaledFitsEveryBoxAgain) {
  Window window(Boxes("12/01/1997", "01/01/0100", "-3615899"));
  window.presenter.Rescaled();
  EXPECT_EQ(window.view.points[Box::FromDate], 10.0);
  EXPECT_EQ(window.view.points[Box::ToDate], 10.0);
  EXPECT_EQ(window.view.points[Box::Span], 12.5);
}

// A status line that is written again is told again: only a new answer line is shown.
TEST(MainPresenter, ShowsTheAnswerLineOnlyWhenItChanges) {
  Window window(Boxes("12/01/1997", "", ""));
  window.view.Type(Box::Span, "30");
  const std::size_t shown = window.view.answers.size();
  ASSERT_GE(shown, 1u);
  // Typing that leaves every box's words as they were: "30" and "30.0" are the same span.
  window.view.Type(Box::Span, "30.0");
  window.view.Type(Box::Span, "30");
  window.presenter.DescribeBoxes();
  EXPECT_EQ(window.view.answers.size(), shown);
  window.view.Type(Box::Span, "31");
  EXPECT_EQ(window.view.answers.size(), shown + 1);
  EXPECT_EQ(window.view.Answer(),
            "From: Monday, December 1, 1997 (week 49, day 335)\n"
            "Span: 1 month later; 32 days counting both dates (4 weeks and 3 days; 23 weekdays, 24 "
            "counting both)");
}

// A date said from today is told as the date that it reads, on the answer line and beside it.
TEST(MainPresenter, TellsADateSaidFromTodayAsTheDateThatItReads) {
  const testing_support::PinnedClock clock({2026, 12, 13, 10, 0, 0});
  Window window(Boxes("", "", ""));
  window.view.Type(Box::FromDate, "next friday");
  ExpectTheCoresWords(window.view);
  window.view.Type(Box::Span, "in 3 weeks");  // a date, not a span
  ExpectTheCoresWords(window.view);
  window.view.Type(Box::Span, "3 weeks");
  window.presenter.Pressed(Command::Calculate);
  EXPECT_EQ(window.view.boxes[Box::ToDate], "01/08/2027");
  EXPECT_EQ(window.view.boxes[Box::FromDate], "next friday");  // kept as typed
}

// With all three filled, the answer line says what Enter will put in the Span where the Span does
// not join the dates, and how to ask for the date instead; the Span box's own words keep telling
// the typed span. Once Enter has overwritten a Span that the user typed, the line says how to get
// it back, and Ctrl+Z in the Span does, as one step.
TEST(MainPresenter, ATypedSpanThatEnterOverwritesIsToldAndUndone) {
  const struct {
    const char* span;
    const char* before;  // the answer line's Span before Enter
    const char* after;   // what it adds once Enter has overwritten the typed Span
  } cases[] = {
      {"90",
       "Span: Enter will put 11, the days between the dates, in the Span. For the date 90 days "
       "after the From Date, empty the To Date first.",
       ". Ctrl+Z in the Span brings back your 90 days, which Enter replaced."},
      {"-2 weeks",
       "Span: Enter will put 11, the days between the dates, in the Span. For the date 2 weeks "
       "before the From Date, empty the To Date first.",
       ". Ctrl+Z in the Span brings back your 2 weeks, which Enter replaced."},
      {"1 year 2 mo",
       "Span: Enter will put 11, the days between the dates, in the Span. For the date 1 year and "
       "2 months after the From Date, empty the To Date first.",
       ". Ctrl+Z in the Span brings back your 1 year and 2 months, which Enter replaced."},
      {"1.5 months",
       "Span: Not a span: 1.5 months: years and months are whole; 1.5 days is a span. Enter will "
       "put 11, the days between the dates, in the Span.",
       ". Ctrl+Z in the Span brings back your \u201c1.5 months\u201d, which Enter replaced."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.span);
    Window window(Boxes("12/14/2026", "12/25/2026", ""));
    window.view.Type(Box::Span, c.span);
    const std::string answer = window.view.Answer();
    EXPECT_EQ(answer.substr(answer.find("\nSpan: ") + 1), c.before);
    EXPECT_EQ(window.view.words[Box::Span], DescribeBoxes(window.view.boxes).described[Box::Span]);

    window.presenter.Pressed(Command::Calculate);
    EXPECT_EQ(window.view.boxes[Box::Span], "11");
    EXPECT_EQ(window.view.writes[Box::Span], 1);  // not emptied first: one step undoes it
    const std::string told = AnswerLine(DescribeBoxes(window.view.boxes).on_answer_line) + c.after;
    EXPECT_EQ(window.view.Answer(), told);

    window.view.Undo(Box::Span);
    EXPECT_EQ(window.view.boxes[Box::Span], c.span);
    ExpectTheCoresWords(window.view);  // what Enter would do, said again
  }
}

// A Span that joins the dates, laid from the From Date or back from the To Date, is told as laid,
// and the Span that the program wrote (the window's 0) is overwritten without a word.
TEST(MainPresenter, ASpanThatJoinsTheDatesOrThatWasWrittenIsNotToldAsLost) {
  const testing_support::PinnedClock clock({2026, 12, 14, 9, 0, 0});
  Window window(Boxes("", "", ""));
  window.presenter.Load();
  window.view.Type(Box::ToDate, "12/25/2026");
  EXPECT_NE(window.view.Answer().find("Enter will put 11"), std::string::npos);
  window.presenter.Pressed(Command::Calculate);
  EXPECT_EQ(window.view.boxes[Box::Span], "11");
  EXPECT_EQ(window.view.Answer().find("Ctrl+Z"), std::string::npos);
  ExpectTheCoresWords(window.view);

  window.view.Type(Box::Span, "1 week and 4 days");
  EXPECT_EQ(window.view.Answer().find("Enter will put"), std::string::npos);
  window.presenter.Pressed(Command::Calculate);
  EXPECT_EQ(window.view.Answer().find("Ctrl+Z"), std::string::npos);
  ExpectTheCoresWords(window.view);
}

// A Span is told as lost only where the user gave it: not one that the program wrote (type 90,
// Enter writes the days, a new To Date, Enter again); yes for one that a link gave; and never for
// a Span that joins the dates laid back from the To Date (02/29/2024, 03/31/2024, 1 month).
TEST(MainPresenter, TellsOnlyASpanThatTheUserGaveAsLost) {
  Window typed(Boxes("12/14/2026", "12/25/2026", ""));
  typed.view.Type(Box::Span, "90");
  typed.presenter.Pressed(Command::Calculate);
  EXPECT_EQ(typed.view.boxes[Box::Span], "11");
  typed.view.Type(Box::ToDate, "12/31/2026");
  typed.presenter.Pressed(Command::Calculate);
  EXPECT_EQ(typed.view.boxes[Box::Span], "17");
  EXPECT_EQ(typed.view.Answer().find("brings back"), std::string::npos) << typed.view.Answer();

  Window linked(Boxes("", "", ""));
  linked.presenter.Load({{"12/14/2026", "12/25/2026", "90"}});
  linked.presenter.Pressed(Command::Calculate);
  EXPECT_EQ(linked.view.boxes[Box::Span], "11");
  EXPECT_NE(linked.view.Answer().find("Ctrl+Z in the Span brings back your 90 days, which Enter "
                                      "replaced."),
            std::string::npos)
      << linked.view.Answer();

  Window joined(Boxes("02/29/2024", "03/31/2024", ""));
  joined.view.Type(Box::Span, "1 month");
  EXPECT_EQ(joined.view.Answer().find("Enter will put"), std::string::npos) << joined.view.Answer();
  joined.presenter.Pressed(Command::Calculate);
  EXPECT_EQ(joined.view.Answer().find("brings back"), std::string::npos) << joined.view.Answer();
}

// All three filled and a date in error: the Span typed is emptied before the message, and the
// answer line says how to get it back, until the user's next change; Ctrl+Z brings it back.
TEST(MainPresenter, TellsHowToGetBackASpanEmptiedBeforeAMessage) {
  Window window(Boxes("12/14/2026", "13/45/2026", ""));
  window.view.Type(Box::Span, "90");
  window.presenter.Pressed(Command::Calculate);
  EXPECT_EQ(window.view.messages, (std::vector<std::string>{"The To Date is in error"}));
  EXPECT_EQ(window.view.boxes[Box::Span], "");
  EXPECT_EQ(window.view.Answer(),
            AnswerLine(DescribeBoxes(window.view.boxes).on_answer_line) +
                "\nSpan: Ctrl+Z in the Span brings back your 90 days, which Enter took out.");
  window.view.Undo(Box::Span);
  EXPECT_EQ(window.view.boxes[Box::Span], "90");
  ExpectTheCoresWords(window.view);
  // A Span that the program wrote is not the user's: emptied without a word.
  Window loaded(Boxes("", "", ""));
  loaded.presenter.Load();
  loaded.view.Type(Box::ToDate, "13/45/2026");
  loaded.presenter.Pressed(Command::Calculate);
  EXPECT_EQ(loaded.view.boxes[Box::Span], "");
  EXPECT_EQ(loaded.view.Answer().find("brings back"), std::string::npos);
}

// After a message the focus is in the box that it names, or in the first empty box.
TEST(MainPresenter, PutsTheFocusInTheBoxThatAMessageNames) {
  const struct {
    PerBox<std::string> boxes;
    const char* message;
    Box focus;
  } cases[] = {
      {Boxes("bad", "", "30"), "The From Date is in error", Box::FromDate},
      {Boxes("", "bad", "30"), "The To Date is in error", Box::ToDate},
      {Boxes("12/01/1997", "", "x"), "The span that you entered is invalid", Box::Span},
      {Boxes("12/01/1997", "", ""), "Too many fields missing!", Box::ToDate},
      {Boxes("", "", "30"), "Too many fields missing!", Box::FromDate},
      {Boxes("12/01/1997", "bad", "30"), "The To Date is in error", Box::ToDate},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Window window(c.boxes);
    window.presenter.Pressed(Command::Calculate);
    EXPECT_EQ(window.view.messages, (std::vector<std::string>{c.message}));
    EXPECT_EQ(window.view.focused, c.focus);
    EXPECT_TRUE(window.view.asked.empty());  // no answer: the address keeps its question
  }
}

// A text is shown whole, in a smaller size where it is wider than the box, once the focus leaves
// its box and after Calculate; while it is typed, it keeps the table's size and scrolls.
TEST(MainPresenter, ShowsATypedTextWholeOnceTheFocusLeavesAndAfterCalculate) {
  Window window(Boxes("01/31/2024", "", ""));
  window.view.Type(Box::Span, "1 year, 2 months and 3 days");  // 27 characters
  EXPECT_EQ(window.view.points[Box::Span], 13.5);
  window.presenter.FocusLeft(Box::Span);
  EXPECT_EQ(window.view.points[Box::Span], kSmallestFittedPoints);  // 27 x 8.25 > 100: too wide
  EXPECT_TRUE(window.view.from_start[Box::Span]);
  window.view.Type(Box::Span, "1 year, 2 months");  // 16 characters: whole at 6.25 and below
  EXPECT_EQ(window.view.points[Box::Span], 13.5);
  window.view.from_start = {};
  window.presenter.Pressed(Command::Calculate);
  EXPECT_EQ(window.view.boxes[Box::ToDate], "03/31/2025");
  EXPECT_EQ(window.view.points[Box::Span], kSmallestFittedPoints);
  EXPECT_EQ(window.view.points[Box::FromDate], 10.0);
  EXPECT_TRUE(window.view.from_start[Box::Span]);
  EXPECT_TRUE(window.view.from_start[Box::ToDate]);
}

// After Calculate, the question that it answered: the values that it read, not the one it wrote.
TEST(MainPresenter, TellsTheViewTheQuestionThatCalculateAnswered) {
  using Asked = PerBox<std::optional<std::string>>;
  const struct {
    PerBox<std::string> boxes;
    Asked asked;
  } cases[] = {
      {Boxes("today", "", "90 days"), {{"today", std::nullopt, "90 days"}}},
      {Boxes("", "12/25/2026", "P1M"), {{std::nullopt, "12/25/2026", "P1M"}}},
      {Boxes("05/17/1990", "today", ""), {{"05/17/1990", "today", std::nullopt}}},
      {Boxes("05/17/1990", "today", "7"), {{"05/17/1990", "today", std::nullopt}}},
  };
  for (const auto& c : cases) {
    Window window(c.boxes);
    window.presenter.Pressed(Command::Calculate);
    ASSERT_EQ(window.view.asked.size(), 1u);
    EXPECT_EQ(window.view.asked.front(), c.asked);
  }
  Window beyond(Boxes("12/31/9999", "", "1"));
  beyond.presenter.Pressed(Command::Calculate);
  EXPECT_TRUE(beyond.view.asked.empty());  // a beep answers nothing
}

// A link asks a question: the boxes that it gives, the others empty, and with two of the three
// values filled, the answer at once, with no message and no beep.
TEST(MainPresenter, AnswersTheQuestionThatALinkAsks) {
  const testing_support::PinnedClock clock({2026, 12, 13, 10, 0, 0});
  using Given = PerBox<std::optional<std::string>>;
  const struct {
    Given given;
    PerBox<std::string> boxes;
  } cases[] = {
      {{{"12/25/2026", std::nullopt, "1y 2mo"}}, Boxes("12/25/2026", "02/25/2028", "1y 2mo")},
      {{{"today", std::nullopt, "90 days"}}, Boxes("today", "03/13/2027", "90 days")},
      {{{"05/17/1990", "today", std::nullopt}}, Boxes("05/17/1990", "today", "13359")},
      {{{"12/25/2026", "", "30"}}, Boxes("12/25/2026", "01/24/2027", "30")},
      // One value, or three: the boxes as given, for the person to fill in and press Calculate.
      {{{std::nullopt, std::nullopt, "6 months"}}, Boxes("", "", "6 months")},
      {{{"12/25/2026", "12/31/2026", "3"}}, Boxes("12/25/2026", "12/31/2026", "3")},
      // Where Calculate would complain or beep, the boxes stay as given.
      {{{"bad", std::nullopt, "30"}}, Boxes("bad", "", "30")},
      {{{"12/25/2026", std::nullopt, "x"}}, Boxes("12/25/2026", "", "x")},
      {{{"12/31/9999", std::nullopt, "1"}}, Boxes("12/31/9999", "", "1")},
      {{{"<script>", "&amp;", std::nullopt}}, Boxes("<script>", "&amp;", "")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.boxes[Box::FromDate] << " " << c.boxes[Box::Span]);
    Window window(Boxes("x", "y", "z"));
    window.presenter.Load(c.given);
    EXPECT_EQ(window.view.boxes, c.boxes);
    EXPECT_TRUE(window.view.messages.empty());
    EXPECT_EQ(window.view.beeps, 0);
    EXPECT_TRUE(window.view.asked.empty());  // the address holds the question already
  }
}

TEST(FittedPoints, IsTheTableSizeOrTheLargestQuarterPointBelowItThatFits) {
  // A text that fits at 11.5 points and below.
  const auto fits_at_11_5 = [](double points) { return points <= 11.5; };
  EXPECT_EQ(FittedPoints(13.5, fits_at_11_5), 11.5);
  EXPECT_EQ(FittedPoints(10.0, fits_at_11_5), 10.0);
  // Nothing fits: the smallest readable size.
  EXPECT_EQ(FittedPoints(13.5, [](double) { return false; }), kSmallestFittedPoints);
}

}  // namespace
}  // namespace tessavel
