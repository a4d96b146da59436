#pragma once

namespace Engine {

// The device's haptic feedback; a no-op on machines without it.
class Haptics {
public:
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
};

} // namespace Engine
