#include <gtest/gtest.h>

#include "services/calendar_text.h"

namespace tessavel {
namespace {

TEST(SubTexts, CountCharactersAndTakeWhatIsThere) {
  EXPECT_EQ(Left("12/01/1997", 2), "12");
  EXPECT_EQ(Mid("12/01/1997", 4, 2), "01");
  EXPECT_EQ(Right("12/01/1997", 4), "1997");
  EXPECT_EQ(Left("1", 2), "1");
  EXPECT_EQ(Mid("123", 4, 2), "");
  EXPECT_EQ(Mid("1234", 4, 2), "4");
  EXPECT_EQ(Right("ab", 4), "ab");
  EXPECT_EQ(Left("", 2), "");
  // "é" and "€" are one character each.
  EXPECT_EQ(Left("\xC3\xA9\xC3\xA9x", 2), "\xC3\xA9\xC3\xA9");
  EXPECT_EQ(Mid("\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"
                "01",
                4, 2),
            "01");
  EXPECT_EQ(Right("x\xE2\x82\xAC"
                  "12",
                  3),
            "\xE2\x82\xAC"
            "12");
}

TEST(SubTexts, CountAByteThatIsNotUtf8AsOneCharacter) {
  EXPECT_EQ(Left("\xFF\xFE"
                 "abc",
                 2),
            "\xFF\xFE");
  EXPECT_EQ(Left("\x80\x80"
                 "a",
                 1),
            "\x80");
  // A lead byte whose sequence is cut short stands alone.
  EXPECT_EQ(Left("\xE2\x82"
                 "a",
                 1),
            "\xE2");
  EXPECT_EQ(Right("a\xE2\x82", 1), "\x82");
}

TEST(CharFromCode, FollowsWindows1252) {
  EXPECT_EQ(CharFromCode(169), "\xC2\xA9");      // ©
  EXPECT_EQ(CharFromCode(128), "\xE2\x82\xAC");  // €
  EXPECT_EQ(CharFromCode(153), "\xE2\x84\xA2");  // ™
  EXPECT_EQ(CharFromCode(0x81), "\xC2\x81");
  EXPECT_EQ(CharFromCode(65), "A");
  EXPECT_EQ(CharFromCode(255), "\xC3\xBF");  // ÿ
}

TEST(ReplaceInText, OverwritesInPlaceAndKeepsTheLength) {
  const std::string credit = "A free program from Quenneby Software";
  EXPECT_EQ(ReplaceInText(credit, 15, 1, CharFromCode(169)),
            "A free program\xC2\xA9"
            "from Quenneby Software");
  EXPECT_EQ(ReplaceInText("abcdef", 2, 10, "XY"), "aXYdef");
  EXPECT_EQ(ReplaceInText("abcdef", 2, 1, "XY"), "aXcdef");
  EXPECT_EQ(ReplaceInText("abcdef", 5, 5, "WXYZ"), "abcdWX");
  EXPECT_EQ(ReplaceInText("abcdef", 7, 1, "X"), "abcdef");
  EXPECT_EQ(ReplaceInText("abcdef", 0, 1, "X"), "abcdef");
  EXPECT_EQ(ReplaceInText("\xC2\xA9\xC2\xA9\xC2\xA9", 2, 1, "x"), "\xC2\xA9x\xC2\xA9");
}

}  // namespace
}  // namespace tessavel
