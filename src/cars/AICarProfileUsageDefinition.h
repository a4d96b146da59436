#pragma once

#include <memory>

namespace Tarvo::Velorun {

class AICarProfile;

// How many bots of a race get this profile: an inclusive range drawn once per race.
struct AICarProfileUsageDefinition {
    std::shared_ptr<const AICarProfile> aiCarProfile;
    int minNumber = 0;
    int maxNumber = 0;
};

} // namespace Tarvo::Velorun
