#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {
class RectTransform;
}

namespace Tarvo::Velorun::UI {

// An interface element that works on its own rect transform (added when the object has none).
class SafeAreaBaseBehaviour : public Engine::Behaviour {
public:
    Engine::RectTransform* rectTransform() const { return ownRect; }

protected:
    void OnAttached() override;

private:
    Engine::RectTransform* ownRect = nullptr;
};

} // namespace Tarvo::Velorun::UI
