#pragma once

namespace Tarvo::Velorun {

class ProgressUnlockGameData;

// Advances the unlock progress bar after a completed level. Does not save.
class UnlockProgressHelper {
public:
    // False (outputs 0, bar unchanged) when nothing is left for the Progress channel.
    static bool ProceedUnlockable(ProgressUnlockGameData& progressData, float& startProgress, float& nextProgress);
};

} // namespace Tarvo::Velorun
