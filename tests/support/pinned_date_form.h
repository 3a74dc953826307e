// Dates read and written in one order for as long as a test holds a PinnedDateForm, whatever a
// window set before; the order that was set is back once it goes.
//   const PinnedDateForm day_first({DateOrder::DayFirst, '/'});  // 25/12/2026
#pragma once

#include "services/date_order.h"

namespace tessavel::testing_support {

class PinnedDateForm {
 public:
  explicit PinnedDateForm(DateForm form) : before_(UserDateForm()) { SetUserDateForm(form); }
  ~PinnedDateForm() { SetUserDateForm(before_); }
  PinnedDateForm(const PinnedDateForm&) = delete;
  PinnedDateForm& operator=(const PinnedDateForm&) = delete;

 private:
  DateForm before_;
};

}  // namespace tessavel::testing_support
