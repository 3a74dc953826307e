// Tessavel as it starts for a user, ended at its first painted main window.
#include "first_paint_probe.h"
#include "ui/qt/application.h"

int main(int argc, char* argv[]) {
  return tessavel::qt::RunTessavel(argc, argv, tessavel::bench::FirstPaintProbe::Watch);
}
