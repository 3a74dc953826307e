// What a front end draws of the main window. The presenter (main_presenter.h) decides what the
// window does; a front end implements this interface with its toolkit's controls and calls the
// presenter when the user acts. Nothing here decides anything.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/calculate.h"

namespace tessavel {

// How the program writes a box: its first text, which Ctrl+Z does not take back (the window's
// Load, a link's question); or an edit, as if typed, which Ctrl+Z in the box undoes (Calculate's
// answer).
enum class BoxWrite { Start, Edit };

class MainView {
 public:
  virtual ~MainView() = default;

  // The box's text as the user sees it.
  virtual std::string BoxText(Box box) const = 0;
  // Writes `text` into the box, as the program does: its start in view; an Edit is one step that
  // the box's own undo (Ctrl+Z) takes back. The front end may tell the presenter of the change
  // (MainPresenter::TextChanged); the presenter knows it wrote it.
  virtual void WriteBoxText(Box box, const std::string& text, BoxWrite write) = 0;
  // Draws the box's text in its table font at `points`.
  virtual void SetBoxPoints(Box box, double points) = 0;
  // Whether `text` is shown whole in the box in its table font at `points`.
  virtual bool TextFits(Box box, const std::string& text, double points) const = 0;
  // The box's words: its tooltip and accessible description. The empty text shows none.
  virtual void Describe(Box box, const std::string& words) = 0;
  // The answer line's text (AnswerLine, core/box_words.h), each time it changes: lines broken at
  // "\n" and between words where the line is too long; screen readers are told of it.
  virtual void ShowAnswer(const std::string& text) = 0;

  // Shows the box's text from its start: a text wider than the box even at the smallest size of
  // its font is cut at its end, not at its start. Where the box has the focus its whole text is
  // selected too, the caret at its start, as after Tab: typing replaces it.
  virtual void ShowFromStart(Box box) = 0;

  // A modal message box with an OK button; returns once it is dismissed, or at once where the
  // toolkit cannot wait (nothing runs after a message). Without flags it has no icon; without a
  // title it carries the application title. Once it is dismissed the focus is in the box
  // `focus`, its text selected, ready to be typed over.
  virtual void ShowMessage(std::string_view prompt, std::optional<int> flags,
                           std::optional<std::string_view> title, Box focus) = 0;
  virtual void Beep() = 0;

  // Opens the About window beside the main window, or brings the open one to the front, from
  // minimised too.
  virtual void OpenAbout() = 0;
  // Ends the program: both windows close.
  virtual void EndProgram() = 0;

  // Calculate has answered: `asked` holds the texts of the boxes that it read, and none for the
  // others (the web page puts the question in its address, to answer again when opened).
  virtual void Calculated(const PerBox<std::optional<std::string>>& asked) { (void)asked; }
};

}  // namespace tessavel
