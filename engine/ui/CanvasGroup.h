#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

// Fades and locks a subtree: alpha multiplies down the tree, interactable and blocksRaycasts hold only
// where every group above agrees, unless a group ignores its parents.
class CanvasGroup : public Behaviour {
public:
    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };

    float alpha() const { return groupAlpha; }
    void SetAlpha(float value);
    bool interactable() const { return isInteractable; }
    void SetInteractable(bool value) { isInteractable = value; }
    bool blocksRaycasts() const { return blocks; }
    void SetBlocksRaycasts(bool value) { blocks = value; }
    bool ignoreParentGroups() const { return ignoreParents; }
    void SetIgnoreParentGroups(bool value) { ignoreParents = value; }

    // What the enabled groups on the element and above it make of it.
    static State Combined(const Transform* element);
    // Folds this object's enabled groups into the state inherited from above.
    static State Apply(const Transform* element, State inherited);

private:
    float groupAlpha = 1.0f;
    bool isInteractable = true;
    bool blocks = true;
    bool ignoreParents = false;
};

} // namespace Engine
