// The present moment: the one place that asks for the local time, from the C library unless the
// platform gives readers of its own.
#include <chrono>
#include <ctime>
#include <optional>
#include <utility>

#include "date_line.h"
#include "local_time.h"

namespace tessavel {
namespace {

std::chrono::system_clock::time_point SystemNow() {
#if defined(__linux__) && defined(CLOCK_REALTIME_COARSE)
  // The program needs the moment to the second at most (a date said from today, the time of day
  // of a fraction of a day): Linux's coarse clock, a few milliseconds behind at worst, is read
  // without the precise clock's cost (under a hypervisor's clock, 27 ns against 3).
  timespec now{};
  if (clock_gettime(CLOCK_REALTIME_COARSE, &now) == 0)
    return std::chrono::system_clock::time_point{
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::seconds{now.tv_sec} + std::chrono::nanoseconds{now.tv_nsec})};
#endif
  return std::chrono::system_clock::now();
}

bool SystemLocalFields(std::chrono::sys_seconds moment, LocalFields& fields) {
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

ClockReading read_now = SystemNow;
// The last whole second that the C library was asked for, and its local time on the straight
// time line; forgotten when the readers change.
std::optional<std::pair<std::chrono::sys_seconds, double>> last_second;
LocalFieldsReading read_local_fields = SystemLocalFields;

// The local time of `second` on the straight time line, where it is the second last read from
// the C library; none otherwise.
std::optional<double> KeptSecond(std::chrono::sys_seconds second) {
  if (read_local_fields != SystemLocalFields || !last_second || last_second->first != second)
    return std::nullopt;
  return last_second->second;
}

}  // namespace

DateValue LocalMoment(std::chrono::system_clock::time_point instant) {
  using namespace std::chrono;
  const sys_seconds whole_seconds = floor<seconds>(instant);
  const double part_of_second = duration<double>(instant - whole_seconds).count();
  // The C library's local time of a second is that second's, whenever it is asked: the day and
  // the seconds of the last second read are kept (a box read again on each keystroke), for at
  // most that second.
  if (const auto kept = KeptSecond(whole_seconds))
    return date_line::FromLinear(*kept + part_of_second / 86400.0);
  LocalFields local{};
  if (!read_local_fields(whole_seconds, local)) return DateValue{};
  const year_month_day date{year{local.year}, month{static_cast<unsigned>(local.month)},
                            day{static_cast<unsigned>(local.day)}};
  if (!date.ok()) return DateValue{};
  const auto day_number = static_cast<double>((sys_days{date} - date_line::kEpoch).count());
  // A leap second is held as the last second of the day.
  const double whole_seconds_today =
      local.hour * 3600.0 + local.minute * 60.0 + (local.second > 59 ? 59 : local.second);
  const double linear = day_number + whole_seconds_today / 86400.0;
  if (read_local_fields == SystemLocalFields) last_second.emplace(whole_seconds, linear);
  // Before 30 December 1899 the OLE form counts the time of day away from zero: 29 December
  // 1899, 06:00 is -1.25.
  return date_line::FromLinear(linear + part_of_second / 86400.0);
}

DateValue PresentMoment() {
  return LocalMoment(read_now());
}

DateValue PresentDay() {
  const auto instant = read_now();
  // Within the second last read from the C library, the day is that second's.
  if (const auto kept = KeptSecond(std::chrono::floor<std::chrono::seconds>(instant)))
    return WholeDays(date_line::FromLinear(*kept));
  return WholeDays(LocalMoment(instant));
}

void SetLocalTimeSource(ClockReading now, LocalFieldsReading local) {
  read_now = now ? now : SystemNow;
  read_local_fields = local ? local : SystemLocalFields;
  last_second.reset();
}

}  // namespace tessavel
