// Start-up and end of the Qt program.
#pragma once

#include <functional>

class QWidget;

namespace tessavel::qt {

// Creates the application and its main window, shows it and runs until the program ends.
// `before_show`, when given, sees the main window just before it is first shown.
int RunTessavel(int argc, char* argv[], const std::function<void(QWidget&)>& before_show = {});

}  // namespace tessavel::qt
