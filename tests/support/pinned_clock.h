// The present pinned to a local date and time for as long as a test holds a PinnedClock, whatever
// the machine's clock and zone; the system clock is back once it goes.
//   const PinnedClock clock({2026, 12, 13, 10, 0, 0});  // Sunday 13 December 2026, 10:00
#pragma once

#include <chrono>

#include "services/local_time.h"

namespace tessavel::testing_support {

class PinnedClock {
 public:
  explicit PinnedClock(LocalFields now) {
    Now() = now;
    SetLocalTimeSource([] { return std::chrono::system_clock::time_point{}; },
                       [](std::chrono::sys_seconds, LocalFields& fields) {
                         fields = Now();
                         return true;
                       });
  }
  ~PinnedClock() { SetLocalTimeSource(nullptr, nullptr); }
  PinnedClock(const PinnedClock&) = delete;
  PinnedClock& operator=(const PinnedClock&) = delete;

  // The clock moves on to `now`: over midnight, say.
  void Set(LocalFields now) { Now() = now; }

 private:
  static LocalFields& Now() {
    static LocalFields now{};
    return now;
  }
};

}  // namespace tessavel::testing_support
