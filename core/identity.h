// How the program names itself.
#pragma once

#include <string_view>

namespace tessavel {

inline constexpr std::string_view kApplicationTitle = "Tessavel";
inline constexpr std::string_view kVersionText = "1.00";
inline constexpr std::string_view kOrganisation = "Quenneby Software";

}  // namespace tessavel
