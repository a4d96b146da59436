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
    void SetCurrentProgress(float progress) { currentProgress = std::clamp(progress, 0.0f, 1.0f); }
};

} // namespace Tarvo::Velorun
