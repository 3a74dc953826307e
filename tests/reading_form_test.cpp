// Typed text in its reading form: full-width forms and blanks of other widths as ASCII, letters
// beyond ASCII as their small letters, and letters without their marks; and the readers of dates
// and spans reading what an input method types.
#include "services/reading_form.h"

#include <gtest/gtest.h>

#include <string>

#include "support/box_texts.h"

namespace tessavel {
namespace {

TEST(ReadingForm, MakesFormsOfAsciiAsciiAndLettersSmall) {
  const struct {
    const char* typed;
    const char* reading;
  } cases[] = {
      {"12/25/2026", "12/25/2026"},
      {"\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x8F\xEF\xBC\x92\xEF\xBC\x95", "12/25"},  // １２／２５
      {"\xC2\xA0next\xE3\x80\x80"
       "friday",
       " next friday"},  // a no-break, an ideographic space
      {"2026\xE5\xB9\xB4"
       "12\xE6\x9C\x88"
       "25\xE6\x97\xA5\xE3\x80\x82",
       "2026\xE5\xB9\xB4"
       "12\xE6\x9C\x88"
       "25\xE6\x97\xA5."},                                       // 2026年12月25日。
      {"M\xC3\x84RZ", "M\xC3\xA4RZ"},                            // MÄRZ: MäRZ
      {"\xD0\x94\xD0\x95\xD0\x9A", "\xD0\xB4\xD0\xB5\xD0\xBA"},  // ДЕК: дек
      {"\xCE\x94\xCE\xA3", "\xCE\xB4\xCF\x83"},                  // ΔΣ: δσ
      {"\xC4\xB0", "\xC4\xB0"},            // İ: its small letter is two characters, so it stays
      {"\xED\xA0\x80x", "\xED\xA0\x80x"},  // bytes of no character stay as they are
      {"\xEF\xBC\xA4"
       "ec",
       "Dec"},  // Ｄec
  };
  for (const auto& c : cases) EXPECT_EQ(ReadingForm(c.typed), c.reading) << c.typed;
}

TEST(LettersWithoutMarks, LeavesTheLetterOfEveryLatinLetterWithMarks) {
  EXPECT_EQ(LettersWithoutMarks("D\xC3\xA9"
                                "cembre"),
            "Decembre");                                    // Décembre
  EXPECT_EQ(LettersWithoutMarks("f\xC3\xA9vr."), "fevr.");  // févr.
  EXPECT_EQ(LettersWithoutMarks("M\xC3\xA4rz"), "Marz");    // März
  EXPECT_EQ(LettersWithoutMarks("\xC3\x87"
                                "a"),
            "Ca");  // Ça
  EXPECT_EQ(LettersWithoutMarks("ma\xC3\xB1"
                                "ana"),
            "manana");                                     // mañana
  EXPECT_EQ(LettersWithoutMarks("\xC3\x9F"), "\xC3\x9F");  // ß has no mark
  EXPECT_EQ(LettersWithoutMarks("\xD0\xB9"), "\xD0\xB9");  // й is not Latin
  EXPECT_EQ(LettersWithoutMarks("12/25"), "12/25");
}

TEST(SmallLetterOf, FollowsUnicodesSimpleLowercaseMapping) {
  EXPECT_EQ(SmallLetterOf(U'\u00C4'), U'\u00E4');          // Ä
  EXPECT_EQ(SmallLetterOf(U'\u0100'), U'\u0101');          // Ā, in a run of every other code point
  EXPECT_EQ(SmallLetterOf(U'\u0101'), U'\u0101');          // ā is small already
  EXPECT_EQ(SmallLetterOf(U'\u0416'), U'\u0436');          // Ж
  EXPECT_EQ(SmallLetterOf(U'\u10A0'), U'\u2D00');          // Georgian Ⴀ
  EXPECT_EQ(SmallLetterOf(U'\U00010400'), U'\U00010428');  // Deseret
  EXPECT_EQ(SmallLetterOf(U'\u00D7'), U'\u00D7');          // ×, no letter
  EXPECT_EQ(SmallLetterOf(U'A'), U'A');                    // ASCII is the readers' own
}

// What an input method types reads as the same date and span; a text read keeps what was typed
// where it is no date.
TEST(ReadDateBox, ReadsFullWidthDigitsAndMarksAsAnInputMethodTypesThem) {
  const Settings settings = testing_support::SettingsOn(2026, 12, 20);  // a Sunday
  const auto christmas = BuildDate(2026, 12, 25);
  for (const char* text :
       {"\xEF\xBC\x91\xEF\xBC\x92/\xEF\xBC\x92\xEF\xBC\x95/"
        "\xEF\xBC\x92\xEF\xBC\x90\xEF\xBC\x92\xEF\xBC\x96",  // １２/２５/２０２６
        "\xEF\xBC\x91\xEF\xBC\x92\xEF\xBC\x8F\xEF\xBC\x92\xEF\xBC\x95",  // １２／２５
        "Dec\xC2\xA0"
        "25",  // a no-break space, as a paste has it
        "\xC2\xA0next friday"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ReadDateBox(text, settings), christmas);
  }
  const auto span = ReadSpanInTerms("\xEF\xBC\x93\xEF\xBC\x90");  // ３０
  ASSERT_TRUE(span);
  EXPECT_EQ(span->days, 30);
  EXPECT_EQ(ReadSpanInTerms("\xEF\xBC\x92 weeks"), ReadSpanInTerms("2 weeks"));  // ２ weeks
  // A letter beyond ASCII is a letter: "Déc" is one word, which no English month is.
  EXPECT_EQ(ReadDateBox("D\xC3\xA9"
                        "c 25",
                        settings),
            std::nullopt);
  EXPECT_EQ(DateBoxDescription("D\xC3\xA9"
                               "c 25",
                               settings),
            "Not a date: such as 12/25/2026, Dec 25 2026, today, next friday");
}

}  // namespace
}  // namespace tessavel
