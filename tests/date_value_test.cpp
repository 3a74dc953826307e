#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <limits>
#include <string>
#include <vector>

#include "services/date_reading.h"
#include "services/date_value.h"
#include "services/local_time.h"
#include "support/box_texts.h"

namespace tessavel {
namespace {

struct BuildCase {
  int year, month, day;
  std::optional<double> serial;
};

TEST(BuildDate, IsStrictAndCountsFrom30December1899) {
  const BuildCase cases[] = {
      {1997, 12, 1, 35765},        {1899, 12, 30, 0},           {1899, 12, 29, -1},
      {100, 1, 1, -657434},        {9999, 12, 31, 2958465},     {2000, 2, 29, 36585},
      {1997, 2, 29, std::nullopt}, {1900, 2, 29, std::nullopt}, {1997, 2, 30, std::nullopt},
      {1997, 4, 31, std::nullopt}, {1997, 13, 1, std::nullopt}, {1997, 0, 1, std::nullopt},
      {1997, 1, 0, std::nullopt},  {1997, -1, 1, std::nullopt}, {99, 12, 31, std::nullopt},
      {10000, 1, 1, std::nullopt}, {-1997, 1, 1, std::nullopt}, {1997, 1, 32, std::nullopt},
  };
  for (const auto& c : cases) {
    const auto date =
        BuildDate(static_cast<std::int16_t>(c.year), static_cast<std::int16_t>(c.month),
                  static_cast<std::int16_t>(c.day));
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
    ASSERT_EQ(date.has_value(), c.serial.has_value());
    if (date) {
      EXPECT_EQ(date->serial, *c.serial);
    }
  }
}

struct AddCase {
  double serial;
  double days;
  std::optional<double> result;
};

TEST(AddDays, WorksOnAStraightTimeLine) {
  const double inf = std::numeric_limits<double>::infinity();
  const AddCase cases[] = {
      {35765, 30, 35795},
      {35795, -30, 35765},
      {35795, -0.5, 35794.5},  // 12/30/1997 12:00
      {35765, 0.5, 35765.5},   // still 12/01/1997
      {1, -1.5, -1.5},         // 12/31/1899 - 1.5 days = 12/29/1899 12:00
      {-1, 0.5, -1.5},         // 12/29/1899 + 0.5 days = 12/29/1899 12:00
      {-1.25, 0.25, -1.5},     // 06:00 + 6 hours on 29 December 1899
      {-1.25, 1.25, 0.5},      // across 30 December 1899
      {0.25, -0.5, -1.75},     // back across it: 29 December, 18:00
      {-1.5, 1.0, 0.5},
      {kLastDateSerial, 0.999, kLastDateSerial + 0.999},
      {kLastDateSerial, 1, std::nullopt},
      {kFirstDateSerial, -0.25, std::nullopt},
      {kFirstDateSerial + 1, -1, kFirstDateSerial},
      {35765, 1e7, std::nullopt},
      {35765, -1e7, std::nullopt},
      {35765, 1e308, std::nullopt},
      {35765, inf, std::nullopt},
      {35765, std::nan(""), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.serial << " + " << c.days);
    const auto result = AddDays(DateValue{c.serial}, c.days);
    ASSERT_EQ(result.has_value(), c.result.has_value());
    if (result) {
      EXPECT_DOUBLE_EQ(result->serial, *c.result);
    }
  }
}

// Fractions within a few rounding steps of a midnight, on both sides of 30 December 1899, at
// the ends of the range and on days numbered minus a power of two: the day that the range check
// judges, the day written and the moment on the straight line must be one and the same.
TEST(AddDays, KeepsAMomentJustBeforeMidnightOnItsDay) {
  const double starts[] = {0,
                           1,
                           -1,
                           -2,
                           -7,
                           -8,
                           -1024,
                           -1025,
                           -524287,
                           -524288,
                           -524289,
                           -100000,
                           -657433,
                           kFirstDateSerial,
                           kLastDateSerial,
                           kLastDateSerial - 1};
  std::vector<double> spans;
  for (int k = 1; k <= 4; ++k) {
    for (double step : {std::ldexp(1.0, -53), std::ldexp(1.0, -40), std::ldexp(1.0, -34)}) {
      spans.push_back(1.0 - k * step);  // just short of a whole day
      spans.push_back(k * step);        // just past a midnight
      spans.push_back(2.0 - 2 * k * step);
    }
    spans.push_back(k * 1e-300);
  }
  for (double start : starts) {
    for (double magnitude : spans) {
      for (double span : {magnitude, -magnitude}) {
        SCOPED_TRACE(testing::Message() << std::setprecision(17) << start << " + " << span);
        const double linear = start + span;
        const double day = std::floor(linear);
        const auto result = AddDays(DateValue{start}, span);
        const bool in_range = day >= kFirstDateSerial && day <= kLastDateSerial;
        ASSERT_EQ(result.has_value(), in_range);
        if (!result) continue;
        EXPECT_EQ(WholeDays(*result).serial, day);
        EXPECT_EQ(FormatDateValue(*result), FormatDateValue(DateValue{day}));
        const double into_the_day = DaysBetween(DateValue{day}, *result);
        EXPECT_GE(into_the_day, 0.0);
        EXPECT_LT(into_the_day, 1.0);
        // The moment itself stays where the addition put it, to within a rounding step.
        EXPECT_NEAR(DaysBetween(DateValue{start}, *result), span,
                    4 * std::ldexp(1.0, std::ilogb(std::fabs(start) + 2.0) - 52));
      }
    }
  }
}

TEST(DaysBetween, CountsFromTheFirstToTheSecond) {
  EXPECT_EQ(DaysBetween(DateValue{35765}, DateValue{35795}), 30);
  EXPECT_EQ(DaysBetween(DateValue{35795}, DateValue{35765}), -30);
  EXPECT_EQ(DaysBetween(DateValue{-1.25}, DateValue{0.25}), 1);
  EXPECT_EQ(DaysBetween(DateValue{kFirstDateSerial}, DateValue{kLastDateSerial}), 3615899);
}

TEST(WholeDays, TakesTheMidnightThatStartsTheDay) {
  EXPECT_EQ(WholeDays(DateValue{35765.75}).serial, 35765);
  EXPECT_EQ(WholeDays(DateValue{-1.25}).serial, -1);
  EXPECT_EQ(WholeDays(DateValue{-0.5}).serial, 0);
}

TEST(FormatDateValue, WritesTheDateOfTheMomentInTenCharacters) {
  const struct {
    std::optional<DateValue> value;
    const char* text;
  } cases[] = {
      {DateValue{35765}, "12/01/1997"},
      {DateValue{35794.5}, "12/30/1997"},
      {DateValue{-1.25}, "12/29/1899"},
      {DateValue{-0.5}, "12/30/1899"},
      {DateValue{0}, "12/30/1899"},
      {DateValue{kFirstDateSerial}, "01/01/0100"},
      {DateValue{kLastDateSerial + 0.99}, "12/31/9999"},
      {BuildDate(800, 3, 15), "03/15/0800"},
      {std::nullopt, ""},
      {DateValue{kLastDateSerial + 1}, ""},
      {DateValue{kFirstDateSerial - 1}, ""},
      {DateValue{kFirstDateSerial - 0.5}, "01/01/0100"},  // noon of the first day
      {DateValue{std::nan("")}, ""},
      {DateValue{1e300}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FormatDateValue(c.value), c.text);
  }
}

// The zone is set to UTC for the tests that give the clock an instant of their own.
class FixedZone : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* zone = std::getenv("TZ")) saved_ = zone;
    setenv("TZ", "UTC0", 1);
    tzset();
    SetLocalTimeSource(nullptr, nullptr);  // the zone is new: nothing read before it counts
  }
  void TearDown() override {
    SetLocalTimeSource(nullptr, nullptr);
    if (saved_)
      setenv("TZ", saved_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  static std::chrono::system_clock::time_point At(int year, unsigned month, unsigned day,
                                                  std::chrono::milliseconds time_of_day) {
    using namespace std::chrono;
    return sys_days{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}} +
           time_of_day;
  }

 private:
  std::optional<std::string> saved_;
};

TEST_F(FixedZone, LocalMomentKeepsTheFractionOfASecond) {
  using namespace std::chrono;
  const struct {
    system_clock::time_point instant;
    double serial;
  } cases[] = {
      {At(1997, 12, 1, hours{18} + milliseconds{500}), 35765.75 + 0.5 / 86400},
      {At(1997, 12, 1, hours{12} + minutes{34} + seconds{56} + milliseconds{789}),
       35765 + (12 * 3600 + 34 * 60 + 56.789) / 86400},
      {At(1899, 12, 30, milliseconds{0}), 0},
      // Before 30 December 1899 the time of day counts away from zero, as the OLE form has it.
      {At(1899, 12, 29, hours{6}), -1.25},
      {At(1800, 1, 1, hours{18}), -36522.75},
      {At(2031, 6, 15, hours{23} + minutes{59} + seconds{59} + milliseconds{999}),
       BuildDate(2031, 6, 15)->serial + (86400 - 0.001) / 86400},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.serial);
    // A hundredth of a millisecond.
    EXPECT_NEAR(LocalMoment(c.instant).serial, c.serial, 1e-8 / 86.4);
  }
}

TEST_F(FixedZone, PresentMomentIsTheSystemClocksNowByDefault) {
  using namespace std::chrono;
  const auto before = system_clock::now();
  const DateValue now = PresentMoment();
  // Days since 30 December 1899 in UTC, counted apart from the calendar.
  const double expected =
      duration<double, days::period>(before - sys_days{1899y / December / 30}).count();
  EXPECT_NEAR(now.serial, expected, 2.0 / 86400);
}

// A platform's own readers of the clock and the local time (a browser's) are the ones read.
TEST_F(FixedZone, PresentMomentReadsTheLocalTimeSourceGiven) {
  SetLocalTimeSource([] { return At(2026, 12, 13, std::chrono::hours{0}); },
                     [](std::chrono::sys_seconds, LocalFields& fields) {
                       fields = {1899, 12, 29, 6, 0, 0};
                       return true;
                     });
  EXPECT_EQ(PresentMoment().serial, -1.25);
  SetLocalTimeSource([] { return At(2026, 12, 13, std::chrono::hours{18}); }, nullptr);
  EXPECT_EQ(PresentMoment().serial, BuildDate(2026, 12, 13)->serial + 0.75);
}

TEST_F(FixedZone, PresentMomentReadsTheClock) {
  SetLocalTimeSource([] { return At(2031, 6, 15, std::chrono::hours{6}); }, nullptr);
  EXPECT_EQ(PresentMoment().serial, BuildDate(2031, 6, 15)->serial + 0.25);
  SetLocalTimeSource([] { return At(2040, 1, 10, std::chrono::hours{18}); }, nullptr);
  EXPECT_EQ(PresentMoment().serial, BuildDate(2040, 1, 10)->serial + 0.75);
}

// A date typed without a year falls in the year of the clock, whichever year that is.
TEST_F(FixedZone, TextWithoutAYearTakesTheYearOfTheClock) {
  SetLocalTimeSource([] { return At(2031, 6, 15, std::chrono::hours{12}); }, nullptr);
  EXPECT_EQ(FormatText("12/1"), "12/01/2031");
  EXPECT_EQ(FormatText("Feb 29"), "Feb 29");  // 2031 has no 29 February
  SetLocalTimeSource([] { return At(2040, 1, 10, std::chrono::hours{12}); }, nullptr);
  EXPECT_EQ(FormatText("12/1"), "12/01/2040");
  EXPECT_EQ(FormatText("Feb 29"), "02/29/2040");
}

}  // namespace
}  // namespace tessavel
