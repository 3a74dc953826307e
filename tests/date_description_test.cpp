#include <gtest/gtest.h>

#include <cmath>

#include "core/box_conversions.h"
#include "core/date_description.h"

namespace tessavel {
namespace {

TEST(DescribeDateBox, GivesTheDateThatCalculateReadsInWords) {
  const struct {
    const char* box_text;
    std::optional<std::string> words;
  } cases[] = {
      {"12/01/1997", "Monday, December 1, 1997"},
      {"3/15/800", "Wednesday, March 15, 0800"},
      {"01/01/0100", "Friday, January 1, 0100"},
      {"12/31/9999", "Friday, December 31, 9999"},
      {"12/30/1899", "Saturday, December 30, 1899"},
      {"10/15/1582", "Friday, October 15, 1582"},
      {"10/04/1582", "Monday, October 4, 1582"},  // proleptic: no ten days dropped
      {"02/29/2000", "Tuesday, February 29, 2000"},
      {"Dec 1 97", "Monday, December 1, 1997"},
      {"12011997", "Monday, December 1, 1997"},
      {"12x01x1997", "Monday, December 1, 1997"},  // read by position, as Calculate does
      {"02/30/1997", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"12/01/0099", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box_text);
    EXPECT_EQ(DescribeDateBox(c.box_text), c.words);
  }
}

TEST(DateInWords, WritesNothingOutsideTheRange) {
  EXPECT_EQ(DateInWords(DateValue{kFirstDateSerial - 1}), "");
  EXPECT_EQ(DateInWords(DateValue{kLastDateSerial + 1}), "");
  EXPECT_EQ(DateInWords(DateValue{std::nan("")}), "");
  EXPECT_EQ(DateInWords(DateValue{-1.25}), "Friday, December 29, 1899");
}

}  // namespace
}  // namespace tessavel
