/*
 * Numbers the kinds of area modifier; Respawn is the single one.
 */
#pragma once

namespace Tarvo::Velorun {

enum class ERaceTrackAreaModifierType : int { Respawn = 0 };

} // namespace Tarvo::Velorun
