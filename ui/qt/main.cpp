// Tessavel on Qt. It takes no command line: what Qt itself understands is left to Qt.
#include "application.h"

int main(int argc, char* argv[]) {
  return tessavel::qt::RunTessavel(argc, argv);
}
