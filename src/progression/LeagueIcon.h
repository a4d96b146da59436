#pragma once

#include "src/level/League.h"

#include <string>

namespace Tarvo::Velorun {

// The road-map icons of one league, as sprite resource paths.
class LeagueIcon {
public:
    Velorun::League League = Velorun::League::Skydrive;
    std::string IconBig;
    std::string IconSmall;

    template <class F>
    void DescribeFields(F& f) {
        f("League", League);
        f("IconBig", IconBig);
        f("IconSmall", IconSmall);
    }
};

} // namespace Tarvo::Velorun
