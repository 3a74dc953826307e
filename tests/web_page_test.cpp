// The web page as the generator writes it, checked natively: every control's element found by
// its id, labels and descriptions pointing at elements that are there, headings from the tables,
// texts escaped, and the single file's hash and encodings.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "core/calculate.h"
#include "core/version.h"
#include "support/box_texts.h"
#include "ui/layout.h"
#include "ui/web/address.h"
#include "ui/web/html_layout.h"
#include "ui/web/page_files.h"

namespace tessavel::web {
namespace {

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

// The values of one attribute across the page.
std::multiset<std::string> Attributes(const std::string& html, const std::string& name) {
  std::multiset<std::string> values;
  const std::regex attribute(" " + name + "=\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), attribute);
       it != std::sregex_iterator(); ++it)
    values.insert((*it)[1]);
  return values;
}

TEST(ElementId, IsTheControlsNameInTheMainWindowAndPrefixedElsewhere) {
  EXPECT_EQ(ElementId(layout::kMainWindow, "txtFromDate"), "txtFromDate");
  EXPECT_EQ(ElementId(layout::kAboutWindow, "Command1"), "About-Command1");
  EXPECT_EQ(WordsId("txtSpan"), "txtSpan-words");
}

TEST(PageHtml, GivesEveryElementOneIdAndPointsOnlyAtElementsThatAreThere) {
  const std::string html = PageHtml({});
  const auto ids = Attributes(html, "id");
  for (const std::string& id : ids) EXPECT_EQ(ids.count(id), 1u) << id;
  for (const layout::Window* window : {&layout::kMainWindow, &layout::kAboutWindow})
    for (const layout::Control& control : window->controls)
      EXPECT_EQ(ids.count(ElementId(*window, control.name)), 1u) << control.name;
  for (const std::string_view id :
       {page_ids::kDesk, page_ids::kMessage, page_ids::kMessageCaption, page_ids::kMessageText,
        page_ids::kMessageIcon, page_ids::kMessageOk, page_ids::kEnded, page_ids::kStartAgain})
    EXPECT_EQ(ids.count(std::string(id)), 1u) << id;
  for (const std::string attribute : {"for", "aria-describedby", "aria-labelledby"})
    for (const std::string& target : Attributes(html, attribute))
      EXPECT_EQ(ids.count(target), 1u) << attribute << "=" << target;
  // Each box is described by its words.
  for (const Box box : kBoxes) EXPECT_EQ(ids.count(WordsId(FactsOf(box).control)), 1u);
}

// No style attribute, so that no policy needs 'unsafe-inline': each control's place is a rule of
// the one sheet, by its id.
TEST(PageHtml, HasNoStyleAttributeAndOneSheetWithEveryPlace) {
  const std::string html = PageHtml({});
  EXPECT_EQ(Occurrences(html, " style="), 0u);
  EXPECT_EQ(Occurrences(html, "<style>"), 1u);
  EXPECT_EQ(Occurrences(html, "<style>" + PageStyleSheet() + "</style>"), 1u);
  for (const layout::Window* window : {&layout::kMainWindow, &layout::kAboutWindow})
    for (const layout::Control& control : window->controls)
      EXPECT_EQ(Occurrences(PageStyleSheet(), "#" + ElementId(*window, control.name) + "{left:"),
                1u)
          << control.name;
}

TEST(PageHtml, MakesEachWindowsTitleItsHeading) {
  const std::string html = PageHtml({});
  EXPECT_EQ(Occurrences(html, "<h1 id=\"Label1\""), 1u);
  EXPECT_EQ(Occurrences(html, "<h2 id=\"About-Label1\""), 1u);
  EXPECT_EQ(Occurrences(html, "<h1"), 1u);
  EXPECT_EQ(Occurrences(html, "<h2"), 1u);
}

TEST(PageHtml, EscapesTextsAndAddresses) {
  PageLinks links;
  links.face_src = "face.png\"><script>alert(1)</script>";
  links.face_srcset = "a.png 1x, b&c.png 2x";
  const std::string html = PageHtml(links);
  EXPECT_EQ(Occurrences(html, "<script>"), 0u);
  EXPECT_EQ(Occurrences(html, "src=\"face.png&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;\""),
            1u);
  EXPECT_EQ(Occurrences(html, "srcset=\"a.png 1x, b&amp;c.png 2x\""), 1u);
  // The window's caption, with its apostrophe, as the title and the main window's name.
  std::string caption(kMainWindowCaption);
  const std::size_t apostrophe = caption.find('\'');
  ASSERT_NE(apostrophe, std::string::npos);
  EXPECT_EQ(Occurrences(html, caption), 0u);
  EXPECT_EQ(Occurrences(html, caption.replace(apostrophe, 1, "&#39;")), 2u);
}

TEST(BoxesFromQuery, DecodesEachBoxsParameterAndRefusesWhatIsNotText) {
  using Boxes = PerBox<std::optional<std::string>>;
  const struct {
    const char* query;
    Boxes boxes;
  } cases[] = {
      {"?from=12%2F01%2F1997&to=&span=30", {{"12/01/1997", "", "30"}}},
      {"?span=6+months", {{std::nullopt, std::nullopt, "6 months"}}},
      {"span=P1Y2M&from=Dec%201%201997", {{"Dec 1 1997", std::nullopt, "P1Y2M"}}},
      {"?from=1&from=2", {{"1", std::nullopt, std::nullopt}}},  // the first of a name counts
      {"?to=%3Cscript%3E", {{std::nullopt, "<script>", std::nullopt}}},
      {"?to=%C3%A9t%C3%A9", {{std::nullopt, "\xC3\xA9t\xC3\xA9", std::nullopt}}},
      {"?from=%zz&to=%4&span=%", {{std::nullopt, std::nullopt, std::nullopt}}},
      {"?from=a%0Ab&span=%7F", {{std::nullopt, std::nullopt, std::nullopt}}},
      {"?other=1&from", {{"", std::nullopt, std::nullopt}}},
      {"", {{std::nullopt, std::nullopt, std::nullopt}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    EXPECT_EQ(BoxesFromQuery(c.query, Settings{}), c.boxes);
  }
}

TEST(QueryOfBoxes, EscapesAllButPlainCharactersAndReadsBackAsTheSameBoxes) {
  using Boxes = PerBox<std::optional<std::string>>;
  // The boxes given, in the table's order; an empty text is given too.
  EXPECT_EQ(QueryOfBoxes(Boxes{{"12/01/1997", std::nullopt, "6 months"}}, Settings{}),
            "?from=1997-12-01&span=6%20months");
  EXPECT_EQ(QueryOfBoxes(Boxes{{"today", "", std::nullopt}}, Settings{}), "?from=today&to=");
  EXPECT_EQ(QueryOfBoxes(Boxes{}, Settings{}), "");
  EXPECT_EQ(QueryOfBoxes(Boxes{{"a&b=c", "1+1", "\xC3\xA9"}}, Settings{}),
            "?from=a%26b%3Dc&to=1%2B1&span=%C3%A9");
  const Boxes texts{{"Dec 25, 2026", "<b>&#39;", "-1,000.5%"}};
  EXPECT_EQ(BoxesFromQuery(QueryOfBoxes(texts, Settings{}), Settings{}), texts);
}

// A link means one date in every country: its dates in numbers travel as yyyy-mm-dd and are shown
// in the reader's order; a link written month first, before links held ISO dates, means the
// same day; a date in words travels as typed.
TEST(QueryOfBoxes, CarriesDatesInNumbersAsIsoDatesShownInTheReadersOrder) {
  using Boxes = PerBox<std::optional<std::string>>;
  using testing_support::SettingsOn;
  const Settings day_first = SettingsOn(2026, 12, 14, {DateOrder::DayFirst, '.'});
  EXPECT_EQ(QueryOfBoxes(Boxes{{"25.12.2026", "next friday", "30"}}, day_first),
            "?from=2026-12-25&to=next%20friday&span=30");
  EXPECT_EQ(QueryOfBoxes(Boxes{{"3/4/26", std::nullopt, std::nullopt}}, day_first),
            "?from=2026-04-03");
  const struct {
    DateForm form;
    const char* shown;
  } readers[] = {{{DateOrder::MonthFirst, '/'}, "12/25/2026"},
                 {{DateOrder::DayFirst, '/'}, "25/12/2026"},
                 {{DateOrder::DayFirst, '.'}, "25.12.2026"},
                 {{DateOrder::YearFirst, '/'}, "2026/12/25"}};
  for (const auto& reader : readers) {
    SCOPED_TRACE(reader.shown);
    const Settings settings = SettingsOn(2026, 12, 14, reader.form);
    for (const char* query : {"?from=2026-12-25", "?from=12%2F25%2F2026", "?from=12/25/26"})
      EXPECT_EQ(BoxesFromQuery(query, settings)[Box::FromDate], reader.shown) << query;
    EXPECT_EQ(BoxesFromQuery("?to=Dec%2025%202026", settings)[Box::ToDate], "Dec 25 2026");
    EXPECT_EQ(BoxesFromQuery("?to=13%2F45%2F2026", settings)[Box::ToDate],
              "13/45/2026");  // as given
  }
}

TEST(PageFiles, EncodeAndHashAsTheStandardsGive) {
  const struct {
    std::string bytes, base64;
  } encodings[] = {{"", ""},
                   {"M", "TQ=="},
                   {"Ma", "TWE="},
                   {"Man", "TWFu"},
                   {std::string("\xff\x00\xfe", 3), "/wD+"}};
  for (const auto& c : encodings) EXPECT_EQ(Base64(c.bytes), c.base64) << c.base64;
  // FIPS 180-2's examples, and a message that fills a block's last bytes exactly.
  EXPECT_EQ(Base64(Sha256("")), "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");
  EXPECT_EQ(Base64(Sha256("abc")), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
  EXPECT_EQ(Base64(Sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")),
            "JI1qYdIGOLjlwCaTDD5gOaM85Flk/yFn9uzt1BnbBsE=");
  EXPECT_EQ(Base64(Sha256(std::string(1000000, 'a'))),
            "zcduXJkU+5KBocfihNc+Z/GAmkiklyAOBG05zMcRLNA=");
  EXPECT_EQ(SingleFilePolicy("", "abc"),
            "default-src 'none'; script-src 'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=' "
            "'wasm-unsafe-eval'; style-src 'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='; "
            "img-src data:; connect-src data:");
  EXPECT_EQ(SitePolicy("abc"),
            "default-src 'self'; script-src 'self' 'sha256-" + Base64(Sha256(EarlyFetchScript())) +
                "' 'wasm-unsafe-eval'; style-src "
                "'sha256-ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0='; object-src 'none'; "
                "base-uri 'none'");
  EXPECT_EQ(DataUrl("image/png", "Man"), "data:image/png;base64,TWFu");
}

// The site's loader takes the request that the page's head made, and makes its own where the
// head's script did not run; a loader that does not ask exactly once is refused, so that a new
// compiler's output cannot fetch the WebAssembly twice, or never, without the build saying so.
TEST(PageFiles, LoaderTakesTheRequestThatThePageMade) {
  EXPECT_EQ(LoaderTakingEarlyFetch("go(fetch(\"tessavel.wasm\"),imports)"),
            "go((Module&&Module.wasmFetch||fetch(\"tessavel.wasm\")),imports)");
  EXPECT_EQ(LoaderTakingEarlyFetch("go(fetch(\"other.wasm\"))"), std::nullopt);
  EXPECT_EQ(LoaderTakingEarlyFetch("fetch(\"tessavel.wasm\");fetch(\"tessavel.wasm\")"),
            std::nullopt);
  // The head's script gives the loader the name that it reads.
  EXPECT_NE(EarlyFetchScript().find("wasmFetch:fetch(\"tessavel.wasm\")"), std::string::npos);
}

}  // namespace
}  // namespace tessavel::web
