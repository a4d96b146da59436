#pragma once

#include "src/track/RaceTrackAreaModifierBase.h"

namespace Tarvo::Velorun {

// A modifier carrying a parameters record.
template <class T>
class RaceTrackAreaModifierBaseT : public RaceTrackAreaModifierBase {
public:
    T m_Parameters{};

    const T& Parameters() const { return m_Parameters; }
};

} // namespace Tarvo::Velorun
