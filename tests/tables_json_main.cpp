// Prints the tables as JSON (ui/tables_json.h) for the tests that are not written in C++.
#include <iostream>

#include "ui/tables_json.h"

int main() {
  std::cout << tessavel::TablesJson();
}
