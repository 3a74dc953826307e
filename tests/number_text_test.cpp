#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "services/number_text.h"

namespace tessavel {
namespace {

TEST(TextToDouble, ReadsPlainDecimalNumbers) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"30", 30},
      {"-7", -7},
      {" 1,000 ", 1000},
      {"1,000,000.5", 1000000.5},
      {"-12,345.5", -12345.5},
      {".5", 0.5},
      {"5.", 5},
      {"+5", 5},
      {"1e3", 1000},
      {"2.5E-2", 0.025},
      {"1e+2", 100},
      {"\t42\t", 42},
      {"007", 7},
      {"1e-310", 1e-310},
      {"0.1", 0.1},
      // Whole numbers on both sides of the 15 digits that are read without the decimal reader.
      {"999999999999999", 999999999999999.0},
      {"-999999999999999", -999999999999999.0},
      {"9999999999999999", 1e16},
      {"12345678901234567890", 12345678901234567890.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto value = TextToDouble(c.text);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, c.value);
  }
  EXPECT_TRUE(std::signbit(*TextToDouble("-0")));
}

TEST(TextToDouble, RefusesEverythingElse) {
  const char* const cases[] = {
      "",        " ",        "0x10", "nan",     "inf",      "-inf",     "1,00",     "1 000",
      "1e400",   "1e-400",   "1e",   ".",       "+",        "-",        "1.2.3",    "1,0000",
      ",100",    "--1",      "1e+",  "12a",     "1,000,00", "1000,000", "1,",       "e5",
      "1.5e2.5", "\xD9\xA1", "\xFF", "30 days", "1_000",    "+-1",      "1,00,000", "-+1",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(TextToDouble(text).has_value());
  }
}

TEST(TextToInteger, RoundsHalfToEvenWithinSixteenBits) {
  const struct {
    const char* text;
    std::optional<int> value;
  } cases[] = {
      {"1997", 1997},
      {"01", 1},
      {"2.5", 2},
      {"3.5", 4},
      {"-0.5", 0},
      {"-2.5", -2},
      {"2.6", 3},
      {"32767", 32767},
      {"-32768", -32768},
      {"32767.4", 32767},
      {"32767.5", std::nullopt},
      {"-32768.5", -32768},
      {"-32769", std::nullopt},
      {"1e5", std::nullopt},
      {"1e4", 10000},
      {"abc", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"1,000", 1000},
      {"1e400", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto value = TextToInteger(c.text);
    ASSERT_EQ(value.has_value(), c.value.has_value());
    if (value) {
      EXPECT_EQ(*value, *c.value);
    }
  }
}

TEST(NumberToText, WritesTheShortestPlainText) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {30, "30"},
      {-7, "-7"},
      {0, "0"},
      {-0.0, "0"},
      {0.5, "0.5"},
      {-1.25, "-1.25"},
      {1e6, "1000000"},
      {3615899, "3615899"},
      {0.1, "0.1"},
      {123456789012345, "123456789012345"},
      {1e15, "1e+15"},
      {1e20, "1e+20"},
      {2.5e-7, "2.5e-07"},
      {0.00001, "0.00001"},
      // Shortest: no more digits than the double needs to read back.
      {1.0 / 3.0, "0.3333333333333333"},
      {2.0 / 3.0, "0.6666666666666666"},
      {0.1 + 0.2, "0.30000000000000004"},
      {-1e-300, "-1e-300"},
      {0.9999999999999999, "0.9999999999999999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NumberToText(c.value), c.text);
  }
}

TEST(NumberToText, ReadsBackAsTheSameNumber) {
  const double cases[] = {std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::lowest(),
                          std::numeric_limits<double>::min(),
                          std::numeric_limits<double>::denorm_min() * 1e10,
                          1.0 / 3.0,
                          -2.0 / 3.0 * 1e-5,
                          999999999999999.9,
                          0.30000000000000004,
                          123.456e30};
  for (double value : cases) {
    SCOPED_TRACE(value);
    const auto back = TextToDouble(NumberToText(value));
    ASSERT_TRUE(back.has_value()) << NumberToText(value);
    EXPECT_EQ(*back, value);
  }
}

}  // namespace
}  // namespace tessavel
