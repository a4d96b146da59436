#pragma once

#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/platform/Screen.h"
#include "src/core/GameEvent.h"
#include "src/ui/SafeAreaBaseBehaviour.h"

namespace Tarvo::Velorun::UI {

// Fits its element's anchors to the device's safe area, optionally reaching down to the bottom edge or
// out to the sides, and never inside the restrictions: anchorMin no greater than minAnchorRestriction and
// anchorMax no less than maxAnchorRestriction on each axis (the defaults keep the full width). Offsets are
// left as they are. Fits when created and one frame after its rect's size changed.
class SafeAreaFitter : public SafeAreaBaseBehaviour {
public:
    struct Anchors {
        Engine::Vector2 min;
        Engine::Vector2 max;
    };

    Events::GameEvent<> Refreshed;
    bool ignoreBottom = false;
    bool ignoreSides = false;
    Engine::Vector2 minAnchorRestriction{0.0f, 1.0f};
    Engine::Vector2 maxAnchorRestriction{1.0f, 0.0f};

    static Anchors AnchorsFor(Engine::Rect safeArea, Engine::Vector2 screenSize, bool ignoreBottom, bool ignoreSides,
                              Engine::Vector2 minAnchorRestriction, Engine::Vector2 maxAnchorRestriction);
    void Refresh();

    void Awake() override;
    void Update() override;

private:
    Engine::Routine RefreshNextFrame();

    Engine::Vector2 seenSize;
    Engine::Coroutine pendingRefresh;
};

} // namespace Tarvo::Velorun::UI
