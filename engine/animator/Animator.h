#pragma once

#include "engine/animator/AnimatorBindings.h"
#include "engine/animator/AnimatorController.h"
#include "engine/animator/AnimatorGraph.h"
#include "engine/animator/AnimatorParameters.h"
#include "engine/animator/AnimatorUpdateMode.h"
#include "engine/core/Behaviour.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Runs a controller's state machine on its object: the current state's clip writes its keyed
// properties, its events call the handlers subscribed by name, and after each step the first
// transition out of the state whose conditions hold moves to the next state at time 0.
//
// Entering a state (Play, a transition, enabling) applies its values at time 0 at once. The animator
// steps after the Update callbacks and routines, so parameters set there count in the same frame. A
// disabled animator forgets its place: enabled again it starts at the default state, or at the state
// Play named while it was off. Parameter values are kept.
class Animator : public Behaviour {
public:
    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller; }
    // Resets the parameters to their defaults and enters the default state.
    void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> value);

    AnimatorUpdateMode updateMode() const { return mode; }
    void SetUpdateMode(AnimatorUpdateMode value) { mode = value; }

    // Jumps to the state at time 0; an unknown name is reported and changes nothing.
    void Play(std::string_view stateName);
    // Advances the current state by deltaSeconds, fires the events passed and takes at most one transition.
    void Evaluate(float deltaSeconds);
    // Finds the animated objects and components again at the next evaluation (after the hierarchy below
    // changed); they are otherwise found once, when the first state is entered.
    void Rebind() { needsBind = true; }

    // Empty when there is no state.
    std::string_view currentStateName() const;
    // Seconds since the current state was entered.
    float currentStateTime() const { return stateTime; }

    // A trigger stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name) { parameters.SetTrigger(name, true); }
    void ResetTrigger(std::string_view name) { parameters.SetTrigger(name, false); }
    void SetInteger(std::string_view name, int value) { parameters.SetInteger(name, value); }
    int GetInteger(std::string_view name) const { return parameters.GetInteger(name); }
    void SetFloat(std::string_view name, float value) { parameters.SetFloat(name, value); }
    float GetFloat(std::string_view name) const { return parameters.GetFloat(name); }
    void SetBool(std::string_view name, bool value) { parameters.SetBool(name, value); }
    // Also reads a trigger: true while it is set.
    bool GetBool(std::string_view name) const { return parameters.GetBool(name); }

    // Calls handler each time a clip event named eventName fires, for as long as receiver lives (or until
    // removed, with no receiver). Every handler of the name runs; an event nobody handles is reported once.
    void AddEventHandler(std::string eventName, Object* receiver, std::function<void()> handler);
    void RemoveEventHandlers(const Object* receiver);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct EventHandler {
        std::string eventName;
        Ref<Object> receiver;
        bool hasReceiver = false;
        std::function<void()> call;
    };

    std::string Context() const;
    void Enter(int state);
    void BindIfNeeded();
    // Each returns false once a handler or a setter moved the animator elsewhere (another state, off, gone).
    bool Apply(int state, float clipTime);
    bool FireEvents(const AnimationClip& clip, float from, float to, bool entering);
    bool Fire(const std::string& eventName);
    void TakeTransition();

    std::shared_ptr<const AnimatorController> controller;
    AnimatorGraph graph;
    AnimatorParameters parameters;
    AnimatorBindings bindings;
    std::vector<std::shared_ptr<const EventHandler>> handlers;
    std::vector<std::string> unhandledEvents;
    AnimatorUpdateMode mode = AnimatorUpdateMode::Normal;
    int current = -1;
    float stateTime = 0.0f;
    // Counts entries and disables, so a pass can tell that a callback moved the animator on.
    unsigned passId = 0;
    bool entryPending = false;
    bool needsBind = true;
};

} // namespace Engine
