#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Engine {

class Collider;

// A component with an enabled flag and the engine callbacks. Awake and OnEnable run as soon as the
// component is added to an active object; Start runs once before its first Update.
class Behaviour : public Component {
public:
    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy (its callbacks are live).
    bool isActiveAndEnabled() const { return callbacksLive; }

    // Runs the routine at once up to its first wait; it stops when this object is deactivated or destroyed.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // The base bodies do nothing but note that, so the frame passes stop calling them: an override
    // must not call them.
    virtual void Update() { updateUnused = true; }
    virtual void FixedUpdate() { fixedUpdateUnused = true; }
    virtual void LateUpdate() { lateUpdateUnused = true; }
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider* /*other*/) {}

private:
    friend class World;
    void RefreshActivation() override;
    void NotifyDestroying() override;

    bool isEnabled = true;
    bool awoken = false;
    bool started = false;
    bool callbacksLive = false;
    bool updateUnused = false;
    bool fixedUpdateUnused = false;
    bool lateUpdateUnused = false;
};

} // namespace Engine
