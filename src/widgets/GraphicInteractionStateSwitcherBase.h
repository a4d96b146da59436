#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "src/widgets/ImageStateParameters.h"

#include <type_traits>

namespace Tarvo::Velorun::UI {

// An image whose look follows whether it takes touches: active, it intercepts them and wears the active
// parameters; inactive, it lets them through and wears the inactive ones. It starts from the image's
// own touch flag when it wakes.
template <class T>
    requires std::is_base_of_v<ImageStateParameters, T>
class GraphicInteractionStateSwitcherBase : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> targetGraphic;
    T activeStateImageParameters;
    T inactiveStateImageParameters;

    bool IsActive() const { return isActive; }

    void SetState(bool active) {
        isActive = active;
        if (!targetGraphic) return;
        targetGraphic->SetRaycastTarget(active);
        (active ? activeStateImageParameters : inactiveStateImageParameters).Apply(*targetGraphic);
    }

protected:
    void Awake() override {
        if (!targetGraphic) targetGraphic = GetComponent<Engine::Image>();
        if (targetGraphic) SetState(targetGraphic->raycastTarget());
    }

private:
    bool isActive = false;
};

} // namespace Tarvo::Velorun::UI
