// Modal message boxes as the program's commands ask for them.
#pragma once

#include <optional>
#include <string_view>

class QWidget;

namespace tessavel::qt {

// A modal box with `prompt` and an OK button. `flags` chooses the icon the Windows way (48 is
// the exclamation icon); none gives no icon. Without a title the box carries the application's.
// Returns when the user has dismissed it.
void ShowMessageBox(QWidget* parent, std::string_view prompt, std::optional<int> flags,
                    std::optional<std::string_view> title);

}  // namespace tessavel::qt
