#pragma once

#include <string>

namespace Tarvo::Velorun {

// The leagues levels are grouped into; `None` marks a level outside every league.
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

// The member name, as logs and analytics show it; a value outside the members reads as its number.
inline std::string ToString(League value) {
    switch (value) {
    case League::Skydrive: return "Skydrive";
    case League::Vibes: return "Vibes";
    case League::Waterslides: return "Waterslides";
    case League::Xtreme: return "Xtreme";
    case League::Lawn: return "Lawn";
    case League::Dock: return "Dock";
    case League::Space: return "Space";
    case League::Candy: return "Candy";
    case League::Railway: return "Railway";
    case League::None: return "None";
    }
    return std::to_string(static_cast<int>(value));
}

} // namespace Tarvo::Velorun
