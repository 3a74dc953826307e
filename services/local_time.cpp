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

// A moment's local date and time of day, as the platform reads them.
struct LocalFields {
  int year, month, day, hour, minute, second;
};

#ifdef __EMSCRIPTEN__
// In a browser the clock and the local time are the browser's, in the zone it is set to, from
// JavaScript's Date: the C library there keeps whole seconds in 32 bits, which run out in January
// 2038, and reads no zone.
EM_JS(double, tessavel_js_now, (), { return Date.now(); });

// clang-format off
EM_JS(void, tessavel_js_local_fields, (double milliseconds, int* fields), {
  const date = new Date(milliseconds);
  const values = [date.getFullYear(), date.getMonth() + 1, date.getDate(), date.getHours(),
                  date.getMinutes(), date.getSeconds()];
  for (let i = 0; i < values.length; ++i) HEAP32[(fields >> 2) + i] = values[i];
});
// clang-format on

std::chrono::system_clock::time_point SystemNow() {
  const auto milliseconds = static_cast<long long>(tessavel_js_now());
  return std::chrono::system_clock::time_point{std::chrono::milliseconds{milliseconds}};
}

bool ReadLocalFields(std::chrono::sys_seconds moment, LocalFields& fields) {
  int values[6] = {};
  tessavel_js_local_fields(static_cast<double>(moment.time_since_epoch().count()) * 1000.0, values);
  fields = {values[0], values[1], values[2], values[3], values[4], values[5]};
  return true;
}
#else
std::chrono::system_clock::time_point SystemNow() {
  return std::chrono::system_clock::now();
}

bool ReadLocalFields(std::chrono::sys_seconds moment, LocalFields& fields) {
  const std::time_t seconds_since_1970 = std::chrono::system_clock::to_time_t(moment);
  std::tm local{};
#ifdef _WIN32
  if (localtime_s(&local, &seconds_since_1970) != 0) return false;
#else
  if (localtime_r(&seconds_since_1970, &local) == nullptr) return false;
#endif
  fields = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour,        local.tm_min,     local.tm_sec};
  return true;
}
#endif

ClockReading clock_reading = SystemNow;

}  // namespace

DateValue LocalMoment(std::chrono::system_clock::time_point instant) {
  using namespace std::chrono;
  const sys_seconds whole_seconds = floor<seconds>(instant);
  LocalFields local{};
  if (!ReadLocalFields(whole_seconds, local)) return DateValue{};
  const year_month_day date{year{local.year}, month{static_cast<unsigned>(local.month)},
                            day{static_cast<unsigned>(local.day)}};
  if (!date.ok()) return DateValue{};
  const double day_number = static_cast<double>((sys_days{date} - date_line::kEpoch).count());
  const double part_of_second = duration<double>(instant - whole_seconds).count();
  // A leap second is held as the last second of the day.
  const double seconds_today = local.hour * 3600.0 + local.minute * 60.0 +
                               (local.second > 59 ? 59 : local.second) + part_of_second;
  return DateValue{day_number + seconds_today / 86400.0};
}

DateValue PresentMoment() {
  return LocalMoment(clock_reading());
}

void SetClockForTesting(ClockReading reading) {
  clock_reading = reading ? reading : SystemNow;
}

}  // namespace tessavel
