// The regions whose public holidays the program knows (public_holidays.h gives each its facts).
#pragma once

namespace tessavel {

enum class Region { UnitedStates, EnglandAndWales, Germany };

}  // namespace tessavel
