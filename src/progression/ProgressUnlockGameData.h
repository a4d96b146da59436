#pragma once

#include "src/progression/EUnlockableItemType.h"
#include <algorithm>

namespace Tarvo::Velorun {

// The bar toward the next unlockable item.
class ProgressUnlockGameData {
public:
    EUnlockableItemType ItemType = EUnlockableItemType::Car;
    float currentProgress = 0.0f;

    template <class F>
    void DescribeFields(F& f) {
        f("ItemType", ItemType);
        f("currentProgress", currentProgress);
    }

    float CurrentProgress() const { return currentProgress; }
    // A fill that is not a number reads as empty.
    void SetCurrentProgress(float progress) { currentProgress = progress >= 0.0f ? std::min(progress, 1.0f) : 0.0f; }
};

} // namespace Tarvo::Velorun
