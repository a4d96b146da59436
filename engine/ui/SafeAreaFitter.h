#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/platform/Screen.h"

namespace Engine {

// Stretches its element over the screen's safe area: anchors are the safe area divided by the screen
// size, offsets zero. Follows changes of the screen size or the safe area.
class SafeAreaFitter : public Behaviour {
public:
    struct Anchors {
        Vector2 min;
        Vector2 max;
    };
    static Anchors AnchorsFor(const Rect& safeArea, Vector2 screenSize);
    // Refits every enabled fitter whose screen or safe area changed.
    static void RefreshAll();

protected:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh(bool force);

    Rect fittedArea{};
    Vector2 fittedScreen;
};

} // namespace Engine
