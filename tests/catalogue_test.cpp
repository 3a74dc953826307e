// The catalogue of every language: complete, each template with the placeholders that the program
// fills, the plural forms chosen by the language's rule, and lists joined by its pattern.
#include "services/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace tessavel {
namespace {

// The placeholders that the program fills in each phrase; none for the others.
std::set<std::string> PlaceholdersOf(Phrase phrase) {
  // The names must match the braces in the templates letter for letter, but only as a set: a
  // language may put weekday, month, day and year in its own order.
  switch (phrase) {
    case Phrase::kNotADateBecause:
    case Phrase::kNotASpanBecause:
      return {"why"};
    case Phrase::kNotADateSuchAs:
      return {"example"};
    case Phrase::kBeyond:
      return {"first", "last"};
    case Phrase::kDateWithWeekday:
      return {"weekday", "month", "day", "year"};
    case Phrase::kDateInWords:
      return {"date", "week", "day"};
    case Phrase::kWeekOfYear:
      return {"week", "year"};
    case Phrase::kLater:
    case Phrase::kEarlier:
    case Phrase::kToldCountingBothDates:
    case Phrase::kNamedCountingBothDates:
    case Phrase::kForTheDateAfter:
    case Phrase::kForTheDateBefore:
    case Phrase::kBringsBackReplaced:
    case Phrase::kBringsBackTookOut:
      return {"span"};
    case Phrase::kCountingBothDays:
    case Phrase::kCountingBoth:
    case Phrase::kMoreHolidays:
      return {"count"};
    case Phrase::kCountingBothDates:
    case Phrase::kEnterWillPut:
      return {"days"};
    case Phrase::kInBrackets:
      return {"inner"};
    case Phrase::kBracketCounts:
      return {"weeks", "counts"};
    case Phrase::kCountsAndBusinessDays:
      return {"weekdays", "business"};
    case Phrase::kInRegion:
    case Phrase::kInAKnownRegion:
      return {"region"};
    case Phrase::kSkipping:
      return {"list"};
    case Phrase::kHolidayOn:
    case Phrase::kObservedOn:
      return {"names", "date"};
    case Phrase::kHolidaysNotKnownBefore:
      return {"year"};
    case Phrase::kQuoted:
      return {"text"};
    case Phrase::kSentences:
      return {"first", "then"};
    case Phrase::kBoxSaid:
      return {"box", "words"};
    case Phrase::kMonthHasDays:
      return {"month", "year", "days"};
    case Phrase::kIsAWeekday:
      return {"date", "weekday"};
    case Phrase::kOrdinalNotThat:
      return {"right", "typed"};
    case Phrase::kDidYouMean:
      return {"kind", "typed", "name"};
    case Phrase::kYearsAndMonthsWhole:
      return {"term", "count"};
    case Phrase::kSpanCountsDays:
      return {"term", "days"};
    case Phrase::kHolidaysKnownIn:
      return {"regions"};
    // A phrase without a case is expected to have no placeholders, so adding one to its template
    // fails the catalogue test until the phrase is listed above.
    default:
      return {};
  }
}

// Collects the names between braces, each once however often it is repeated. In "{first} to
// {last}" the first brace opens at 0 and closes at 6, so substr(1, 5) gives "first".
std::set<std::string> PlaceholdersIn(std::string_view text) {
  std::set<std::string> names;
  for (std::size_t open = text.find('{'); open != std::string_view::npos;
       open = text.find('{', open + 1)) {
    const std::size_t close = text.find('}', open);
    // An opening brace with no close after it ends the search, since no later brace can have a
    // close either.
    if (close == std::string_view::npos) break;
    names.emplace(text.substr(open + 1, close - open - 1));
  }
  return names;
}

TEST(Catalogue, HasEveryEntryWithItsPlaceholdersInEveryLanguage) {
  for (const Language language : {Language::English}) {
    const Catalogue& words = CatalogueOf(language);
    EXPECT_EQ(words.language, language);
    // Walks the phrases by number, which needs Phrase to count up from 0 without gaps, in the
    // order of the phrases array.
    for (std::size_t i = 0; i < kPhrases; ++i) {
      const auto phrase = static_cast<Phrase>(i);
      SCOPED_TRACE(i);
      ASSERT_NE(words.phrases[i], nullptr);
      EXPECT_FALSE(words.Say(phrase).empty());
      // The sets must be equal, so a placeholder that the template lacks fails, and so does an
      // extra one that the program would not fill.
      EXPECT_EQ(PlaceholdersIn(words.Say(phrase)), PlaceholdersOf(phrase)) << words.Say(phrase);
    }
    for (const PluralForms& forms : words.counted) {
      // Other is the form that each counted noun must have; the remaining categories may be null
      // and are checked only where present.
      const char* other = forms[static_cast<std::size_t>(PluralCategory::Other)];
      ASSERT_NE(other, nullptr);
      EXPECT_EQ(PlaceholdersIn(other), std::set<std::string>{"count"}) << other;
      for (const char* form : forms) {
        if (form) {
          EXPECT_EQ(PlaceholdersIn(form), std::set<std::string>{"count"});
        }
      }
    }
    for (const auto& names :
         {std::vector<std::string_view>(words.month_names->begin(), words.month_names->end()),
          std::vector<std::string_view>(words.weekday_names->begin(), words.weekday_names->end())})
      for (const std::string_view name : names) {
        EXPECT_FALSE(name.empty());
      }
  }
}

TEST(Fill, PutsEachFillerInItsPlaceholderAndLeavesTheRest) {
  EXPECT_EQ(Fill("Beyond {first} to {last}", {{"first", "01/01/0100"}, {"last", "12/31/9999"}}),
            "Beyond 01/01/0100 to 12/31/9999");
  EXPECT_EQ(Fill("{a}{a}", {{"a", "x"}}), "xx");
  // A placeholder with no filler stays as it stands, braces included, and a brace that is never
  // closed is copied as plain text.
  EXPECT_EQ(Fill("{unknown} and {", {{"a", "x"}}), "{unknown} and {");
  EXPECT_EQ(Fill("", {{"a", "x"}}), "");
  // A filler's value is not filled again.
  EXPECT_EQ(Fill("{a}", {{"a", "{b}"}, {"b", "y"}}), "{b}");
}

TEST(Catalogue, CountsInThePluralFormOfTheNumberAndListsAsTheLanguageDoes) {
  const Catalogue& english = CatalogueOf(Language::English);
  EXPECT_EQ(english.Count(Counted::kDays, 1), "1 day");
  EXPECT_EQ(english.Count(Counted::kDays, 0), "0 days");
  // The sign counts in choosing the form: 1 takes the singular, -1 does not.
  EXPECT_EQ(english.Count(Counted::kDays, -1), "-1 days");
  EXPECT_EQ(english.Count(Counted::kBusinessDays, 21), "21 business days");
  // The third argument is the number as it is to be written, while the second picks the plural
  // form: 1.0 written "1" gets "day", 1.5 gets "days".
  EXPECT_EQ(english.Count(Counted::kDays, 1.0, "1"), "1 day");
  EXPECT_EQ(english.Count(Counted::kDays, 1.5, "1.5"), "1.5 days");
  // Zero becomes "no" for weekdays but stays a figure for days, so the wording depends on the noun
  // as well as the count.
  EXPECT_EQ(english.CountOrNone(Counted::kWeekdays, 0), "no weekdays");
  EXPECT_EQ(english.CountOrNone(Counted::kDays, 0), "0 days");
  // Lists of up to two items have no comma; from three on, commas part the items, with none before
  // "and".
  EXPECT_EQ(english.List({}), "");
  EXPECT_EQ(english.List({"A"}), "A");
  EXPECT_EQ(english.List({"A", "B"}), "A and B");
  EXPECT_EQ(english.List({"A", "B", "C"}), "A, B and C");
  EXPECT_EQ(english.List({"A", "B", "C", "D"}), "A, B, C and D");
}

}  // namespace
}  // namespace tessavel
