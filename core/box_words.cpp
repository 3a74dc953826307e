#include "box_words.h"

#include <algorithm>

#include "date_description.h"
#include "services/catalogue.h"
#include "services/refusal_reasons.h"

namespace tessavel {

namespace {

// "Not a date: " and why (`because`, filled with it), or what does read where nothing more can be
// said (made only then).
template <typename Otherwise>
std::string Refused(const std::string& why, std::string_view because, const Otherwise& otherwise) {
  return why.empty() ? otherwise() : Fill(because, {{"why", why}});
}

// A date box's words, from the boxes as read: an empty box tells nothing.
std::string DateWords(const BoxReadings& boxes, Box box) {
  if (boxes.Empty(box)) return {};
  const Settings& settings = boxes.UserSettings();
  const Catalogue& words = CatalogueOf(settings.language);
  if (const auto date = boxes.Date(box)) return DateInWords(*date, words);
  return Refused(WhyNotADate(boxes.Text(box), settings), words.Say(Phrase::kNotADateBecause),
                 [&] { return NotADateWords(settings); });
}

// The Span box's words, from the boxes as read.
std::string SpanWords(const BoxReadings& boxes) {
  if (auto description = DescribeSpanBox(boxes)) return std::move(*description);
  if (boxes.Empty(Box::Span)) return {};
  const Catalogue& words = CatalogueOf(boxes.UserSettings().language);
  return Refused(WhyNotASpan(boxes.Text(Box::Span), boxes.UserSettings()),
                 words.Say(Phrase::kNotASpanBecause),
                 [&] { return std::string(words.Say(Phrase::kNotASpan)); });
}

}  // namespace

BoxWords DescribeBoxes(const BoxReadings& boxes, const CalculateDecision& decision) {
  BoxWords words;
  for (const BoxFacts& box : kBoxTable) {
    std::string& described = words.described[box.box];
    std::string& on_answer_line = words.on_answer_line[box.box];
    switch (box.holds) {
      case BoxHolds::Date:
        described = DateWords(boxes, box.box);
        on_answer_line = described;
        break;
      case BoxHolds::Span:
        described = SpanWords(boxes);
        on_answer_line = described;
        // A Span that Enter would throw away is told with what Enter will put there instead:
        // in place of its words where it is a span, after why it is not where it is none.
        if (auto overwrite = DescribeSpanOverwrite(boxes, decision))
          on_answer_line =
              boxes.Span()
                  ? std::move(*overwrite)
                  : Fill(CatalogueOf(boxes.UserSettings().language).Say(Phrase::kSentences),
                         {{"first", described}, {"then", *overwrite}});
        break;
    }
  }
  return words;
}

std::string AnswerLine(const PerBox<std::string>& on_answer_line, const Catalogue& words) {
  int last_row = 0;
  for (const BoxFacts& box : kBoxTable) last_row = std::max(last_row, box.answer_line_row);
  std::string answer;
  for (int row = 1; row <= last_row; ++row) {
    std::string line;
    for (const BoxFacts& box : kBoxTable) {
      const std::string& told = on_answer_line[box.box];
      if (box.answer_line_row != row || told.empty()) continue;
      if (!line.empty()) line += words.Say(Phrase::kBetweenBoxes);
      FillTo(line, words.Say(Phrase::kBoxSaid), {{"box", box.said_as}, {"words", told}});
    }
    if (line.empty()) continue;
    if (!answer.empty()) answer += '\n';
    answer += line;
  }
  return answer;
}

}  // namespace tessavel
