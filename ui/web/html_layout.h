// The windows' control tables as a web page's markup, written without a toolkit; its styles are
// page_style.h's.
//
// The page is drawn from this HTML before any script runs; the program then fills the boxes and
// listens to the controls. The controls come in the order a screen reader reads them, which in
// the main window is also the tab order: the title, each caption before its box, the buttons.
#pragma once

#include <string>
#include <string_view>

#include "page_style.h"
#include "ui/layout.h"

namespace tessavel::web {

// The element of a control: its name in the main window ("txtFromDate"), its window's name and
// its own in another ("About-Command1"). A window's element has the window's name ("About").
std::string ElementId(const layout::Window& window, std::string_view control);
// The hidden element whose text describes a box to screen readers: "txtFromDate-words".
std::string WordsId(std::string_view box_id);

// The page's own elements around the windows.
namespace page_ids {
inline constexpr std::string_view kDesk = "desk";  // holds the main window
inline constexpr std::string_view kMessage = "message";
inline constexpr std::string_view kMessageCaption = "message-caption";
inline constexpr std::string_view kMessageText = "message-text";
inline constexpr std::string_view kMessageIcon = "message-icon";
inline constexpr std::string_view kMessageOk = "message-ok";
inline constexpr std::string_view kEnded = "ended";  // says that the program has ended
inline constexpr std::string_view kStartAgain = "start-again";
}  // namespace page_ids

// What the page names around the windows: where its script and its manifest are.
struct PageLinks {
  std::string script;       // the <script> element, or elements, in the head
  std::string body_end;     // what ends the body (an inline script, after what it fills in)
  std::string head;         // further elements of the head (manifest, icons, a policy)
  std::string face_src;     // the About window's picture (a URL)
  std::string face_srcset;  // the same drawn for other pixel ratios ("face-40.png 1.25x, ...")
};

// The page's style sheet: its rules, and every control's place, font and colours by its id. The
// page has no style attribute: a policy allows the sheet by its hash.
std::string PageStyleSheet();

// The whole page: the main window, the About window and the message box, hidden until needed.
std::string PageHtml(const PageLinks& links);

}  // namespace tessavel::web
