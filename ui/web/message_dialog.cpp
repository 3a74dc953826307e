#include "message_dialog.h"

#include "core/calculate.h"
#include "core/identity.h"
#include "html_layout.h"

namespace tessavel::web {

void MessageDialog::ListenTo(Listeners& listeners) {
  listeners.Listen(page_ids::kMessageOk, "click", *this, kOk);
  listeners.Listen(page_ids::kMessage, "close", *this, kClosed);
}

void MessageDialog::Show(std::string_view prompt, std::optional<int> flags,
                         std::optional<std::string_view> title, std::string focus_after) {
  focus_after_ = std::move(focus_after);
  // The box first: a browser that gives the focus back, as the dialog closes, to where it was
  // before the dialog gives it there, whenever it does so; the close handler selects it again.
  dom::Focus(focus_after_, true);
  dom::SetText(page_ids::kMessageCaption, title.value_or(kApplicationTitle));
  dom::SetText(page_ids::kMessageText, prompt);
  dom::SetHidden(page_ids::kMessageIcon, flags != kExclamationOk);
  dom::ShowDialog(page_ids::kMessage, true);
  dom::Focus(page_ids::kMessageOk);
}

bool MessageDialog::IsOpen() const {
  return dom::DialogOpen(page_ids::kMessage);
}

void MessageDialog::Close() {
  dom::CloseDialog(page_ids::kMessage);
}

bool MessageDialog::Handle(int action, std::string_view, const dom::Event&) {
  switch (action) {
    case kOk:
      Close();
      break;
    case kClosed:
      if (!focus_after_.empty()) dom::Focus(focus_after_, true);
      break;
    default:
      break;
  }
  return false;
}

}  // namespace tessavel::web
