#include "application.h"

#include "main_window.h"

namespace tessavel::win32 {

int RunTessavel(int show_command, std::function<void()> after_first_paint) {
  MainWindow window(std::move(after_first_paint));
  window.Show(show_command);
  return RunMessageLoop();
}

}  // namespace tessavel::win32
