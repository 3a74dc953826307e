// The main window's behaviour, once for every front end. A front end builds its controls from
// the table, implements MainView, and tells the presenter what the user did; the presenter runs
// the Calculate command on the view's boxes and keeps what the window shows in step:
//
//   Load()                today's date in both date boxes and "0" in the Span box
//   Load(given)           the boxes that a link gives, the others empty; with two of the three
//                         values filled, answered at once, without a message or a beep
//   Pressed(command)      a button's command (its row in the table): Calculate runs the Calculate
//                         command, OpenAbout opens About, EndProgram ends the program
//   TextChanged(box)      the user changed a box: its text in the table's font again (a long
//                         text scrolls), and every box's words told anew, beside each box and
//                         on the answer line
//   FocusLeft(box)        the box's text shown whole, in a smaller size of its font where it is
//                         wider than the box, from its start where even the smallest is too wide
//   after Calculate, every box shown whole so, and the words told anew; after a message, the
//   focus in the box that it names (in the first empty box after "Too many fields missing!").
//   Calculate's write is an edit that the box can undo; where it overwrote a Span that the
//   user typed, or emptied it before its message, the answer line says so and how to get it
//   back, until the user's next change.
//   Rescaled()            the window's scale changed: the texts fitted again
//
// Which button Enter presses is layout::ButtonForEnter: the focused button, else the table's
// default.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/calculate.h"
#include "layout.h"
#include "main_view.h"

namespace tessavel {

// The user's own settings (services/settings.h), as each front end reads them from its system
// before the main window's Load: the order of dates from the short date pattern
// (services/date_order.h), and the region whose holidays business days skip from the territory
// (services/public_holidays.h). An empty pattern is month first; an empty or unknown territory
// names no region. Today is the day of each reading (MainPresenter::Now).
//   SettingsOf("dd.MM.yyyy", "DE")   25.12.2026, business days less Germany's holidays
Settings SettingsOf(std::string_view short_date_pattern, std::string_view territory);

class MainPresenter final : private CalculateWindow {
 public:
  explicit MainPresenter(MainView& view) : view_(view) {}
  MainPresenter(const MainPresenter&) = delete;
  MainPresenter& operator=(const MainPresenter&) = delete;

  // The user's settings, which every reading of the boxes takes from then on; until a front end
  // gives them, the program's own (month first, no region).
  void UseSettings(const Settings& settings) { settings_ = settings; }
  // The user's settings with today, the local date of this moment: what the boxes are read with.
  Settings Now() const;

  // The Load of the main window: today's date in both date boxes and "0" in the Span box.
  void Load();
  // The Load with the texts that a link gives (the web page's address). With none given, the
  // Load above. Else each box given a text holds it as typed and the others start empty; where
  // exactly two of the three values hold text, Calculate answers at once as it would on a press,
  // but a message or a beep is not shown: the boxes stay as given, for the person to mend.
  void Load(const PerBox<std::optional<std::string>>& given);
  // A push button of the main window was pressed: what its command does. Commands that are not
  // the main window's (None, CloseWindow) do nothing here.
  void Pressed(layout::Command command);
  // The box's text changed. A change that the presenter itself is writing is not the user's.
  void TextChanged(Box box);
  // The focus has left the box: its text shown whole.
  void FocusLeft(Box box);
  // Tells each box's words again, from the texts the boxes hold now, and the answer line.
  void DescribeBoxes();
  // Fits each box's text to the box again: the window's scale has changed.
  void Rescaled();

 private:
  // The window that Calculate's decision is performed on: the view's boxes, written through the
  // presenter; its message and beep shown unless quiet, the focus after a message in the box
  // that the decision says is wrong.
  std::string BoxText(Box box) const override { return view_.BoxText(box); }
  void SetBoxText(Box box, const std::string& text) override;
  void ShowMessage(std::string_view prompt, std::optional<int> flags,
                   std::optional<std::string_view> title) override;
  void Beep() override;

  // The boxes' texts, each read once from the view.
  PerBox<std::string> ReadBoxes() const;
  // Performs Calculate's decision on the boxes as read: its writes, message and beep given to the
  // view. Quiet, it shows no message and sounds no beep. After a message the focus goes to the
  // box that the decision names.
  void PerformOnView(const BoxReadings& boxes, const CalculateDecision& decision, bool quiet);
  // Writes a box's text as the program does, fitted to the box.
  void Write(Box box, const std::string& text, BoxWrite write);
  // Draws the box's text whole, in the table's font or a smaller size of it.
  void FitText(Box box, const std::string& text);

  MainView& view_;
  Settings settings_;
  bool writing_ = false;  // the presenter, not the user, is changing a box
  struct Performing {
    const CalculateDecision* decision = nullptr;
    bool quiet = false;  // Calculate's message and beep are not shown
  };
  Performing performing_;    // the decision being performed on the view
  bool span_typed_ = false;  // the Span box holds what the user typed, not what was written
  // The Span that the user typed and the last Calculate took away: overwrote with the days between
  // the dates, or emptied before its message (all three boxes filled, a date in error); none
  // after the user's change.
  struct SpanTaken {
    std::string text;
    bool emptied = false;
  };
  std::optional<SpanTaken> span_taken_;
  std::string answer_shown_;  // the answer line as the view shows it (the table's is empty)
};

}  // namespace tessavel
