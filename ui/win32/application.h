// Start-up and end of the Windows program.
#pragma once

#include <functional>

namespace tessavel::win32 {

// Creates the main window, shows it and runs until the program ends.
int RunTessavel(int show_command, std::function<void()> after_first_paint = {});

}  // namespace tessavel::win32
