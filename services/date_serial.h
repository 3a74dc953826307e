// DateValue itself: a point in time as an OLE Automation date, and the range of dates that the
// services compute with. The lowest piece of the calendar: the time line (date_line.h) and the
// arithmetic (date_value.h) stand on it.
#pragma once

namespace tessavel {

// An OLE Automation date held in a double: the whole part counts days from 30 December 1899
// (negative before it), the fraction is the time of day (date_value.h says more).
struct DateValue {
  double serial = 0.0;
  friend bool operator==(DateValue, DateValue) = default;
};

inline constexpr double kFirstDateSerial = -657434.0;  // 01/01/0100
inline constexpr double kLastDateSerial = 2958465.0;   // 12/31/9999

}  // namespace tessavel
