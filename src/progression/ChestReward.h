#pragma once

namespace Tarvo::Velorun {

// One reward of a chest.
class ChestReward {
public:
    virtual ~ChestReward() = default;
};

} // namespace Tarvo::Velorun
