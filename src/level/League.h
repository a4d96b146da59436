#pragma once

namespace Tarvo::Velorun {

enum class League : int {
    Skydrive = 0,
    Vibes = 1,
    Waterslides = 2,
    Xtreme = 3,
    Lawn = 4,
    Dock = 5,
    Space = 6,
    Candy = 7,
    Railway = 8,
    None = 100,
};

} // namespace Tarvo::Velorun
