// The present moment: the one place that asks the operating system for the local time.
#include <chrono>
#include <ctime>

#include "calendar_text.h"
#include "date_line.h"

namespace tessavel {
namespace {

std::chrono::system_clock::time_point SystemNow() {
  return std::chrono::system_clock::now();
}

ClockReading clock_reading = SystemNow;

}  // namespace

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

DateValue PresentMoment() {
  return LocalMoment(clock_reading());
}

void SetClockForTesting(ClockReading reading) {
  clock_reading = reading ? reading : SystemNow;
}

}  // namespace tessavel
