/*
 * Keeps chest progress as three plain values under fixed keys, starting unopened, with the counter
 * at 0 and Car as the reward type.
 */
#pragma once

#include "src/progression/EUnlockableItemType.h"

namespace Tarvo::Velorun {

class ChestUnlockGameData {
public:
    bool OpenedBefore = false;
    int SinceLastOpenCounter = 0;
    EUnlockableItemType CurrentRewardType = EUnlockableItemType::Car;

    template <class F>
    void DescribeFields(F& f) {
        f("OpenedBefore", OpenedBefore);
        f("SinceLastOpenCounter", SinceLastOpenCounter);
        f("CurrentRewardType", CurrentRewardType);
    }
};

} // namespace Tarvo::Velorun
