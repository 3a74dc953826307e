// What a text reads as, in one form of writing a date or as a whole: three named outcomes, so
// that no reader's answer is a string to be tested again.
#pragma once

#include <optional>

#include "date_serial.h"

namespace tessavel {

// What a text reads as in one form of writing a date (said from today; with its weekday first),
// or as a whole (ReadText, date_reading.h):
//   OtherForm  the text is not of that form, or as a whole of no form of a date ("abc"): another
//              reader may read it ("12/25/2026"), a date box cuts it by position
//   Date       of that form, naming `date` ("next friday")
//   NoDate     of that form, naming no date ("in 30", "next fortnight"): no date at all, never a
//              text to be cut by position
struct FormReading {
  enum class Outcome { OtherForm, Date, NoDate };
  Outcome outcome = Outcome::OtherForm;
  DateValue date;  // the date, where the outcome is Date

  static FormReading OtherForm() { return {}; }
  static FormReading NoDate() { return {Outcome::NoDate, {}}; }
  // A date of the form where there is one, else NoDate.
  static FormReading Of(std::optional<DateValue> date) {
    return date ? FormReading{Outcome::Date, *date} : NoDate();
  }
  bool OfTheForm() const { return outcome != Outcome::OtherForm; }
  std::optional<DateValue> Date() const {
    return outcome == Outcome::Date ? std::optional(date) : std::nullopt;
  }
};
}  // namespace tessavel
