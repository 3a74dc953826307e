// The main window in the page: the markup that the tables drew, bound to the presenter. Its
// controls' events are registered from the main window's table, by element id; everything they
// do is the presenter's and the core's. Messages go to the page's message box and About to its
// dialog.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "about_dialog.h"
#include "listeners.h"
#include "message_dialog.h"
#include "ui/main_presenter.h"
#include "ui/main_view.h"

namespace tessavel::web {

// What ends the program, as Exit does: the page's life.
class ProgramEnd {
 public:
  virtual void End() = 0;

 protected:
  ~ProgramEnd() = default;
};

class PageView final : public MainView, public Listeners::Part {
 public:
  PageView(MessageDialog& message, AboutDialog& about, ProgramEnd& end);

  void ListenTo(Listeners& listeners);
  // The Load with the user's settings, with the boxes that the page's address gives, and the
  // focus in the From Date.
  void Load(const Settings& settings);

  bool Handle(int action, std::string_view control, const dom::Event& event) override;

 private:
  enum Act {
    kPress,      // a button: the presenter is told its command
    kType,       // a box changed
    kEnter,      // a key in a box: Enter presses the window's default button
    kFocusIn,    // the focused button, else the default button, looks like the default
    kKeyOnPage,  // Escape: nothing, but in a message box, which it closes as OK does
    kLeft,       // the focus left a box: its text shown whole
    kSelectAll,  // Ctrl+A (Command+A) in a line of text: that line selected, not the page
  };

  std::string BoxText(Box box) const override;
  void WriteBoxText(Box box, const std::string& text, BoxWrite write) override;
  void SetBoxPoints(Box box, double points) override;
  void ShowFromStart(Box box) override;
  // Measured at the table's scale: the page shrinks box and text as one piece.
  bool TextFits(Box box, const std::string& text, double points) const override;
  // As its tooltip and its accessible description.
  void Describe(Box box, const std::string& words) override;
  // A status line, which screen readers tell politely when it changes.
  void ShowAnswer(const std::string& text) override;
  void ShowMessage(std::string_view prompt, std::optional<int> flags,
                   std::optional<std::string_view> title, Box focus) override;
  void Beep() override;
  void OpenAbout() override;
  void EndProgram() override;
  // The question in the address, to bookmark or to share.
  void Calculated(const PerBox<std::optional<std::string>>& asked) override;

  MessageDialog& message_;
  AboutDialog& about_;
  ProgramEnd& end_;
  // The size that each box's text is drawn at, the table's as the page comes: a size set again is
  // not set, so that the page is laid out again only where a size changes.
  PerBox<double> points_;
  MainPresenter presenter_{*this};
};

}  // namespace tessavel::web
