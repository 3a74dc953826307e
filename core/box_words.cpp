#include "box_words.h"

#include <algorithm>

#include "box_conversions.h"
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

BoxWords DescribeBoxes(const BoxReadings& boxes, const CalculateDecision& decision) {
  BoxWords words;
  for (const BoxFacts& box : kBoxTable) {
    std::string& beside = words.beside[box.box];
    std::string& answered = words.answered[box.box];
    switch (box.holds) {
      case BoxHolds::Date:
        if (!boxes.Empty(box.box)) {
          const auto& date = boxes.Date(box.box);
          beside = date ? DateInWords(*date) : std::string(texts::kNotADate);
        }
        answered = beside;
        break;
      case BoxHolds::Span:
        if (auto description = DescribeSpanBox(boxes))
          beside = std::move(*description);
        else if (!boxes.Empty(box.box))
          beside = texts::kNotASpan;
        answered = DescribeSpanOverwrite(boxes, decision).value_or(beside);
        break;
    }
  }
  return words;
}

BoxWords DescribeBoxes(const PerBox<std::string>& texts) {
  const BoxReadings boxes(texts);
  return DescribeBoxes(boxes, Decide(boxes));
}

std::string AnswerLine(const PerBox<std::string>& answered) {
  int last_row = 0;
  for (const BoxFacts& box : kBoxTable) last_row = std::max(last_row, box.answer_line_row);
  std::string answer;
  for (int row = 1; row <= last_row; ++row) {
    std::string line;
    for (const BoxFacts& box : kBoxTable) {
      const std::string& words = answered[box.box];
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
