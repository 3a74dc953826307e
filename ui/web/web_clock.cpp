#include "web_clock.h"

#include <chrono>

#include "services/local_time.h"

extern "C" {
// dom_library.js
double tessavel_js_now();
void tessavel_js_local_fields(double milliseconds, int* fields);
}

namespace tessavel::web {
namespace {

std::chrono::system_clock::time_point BrowserNow() {
  const auto milliseconds = static_cast<long long>(tessavel_js_now());
  return std::chrono::system_clock::time_point{std::chrono::milliseconds{milliseconds}};
}

bool BrowserLocalFields(std::chrono::sys_seconds moment, LocalFields& fields) {
  int values[6] = {};
  tessavel_js_local_fields(static_cast<double>(moment.time_since_epoch().count()) * 1000.0, values);
  fields = {values[0], values[1], values[2], values[3], values[4], values[5]};
  return true;
}

}  // namespace

void UseBrowserClock() {
  SetLocalTimeSource(BrowserNow, BrowserLocalFields);
}

}  // namespace tessavel::web
