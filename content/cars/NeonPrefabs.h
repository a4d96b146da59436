#pragma once

#include <string>
#include <vector>

namespace Tarvo::Velorun::Content {

// One glowing strip under the car per neon of the catalogue ("Neons/<Name>").
class NeonPrefabs {
public:
    static constexpr const char* Folder = "Neons/";

    static std::vector<std::string> Names();
    static void RegisterAll();
};

} // namespace Tarvo::Velorun::Content
