// How the program names itself.
#pragma once

#include <string_view>

#include "core/version.h"

namespace tessavel {

inline constexpr std::string_view kApplicationTitle = "Tessavel";
inline constexpr std::string_view kOrganisation = kPublisher;

}  // namespace tessavel
