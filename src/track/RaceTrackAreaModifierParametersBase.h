/*
 * An empty parameters record, for modifiers that have nothing to configure.
 */
#pragma once

namespace Tarvo::Velorun {

class RaceTrackAreaModifierParametersBase {};

} // namespace Tarvo::Velorun
