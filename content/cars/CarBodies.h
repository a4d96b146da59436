#pragma once

#include <string>
#include <vector>

namespace Tarvo::Velorun::Content {

// The car bodies ("CarBody/<Model>_T<tier>" for the catalogue, "CarBody/Boss_<Name>" for the bosses), and
// with them the wheels, neons and skins they are dressed in.
class CarBodies {
public:
    // Every body name registered, without the "CarBody/" folder.
    static std::vector<std::string> BodyNames();

    static void RegisterAll();
};

} // namespace Tarvo::Velorun::Content
