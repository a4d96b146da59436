#pragma once

#include "src/progression/ETutorialType.h"

#include <string_view>

namespace Tarvo::Velorun::UI {

// The name of the tutorial's window under "UI/Tutorials/"; empty for a type without one.
std::string_view TutorialWindowName(ETutorialType type);

} // namespace Tarvo::Velorun::UI
