/*
 * Defines the tutorial kinds and a check for values outside them.
 */
#pragma once

namespace Tarvo::Velorun {

enum class ETutorialType : int { SwipeToMoveTutorial = 0 };

constexpr bool IsDefinedValue(ETutorialType value) { return value == ETutorialType::SwipeToMoveTutorial; }

} // namespace Tarvo::Velorun
