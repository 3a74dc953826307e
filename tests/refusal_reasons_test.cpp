// Why a refused text is no date or no span: each reason in the calendar's own terms, and a word
// put right only where the text then reads.
#include "services/refusal_reasons.h"
#include "support/box_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "services/date_value.h"

namespace tessavel {
namespace {

const DateValue kToday = *BuildDate(2026, 12, 14);

TEST(WhyNotADate, SaysWhatIsWrongInTheCalendarsTerms) {
  const struct {
    const char* text;
    const char* why;
  } cases[] = {
      {"02/30/2026", "February 2026 has 28 days"},
      {"Feb 30 2026", "February 2026 has 28 days"},
      {"30 feb 2026", "February 2026 has 28 days"},
      {"2/29/2025", "February 2025 has 28 days"},
      {"2/30/2024", "February 2024 has 29 days"},
      {"04/31", "April 2026 has 30 days"},  // no year: today's
      {"12/00/2026", "December 2026 has 31 days"},
      {"02302026", "February 2026 has 28 days"},  // digits alone
      {"13/01/2026", "a month is 1 to 12"},
      {"00/12/2026", "a month is 1 to 12"},
      {"2026-13-01", "a month is 1 to 12"},
      {"12/25/202", "a year has 2 or 4 digits"},
      {"12/25/20266", "a year has 2 or 4 digits"},
      {"202-12-25", "a year has 2 or 4 digits"},
      {"1/2/3", "a year has 2 or 4 digits"},
      {"01/01/0099", "a year is 0100 to 9999"},
      {"1225", "a date in digits alone is mmddyyyy or mmddyy"},
      {"12/25/2026.", ""},  // a date: nothing to say
      {"next fryday", "no weekday 'fryday' \u2014 did you mean friday?"},
      {"  Next Fridya ", "no weekday 'Fridya' \u2014 did you mean friday?"},
      {"Decmber 25", "no month 'Decmber' \u2014 did you mean december?"},
      {"25 Decembr 2026", "no month 'Decembr' \u2014 did you mean december?"},
      {"monday 12/18/2026", "12/18/2026 is a Friday"},
      {"Mon, Dec 18 2026", "Dec 18 2026 is a Friday"},
      {"tomorow", "no word 'tomorow' \u2014 did you mean tomorrow?"},
      {"3 weks ago", "no word 'weks' \u2014 did you mean weeks?"},
      {"nxet monday", "no word 'nxet' \u2014 did you mean next?"},
      // At the edge of the keys allowed: one key in a word of three or four letters.
      {"Mat 5", "no month 'Mat' \u2014 did you mean may?"},
      {"nexy friday", "no word 'nexy' \u2014 did you mean next?"},
      {"nxt friday", "no word 'nxt' \u2014 did you mean next?"},
      // A day with another ordinal's ending, beside a month's name.
      {"Dec 25st", "25th, not 25st"},
      {"1nd Jan 2027", "1st, not 1nd"},
      {"22th December", "22nd, not 22th"},
      {"Dec 11st", "11th, not 11st"},
      {"Dec 99999999999999999999st", ""},  // no day: a run of digits that long is none
      // No word near enough that reads: nothing more than that it is no date.
      {"abc", ""},
      {"next fryyyday", ""},
      {"", ""},
      {"Not a date: such as 12/25/2026", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(WhyNotADate(c.text, kToday), c.why) << c.text;
}

TEST(WhyNotASpan, SaysWhyAndWhatWouldBeASpan) {
  const struct {
    const char* text;
    const char* why;
  } cases[] = {
      {"1.5 years", "1.5 years: years and months are whole; 1.5 days is a span"},
      {"1.5 months", "1.5 months: years and months are whole; 1.5 days is a span"},
      {"2 years 0,5 mo", "0,5 mo: years and months are whole; 0,5 days is a span"},
      {"3 hours", "the Span counts days: 3 hours is 0.125 days"},
      {"90 min", "the Span counts days: 90 min is 0.0625 days"},
      {"3 mnths", "no unit 'mnths' \u2014 did you mean months?"},
      // A region mistyped or not known, weekdays given a region, counting both of no count.
      {"10 business days in Germny", "no region 'Germny' \u2014 did you mean germany?"},
      {"10 working days in englnd", "no region 'englnd' \u2014 did you mean england?"},
      {"10 business days in Scotland",
       "holidays are known in the US, in England and Wales and in Germany"},
      {"10 weekdays in the US",
       "weekdays are Monday to Friday everywhere; business days in a region skip its holidays"},
      {"10 US weekdays",
       "weekdays are Monday to Friday everywhere; business days in a region skip its holidays"},
      {"1 month counting both dates",
       "counting both dates counts whole days, weekdays or business days alone, from 1"},
      {"0 days inclusive",
       "counting both dates counts whole days, weekdays or business days alone, from 1"},
      {"10 weekdyas", "no unit 'weekdyas' \u2014 did you mean weekdays?"},
      {"2 wekes", "no unit 'wekes' \u2014 did you mean weeks?"},
      {"abc", ""},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(WhyNotASpan(c.text), c.why) << c.text;
  // A paste is not explained piece by piece, nor told back at its length.
  EXPECT_EQ(WhyNotASpan(std::string(100, '1') + ".5 years"), "");
  EXPECT_EQ(WhyNotASpan("2." + std::string(60, '5') + " Y"), "");  // a count no one types
  EXPECT_EQ(WhyNotADate("next fryday " + std::string(100, ' ') + "x", kToday), "");
}

}  // namespace
}  // namespace tessavel
