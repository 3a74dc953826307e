// The present moment: the one place that asks the operating system for the local time.
#include <chrono>
#include <ctime>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "calendar_text.h"
#include "date_line.h"

namespace tessavel {
namespace {

#ifdef __EMSCRIPTEN__
// The browser's clock in milliseconds: its C library keeps whole seconds in 32 bits, which run out
// in January 2038.
EM_JS(double, tessavel_js_now, (), { return Date.now(); });

std::chrono::system_clock::time_point SystemNow() {
  const auto milliseconds = static_cast<long long>(tessavel_js_now());
  return std::chrono::system_clock::time_point{std::chrono::milliseconds{milliseconds}};
}
#else
std::chrono::system_clock::time_point SystemNow() {
  return std::chrono::system_clock::now();
}
#endif

ClockReading clock_reading = SystemNow;

}  // namespace

#ifdef __EMSCRIPTEN__
}  // namespace tessavel

// In a browser the local time is the browser's, in the zone it is set to: JavaScript's Date gives
// the local fields of any moment, which the C library there reads in 32 bits (wrong after 2038)
// and without the zone.
// clang-format off
EM_JS(void, tessavel_js_local_fields, (double milliseconds, int* fields), {
  const date = new Date(milliseconds);
  const values = [date.getFullYear(), date.getMonth() + 1, date.getDate(), date.getHours(),
                  date.getMinutes(), date.getSeconds()];
  for (let i = 0; i < values.length; ++i) HEAP32[(fields >> 2) + i] = values[i];
});
// clang-format on

namespace tessavel {

DateValue LocalMoment(std::chrono::system_clock::time_point instant) {
  using namespace std::chrono;
  const time_point<system_clock, milliseconds> whole_milliseconds = floor<milliseconds>(instant);
  int fields[6] = {};
  tessavel_js_local_fields(static_cast<double>(whole_milliseconds.time_since_epoch().count()),
                           fields);
  const year_month_day date{year{fields[0]}, month{static_cast<unsigned>(fields[1])},
                            day{static_cast<unsigned>(fields[2])}};
  if (!date.ok()) return DateValue{};
  const double day_number = static_cast<double>((sys_days{date} - date_line::kEpoch).count());
  const double seconds_today = fields[3] * 3600.0 + fields[4] * 60.0 + fields[5] +
                               duration<double>(instant - floor<seconds>(instant)).count();
  return DateValue{day_number + seconds_today / 86400.0};
}
#else
DateValue LocalMoment(std::chrono::system_clock::time_point instant) {
  using namespace std::chrono;
  const time_point<system_clock, seconds> whole_seconds = floor<seconds>(instant);
  const std::time_t seconds_since_1970 = system_clock::to_time_t(whole_seconds);
  std::tm local{};
#ifdef _WIN32
  if (localtime_s(&local, &seconds_since_1970) != 0) return DateValue{};
#else
  if (localtime_r(&seconds_since_1970, &local) == nullptr) return DateValue{};
#endif
  const year_month_day date{year{local.tm_year + 1900},
                            month{static_cast<unsigned>(local.tm_mon + 1)},
                            day{static_cast<unsigned>(local.tm_mday)}};
  const double day_number = static_cast<double>((sys_days{date} - date_line::kEpoch).count());
  const double part_of_second = duration<double>(instant - whole_seconds).count();
  // A leap second is held as the last second of the day.
  const double seconds_today = local.tm_hour * 3600.0 + local.tm_min * 60.0 +
                               (local.tm_sec > 59 ? 59 : local.tm_sec) + part_of_second;
  return DateValue{day_number + seconds_today / 86400.0};
}
#endif

DateValue PresentMoment() {
  return LocalMoment(clock_reading());
}

void SetClockForTesting(ClockReading reading) {
  clock_reading = reading ? reading : SystemNow;
}

}  // namespace tessavel
