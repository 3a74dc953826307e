// The present moment, in the local time of the system's zone, as a DateValue. The C library
// reads the clock and the zone unless the platform gives readers of its own (a browser does);
// its local time of a whole second is kept for that second, so that a change of the system's
// zone is seen within a second.
#pragma once

#include <chrono>

#include "date_value.h"

namespace tessavel {

// The local date and time now, read from the clock of the local time source.
DateValue PresentMoment();
// Today: the local date now, a whole day, from the same clock.
DateValue PresentDay();
// The local date and time, in the system's time zone, of an instant: with the zone at UTC,
// 1997-12-01 18:00:00.5 gives 35765.75 + 0.5 / 86400.
DateValue LocalMoment(std::chrono::system_clock::time_point instant);
using ClockReading = std::chrono::system_clock::time_point (*)();
// A moment's local date and time of day, as a platform reads them.
struct LocalFields {
  int year, month, day, hour, minute, second;
};
using LocalFieldsReading = bool (*)(std::chrono::sys_seconds moment, LocalFields& fields);
// The one way to say where the present comes from: a platform whose C library cannot read the
// clock or the time zone (a browser's, where whole seconds run out in 2038 and no zone is read)
// gives its own readers, once at start; a test gives a clock of its own (with the C library's
// zone, or its own local time: tests/support/pinned_clock.h). nullptr goes back to the system
// clock, or to the C library's local time.
void SetLocalTimeSource(ClockReading now, LocalFieldsReading local);

}  // namespace tessavel
