/*
 * Selects which edge, if any, a compensator extends.
 */
#pragma once

#include <cstdint>

namespace Tarvo::Velorun::UI {

enum class SafeAreaCompensationMode : uint8_t { None = 0, Top = 1, Bottom = 2 };

} // namespace Tarvo::Velorun::UI
