// The About window's credit line, as the window's Load leaves it: the 15th character, the blank
// between "program" and "from", becomes the sign ©, put into the stored caption afresh at each
// Load, so that the line never carries more than one.
#pragma once

#include <string>
#include <string_view>

namespace tessavel {

std::string CreditLineWithSign(std::string_view stored_caption);

}  // namespace tessavel
