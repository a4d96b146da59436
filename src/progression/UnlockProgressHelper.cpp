/*
 * Moves the bar one configured step per call toward an item kind, first choosing the kind anew
 * when the bar was full or the stored kind has run out.
 */
#include "src/progression/UnlockProgressHelper.h"

#include "src/progression/ProgressUnlockGameData.h"
#include "src/progression/RewardsAndProgressionGameParameters.h"
#include "src/progression/UnlockCommonHelper.h"

#include <algorithm>

namespace Tarvo::Velorun {

bool UnlockProgressHelper::ProceedUnlockable(ProgressUnlockGameData& progressData, float& startProgress, float& nextProgress) {
    startProgress = nextProgress = 0.0f;
    if (!UnlockCommonHelper::AnyUnlockable(UnlockSource::Progress)) return false;
    // A full bar was offered last time; a kind with nothing left cannot be filled toward.
    if (progressData.currentProgress >= 1.0f ||
        !UnlockCommonHelper::IsAnyNotReceivedUnlockableOfType(progressData.ItemType, UnlockSource::Progress)) {
        // The chosen item id is dropped; only the kind is kept in the progress data.
        int itemId = 0;
        progressData.ItemType = UnlockCommonHelper::GetNextUnlockableTypeByPriority(UnlockSource::Progress, itemId);
        progressData.currentProgress = 0.0f;
    }
    startProgress = progressData.currentProgress;
    // With a stored 0.9 and a step of 0.25, the sum 1.15 is cut to 1.0; the following call sees a
    // full bar and starts again from 0.
    nextProgress = std::clamp(startProgress + RewardsAndProgressionGameParameters::InstanceData().DefaultProgressUnlockStep, 0.0f, 1.0f);
    progressData.currentProgress = nextProgress;
    return true;
}

} // namespace Tarvo::Velorun
