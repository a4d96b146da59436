#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "src/ui/SafeAreaCompensationMode.h"

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::UI {

class SafeAreaFitter;

// Lets an element inside a fitted area reach back over the edge the fitter cut off: Top grows its top
// edge by the whole height the fitter gave up, Bottom by the part cut off below and moves it down by half
// of that. Works from the offsets it had when first refreshed; follows every refresh of the fitter.
class SafeAreaCompensator : public Engine::Behaviour {
public:
    SafeAreaCompensationMode compensationMode = SafeAreaCompensationMode::Top;

    SafeAreaFitter* safeAreaFitter() const { return fitter.Get(); }
    void SetSafeAreaFitter(SafeAreaFitter* value) { fitter = value; }

    void Refresh();

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::RectTransform* OwnRect();

    Engine::Ref<SafeAreaFitter> fitter;
    bool isInitialized = false;
    Engine::Vector2 initOffsetMax;
    // Kept too, so that a later refresh starts from the same bottom edge and does not grow the element again.
    Engine::Vector2 initOffsetMin;
    Engine::Vector2 initAnchoredPosition;
    Engine::RectTransform* rectTransform = nullptr;
};

} // namespace Tarvo::Velorun::UI
