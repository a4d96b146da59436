/*
 * Gives the two stacking choices of an area modifier fixed numbers.
 */
#pragma once

namespace Tarvo::Velorun {

enum class ERaceTrackAreaModifierStackingType : int { Stack = 0, DoesNotStack = 1 };

} // namespace Tarvo::Velorun
