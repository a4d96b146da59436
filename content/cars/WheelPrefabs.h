#pragma once

#include <string>
#include <vector>

namespace Tarvo::Velorun::Content {

// One wheel model per tire of the catalogue ("Wheels/<Name>"): the pivot is the wheel centre, the axle runs
// along x, and the rim shows on both sides so the same model fits either side of the car.
class WheelPrefabs {
public:
    static constexpr const char* Folder = "Wheels/";
    static constexpr float Radius = 0.34f;

    static std::vector<std::string> Names();
    static void RegisterAll();
};

} // namespace Tarvo::Velorun::Content
