// The present moment: the one place that asks the operating system for the local time.
#include <chrono>
#include <ctime>

#include "calendar_text.h"
#include "date_line.h"

namespace tessavel {

DateValue PresentMoment() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &seconds);
#else
  localtime_r(&seconds, &local);
#endif
  const year_month_day date{year{local.tm_year + 1900},
                            month{static_cast<unsigned>(local.tm_mon + 1)},
                            day{static_cast<unsigned>(local.tm_mday)}};
  const double day_number = static_cast<double>((sys_days{date} - date_line::kEpoch).count());
  const auto fraction = duration_cast<milliseconds>(now.time_since_epoch()) % 1000;
  const double seconds_today = local.tm_hour * 3600.0 + local.tm_min * 60.0 +
                               (local.tm_sec > 59 ? 59 : local.tm_sec) +
                               static_cast<double>(fraction.count()) / 1000.0;
  return DateValue{day_number + seconds_today / 86400.0};
}

}  // namespace tessavel
