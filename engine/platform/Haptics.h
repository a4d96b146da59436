#pragma once

namespace Engine {

enum class HapticType : int {
    LightImpact = 0,
    MediumImpact = 1,
    HeavyImpact = 2,
    Selection = 3,
    Success = 4,
    Warning = 5,
    Failure = 6,
};

// The device's haptic feedback; a no-op on machines without it.
class Haptics {
public:
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // Ignored while disabled.
    static void Play(HapticType type);
    // How many requests were played since start-up, and the last one; machines without a motor count too.
    static int PlayedCount();
    static HapticType LastPlayed();
};

} // namespace Engine
