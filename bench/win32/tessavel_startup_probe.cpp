// Tessavel.exe as it starts for a user, ended at its first painted main window.
#include "first_paint_report.h"
#include "ui/win32/application.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int show_command) {
  return tessavel::win32::RunTessavel(show_command, tessavel::bench::ReportFirstPaint);
}
