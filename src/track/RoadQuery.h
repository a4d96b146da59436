#pragma once

#include "src/track/RoadSlicesMap.h"

#include "engine/json/Json.h"

#include <string>
#include <vector>

namespace Tarvo::Velorun {

// Answers road-map questions given as words: "project X Y Z", "eval D", "point D OFFSET", "heightdiff D1 D2".
class RoadQuery {
public:
    static constexpr const char* Usage = "project X Y Z | eval D | point D OFFSET | heightdiff D1 D2";

    // False with a reason for an unknown command or bad numbers.
    static bool Run(const RoadSlicesMap& map, const std::vector<std::string>& words, Engine::Json& answer,
                    std::string& error);
};

} // namespace Tarvo::Velorun
