#pragma once

#include "src/level/League.h"

#include <string>

namespace Tarvo::Velorun {

// A league of the road map and the experience total that unlocks it.
class LeagueSettings {
public:
    Velorun::League League = Velorun::League::Skydrive;
    int Cost = 10;

    template <class F>
    void DescribeFields(F& f) {
        f("League", League);
        f("Cost", Cost);
    }

    std::string Name() const { return ToString(League); }
};

} // namespace Tarvo::Velorun
