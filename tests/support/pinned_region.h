// The user's own region, whose holidays business days skip, pinned for as long as a test holds a
// PinnedRegion, whatever a window set before; the region that was set is back once it goes.
//   const PinnedRegion us(Region::UnitedStates);
#pragma once

#include <optional>

#include "services/public_holidays.h"

namespace tessavel::testing_support {

class PinnedRegion {
 public:
  explicit PinnedRegion(std::optional<Region> region) : before_(UserRegion()) {
    SetUserRegion(region);
  }
  ~PinnedRegion() { SetUserRegion(before_); }
  PinnedRegion(const PinnedRegion&) = delete;
  PinnedRegion& operator=(const PinnedRegion&) = delete;

 private:
  std::optional<Region> before_;
};

}  // namespace tessavel::testing_support
