#include "credit_line.h"

#include "services/utf8_text.h"

namespace tessavel {

std::string CreditLineWithSign(std::string_view stored_caption) {
  constexpr std::size_t kSignPosition = 15;  // counted from 1
  return ReplaceInText(stored_caption, kSignPosition, 1, CharFromCode(169));
}

}  // namespace tessavel
