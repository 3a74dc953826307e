// The present moment, in the local time of the system's zone, as a DateValue. The C library
// reads the clock and the zone unless the platform gives readers of its own (a browser does);
// its local time of a whole second is kept for that second, so that a change of the system's
// zone is seen within a second.
#pragma once

#include <chrono>

#include "date_value.h"

namespace tessavel {

// The local date and time now, read from the system clock (or the one set for tests).
DateValue PresentMoment();
// Today: the local date now, a whole day, from the same clock.
DateValue PresentDay();
// The local date and time, in the system's time zone, of an instant: with the zone at UTC,
// 1997-12-01 18:00:00.5 gives 35765.75 + 0.5 / 86400.
DateValue LocalMoment(std::chrono::system_clock::time_point instant);
// Tests read the present from a clock of their own; nullptr goes back to the system clock.
using ClockReading = std::chrono::system_clock::time_point (*)();
void SetClockForTesting(ClockReading reading);
// A moment's local date and time of day, as a platform reads them.
struct LocalFields {
  int year, month, day, hour, minute, second;
};
using LocalFieldsReading = bool (*)(std::chrono::sys_seconds moment, LocalFields& fields);
// A platform whose C library cannot read the clock or the time zone (a browser's, where whole
// seconds run out in 2038 and no zone is read) gives its own readers, once at start; nullptr
// goes back to the C library's.
void SetLocalTimeSource(ClockReading now, LocalFieldsReading local);

}  // namespace tessavel
