// Tessavel.exe: the program on the Win32 API. It takes no command line.
#include <windows.h>

#include "application.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show_command) {
  return tessavel::win32::RunTessavel(show_command);
}
