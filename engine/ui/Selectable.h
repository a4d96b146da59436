#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

// A control the player works: interactable only where its own flag and every canvas group above allow.
class Selectable : public Behaviour {
public:
    bool interactable() const { return isInteractable; }
    void SetInteractable(bool value) { isInteractable = value; }
    bool IsInteractable() const;

private:
    bool isInteractable = true;
};

} // namespace Engine
