// Calendar and text services: the date, number and text operations that the box conversions,
// the Calculate command and the windows rest on, each topic with its meaning and examples in
// its own header. Standard library only.
#pragma once

#include "business_days.h"    // business days: weekdays less a region's holidays
#include "calendar_period.h"  // the calendar between two dates
#include "calendar_span.h"    // spans as people say them: months, weeks, weekdays
#include "date_order.h"       // the user's order of month, day and year
#include "date_reading.h"     // reading a text as a date
#include "date_value.h"       // DateValue: dates, times and their arithmetic
#include "local_time.h"       // the present moment
#include "number_text.h"      // reading and writing numbers
#include "public_holidays.h"  // public holidays of a region, from a table of rules
#include "refusal_reasons.h"  // why a text is no date or no span
#include "relative_date.h"    // dates said from today: today, next friday, in 3 weeks
#include "utf8_text.h"        // parts of texts, in characters
