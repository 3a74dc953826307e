#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <limits>

#include "services/calendar_text.h"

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

TEST(PresentMoment, IsTheLocalDateAndTimeNow) {
  const std::time_t seconds = std::time(nullptr);
  const DateValue now = PresentMoment();
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto today = BuildDate(static_cast<std::int16_t>(local.tm_year + 1900),
                               static_cast<std::int16_t>(local.tm_mon + 1),
                               static_cast<std::int16_t>(local.tm_mday));
  ASSERT_TRUE(today.has_value());
  // The two readings straddle midnight at most once.
  EXPECT_LT(now.serial - today->serial, 2.0);
  EXPECT_GE(now.serial - today->serial, 0.0);
  const double clock_hours = local.tm_hour + local.tm_min / 60.0;
  const double value_hours = (now.serial - WholeDays(now).serial) * 24.0;
  const double apart = std::fmod(value_hours - clock_hours + 36.0, 24.0) - 12.0;
  EXPECT_NEAR(apart, 0.0, 1.0 / 30.0);
}

}  // namespace
}  // namespace tessavel
