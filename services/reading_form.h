// A typed text in the form that the readers of dates and spans read it in: Unicode text (UTF-8)
// with every character that is a form of an ASCII one made that ASCII character, and every
// letter beyond ASCII made its small letter; ASCII letters keep their case, which the readers
// ignore. Standard library only; the Unicode data is generated (reading_tables.inc).
//
//   ReadingForm("12/25/2026")          "12/25/2026"      (ASCII text is its own reading form)
//   ReadingForm("１２／２５／２０２６")  "12/25/2026"      (full-width forms, as an input method
//                                                         types them)
//   ReadingForm("\u00A0next friday")   " next friday"    (a no-break space is a blank)
//   ReadingForm("2026年12月25日。")    "2026年12月25日." (the ideographic full stop)
//   ReadingForm("MÄRZ")                "MäRZ"            (which is "märz" in any ASCII case)
//   ReadingForm("ДЕК")                 "дек"
// A byte that is no part of a well-formed UTF-8 sequence is kept as it is.
//
// Latin letters without their marks, for a word typed without its accents:
// LettersWithoutMarks("Décembre") is "Decembre", "ç" is "c"; any other character stays.
#pragma once

#include <string>
#include <string_view>

namespace tessavel {

std::string ReadingForm(std::string_view typed);
// The same without a copy where the text is ASCII, its own reading form: the text itself, or the
// reading form kept in `storage`.
std::string_view ReadingFormOf(std::string_view typed, std::string& storage);
std::string LettersWithoutMarks(std::string_view text);

// The small letter of a letter (a code point), as Unicode's simple lowercase mapping gives it;
// any other code point is its own.
char32_t SmallLetterOf(char32_t letter);

}  // namespace tessavel
