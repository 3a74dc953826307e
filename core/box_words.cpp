#include "box_words.h"

#include <algorithm>

#include "date_description.h"
#include "user_texts.h"

namespace tessavel {

std::string DateBoxDescription(std::string_view box_text) {
  if (box_text.empty()) return {};
  return DescribeDateBox(box_text).value_or(std::string(texts::kNotADate));
}

std::string SpanBoxDescription(std::string_view from_text, std::string_view to_text,
                               std::string_view span_text) {
  auto description = DescribeSpanBox(from_text, to_text, span_text);
  if (description) return std::move(*description);
  return span_text.empty() ? std::string() : std::string(texts::kNotASpan);
}

PerBox<std::string> BoxDescriptions(const PerBox<std::string>& texts) {
  PerBox<std::string> words;
  for (const BoxFacts& box : kBoxTable) {
    const std::string& text = texts[box.box];
    switch (box.holds) {
      case BoxHolds::Date:
        words[box.box] = DateBoxDescription(text);
        break;
      case BoxHolds::Span:
        words[box.box] = SpanBoxDescription(texts[Box::FromDate], texts[Box::ToDate], text);
        break;
    }
  }
  return words;
}

std::string AnswerLine(const PerBox<std::string>& descriptions) {
  int last_row = 0;
  for (const BoxFacts& box : kBoxTable) last_row = std::max(last_row, box.answer_line_row);
  std::string answer;
  for (int row = 1; row <= last_row; ++row) {
    std::string line;
    for (const BoxFacts& box : kBoxTable) {
      const std::string& words = descriptions[box.box];
      if (box.answer_line_row != row || words.empty()) continue;
      if (!line.empty()) line += "; ";
      line += std::string(box.said_as) + ": " + words;
    }
    if (line.empty()) continue;
    if (!answer.empty()) answer += '\n';
    answer += line;
  }
  return answer;
}

}  // namespace tessavel
