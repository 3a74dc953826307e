#include <gtest/gtest.h>

#include "services/utf8_text.h"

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

// How many characters each sequence is: a well-formed one is one character, anything else one
// character a byte.
TEST(SubTexts, CountOnlyWellFormedSequencesAsOneCharacter) {
  const struct {
    const char* sequence;
    std::size_t characters;
  } cases[] = {
      {"\xC2\x80", 1},          // U+0080, the first two-byte character
      {"\xC1\xBF", 2},          // overlong two-byte form
      {"\xE0\xA0\x80", 1},      // U+0800
      {"\xE0\x80\x80", 3},      // overlong three-byte form
      {"\xE0\x9F\xBF", 3},      // overlong, just below U+0800
      {"\xED\x9F\xBF", 1},      // U+D7FF, the last before the surrogates
      {"\xED\xA0\x80", 3},      // a surrogate
      {"\xED\xBF\xBF", 3},      // the last surrogate
      {"\xEE\x80\x80", 1},      // U+E000
      {"\xF0\x90\x80\x80", 1},  // U+10000
      {"\xF0\x80\x80\x80", 4},  // overlong four-byte form
      {"\xF0\x8F\xBF\xBF", 4},  // overlong, just below U+10000
      {"\xF4\x8F\xBF\xBF", 1},  // U+10FFFF, the last character
      {"\xF4\x90\x80\x80", 4},  // past U+10FFFF
      {"\xF5\x80\x80\x80", 4},  // no lead byte at all
      {"\xE1\x80", 2},          // cut short
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.sequence)));
    const std::string text = std::string(c.sequence) + "z";
    // The first character and all but one, put together, are the text exactly when the text
    // has characters + 1 characters.
    EXPECT_EQ(Left(text, 1) + Right(text, c.characters), text);
    EXPECT_EQ(Left(text, 1).size(), c.characters == 1 ? text.size() - 1 : 1u);
  }
  EXPECT_EQ(Mid("12\xED\xA0\x80"
                "01",
                4, 2),
            "\xA0\x80");
  EXPECT_EQ(ReplaceInText("\xF4\x90\x80\x80", 2, 1, "x"), "\xF4x\x80\x80");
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
