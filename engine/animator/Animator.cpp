/*
 * Steps a state machine compiled from a shared controller. Each step advances the state's time,
 * writes the clip's values, fires the events passed and only then looks for a transition; entering
 * a state writes the values and events of time 0. Setters and event handlers can re-enter this
 * code, switch state, disable the animator or destroy it. Entries and disables therefore raise
 * passId, and a pass that sees it change returns false, after which the caller must leave without
 * touching the state.
 */
#include "engine/animator/Animator.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

namespace Engine {

namespace {

// At state time 5, a looping clip of length 2 is sampled at 1 and one that does not loop holds at
// 2. A state without a clip gives 0.
float ClipTime(const AnimationClip* clip, float stateTime) {
    if (!clip) return 0.0f;
    const float length = clip->length();
    if (clip->isLooping() && length > 0.0f) return std::fmod(stateTime, length);
    return std::min(stateTime, length);
}

} // namespace

std::string Animator::Context() const { return "Animator on '" + gameObject()->name() + "'"; }

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> value) {
    static const std::deque<AnimatorControllerParameter> none;
    controller = std::move(value);
    // The graph points at states inside the controller, so the two are replaced together and the
    // controller must be held for as long as the graph is used.
    graph = controller ? AnimatorGraph::Build(*controller, Context()) : AnimatorGraph{};
    parameters.Reset(controller ? controller->parameters() : none, Context());
    needsBind = true;
    current = graph.defaultState();
    stateTime = 0.0f;
    ++passId;
    entryPending = current >= 0;
    if (entryPending && isActiveAndEnabled()) Enter(current);
}

void Animator::Play(std::string_view stateName) {
    const int state = graph.FindState(stateName);
    if (state < 0) {
        Debug::LogError(Context() + ": no state '" + std::string(stateName) + "' to play");
        return;
    }
    if (isActiveAndEnabled()) {
        Enter(state);
        return;
    }
    // While disabled, only the destination is recorded; OnEnable enters it, which is when its
    // values are written and its events fire.
    current = state;
    stateTime = 0.0f;
    ++passId;
    entryPending = true;
}

std::string_view Animator::currentStateName() const {
    return current >= 0 ? std::string_view(graph.states()[static_cast<size_t>(current)].source->name) : std::string_view();
}

void Animator::OnEnable() {
    if (entryPending) Enter(current);
}

void Animator::OnDisable() {
    // Makes an Apply or FireEvents still on the call stack stop, as its state is no longer the
    // current one.
    ++passId;
    current = graph.defaultState();
    stateTime = 0.0f;
    entryPending = current >= 0;
}

void Animator::LateUpdate() {
    Evaluate(mode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Evaluate(float deltaSeconds) {
    if (current < 0) return;
    // Reached when Evaluate is called directly on a disabled animator. The entry takes the whole
    // step and deltaSeconds is dropped, so the state begins at exactly 0.
    if (entryPending) {
        Enter(current);
        return;
    }
    BindIfNeeded();
    const AnimationClip* clip = graph.states()[static_cast<size_t>(current)].source->motion.get();
    const float from = stateTime;
    // Time does not run backwards, and it is not wrapped for looping clips: ClipTime wraps it for
    // sampling, while FireEvents needs the running total to count loops.
    stateTime = from + std::max(0.0f, deltaSeconds);
    if (!Apply(current, ClipTime(clip, stateTime))) return;
    if (clip && !FireEvents(*clip, from, stateTime, false)) return;
    TakeTransition();
}

void Animator::Enter(int state) {
    current = state;
    stateTime = 0.0f;
    entryPending = false;
    // Raised before Apply takes its copy, so this entry's own pass goes on while any outer one
    // stops.
    ++passId;
    BindIfNeeded();
    const AnimationClip* clip = graph.states()[static_cast<size_t>(state)].source->motion.get();
    if (Apply(state, 0.0f) && clip) FireEvents(*clip, 0.0f, 0.0f, true);
}

void Animator::BindIfNeeded() {
    if (!needsBind) return;
    needsBind = false;
    bindings.Bind(graph, *gameObject(), Context());
}

bool Animator::Apply(int state, float clipTime) {
    const unsigned pass = passId;
    for (const AnimatorBindings::Bound& bound : bindings.Of(state)) {
        Object* target = bound.target.Get();
        if (!target) continue;
        bound.binder->apply(*target, bound.track->Sample(clipTime));
        // Animating "active" off on the animator's own object disables it mid-pass.
        if (passId != pass) return false;
    }
    return true;
}

// An event fires when the state's time passes it: from < time <= to, and on entry the events at 0. A
// looping clip passes each event once per loop, however many loops one step spans.
bool Animator::FireEvents(const AnimationClip& clip, float from, float to, bool entering) {
    const unsigned pass = passId;
    const float length = clip.length();
    // The order matters: Fire returns false when the animator is gone, and passId must not be read
    // then.
    auto fire = [&](const AnimationEvent& event) { return Fire(event.functionName) && passId == pass; };
    if (entering) {
        for (const AnimationEvent& event : clip.events()) {
            if (event.time > 0.0f) break;
            if (!fire(event)) return false;
        }
        return true;
    }
    if (!(to > from) || clip.events().empty()) return true;
    if (!clip.isLooping() || length <= 0.0f) {
        for (const AnimationEvent& event : clip.events()) {
            if (event.time > to || event.time > length) break;
            if (event.time > from && !fire(event)) return false;
        }
        return true;
    }
    // With length 2 and an event at 0.5, a step from 1 to 5 starts at loop 0, where 0.5 has
    // already passed, fires at 2.5 and 4.5, and ends because loop 3 would start at 6.
    for (double loop = std::floor(from / length); loop * length <= to; loop += 1.0) {
        const double start = loop * length;
        for (const AnimationEvent& event : clip.events()) {
            if (event.time > length) break;
            const double at = start + event.time;
            if (at > to) break;
            if (at > from && !fire(event)) return false;
        }
    }
    return true;
}

bool Animator::Fire(const std::string& eventName) {
    // A handler may destroy this animator's object at once, or swap its controller and with it the clip
    // that holds eventName; both records are kept until the dispatch ends.
    const std::shared_ptr<ObjectLife> own = Life();
    const std::shared_ptr<const AnimatorController> keep = controller;
    bool handled = false;
    // Indexed, with the size read again each turn, because a handler may grow the list; one added
    // now under the same name is called in this same dispatch.
    for (size_t i = 0; i < handlers.size(); ++i) {
        if (handlers[i]->eventName != eventName || (handlers[i]->hasReceiver && !handlers[i]->receiver)) continue;
        // Held here, so a handler that adds or removes handlers does not pull this one away.
        const std::shared_ptr<const EventHandler> handler = handlers[i];
        handled = true;
        handler->call();
        if (!own->alive) return false;
    }
    if (!handled && std::find(unhandledEvents.begin(), unhandledEvents.end(), eventName) == unhandledEvents.end()) {
        unhandledEvents.push_back(eventName);
        Debug::LogError(Context() + ": no handler for event '" + eventName + "' of state '" + std::string(currentStateName()) + "'");
    }
    return true;
}

void Animator::TakeTransition() {
    const AnimatorGraph::State& state = graph.states()[static_cast<size_t>(current)];
    const AnimationClip* clip = state.source->motion.get();
    const float length = clip ? clip->length() : 0.0f;
    for (const AnimatorGraph::Transition& transition : state.transitions) {
        // Exit time is a fraction of the clip's length: 0.75 of a 2 s clip opens the transition at
        // 1.5 s. With no clip or a length of 0 there is no wait.
        if (transition.hasExitTime && length > 0.0f && stateTime < transition.exitTime * length) continue;
        const bool holds = std::all_of(transition.conditions.begin(), transition.conditions.end(), [&](const auto& c) {
            return parameters.Holds(c.parameter, c.mode, c.threshold);
        });
        if (!holds) continue;
        // Only the transition taken uses up its triggers. This happens before Enter, so a trigger
        // set again by an event at time 0 of the new state is kept.
        for (const AnimatorGraph::Condition& condition : transition.conditions) parameters.Consume(condition.parameter);
        Enter(transition.destination);
        // Enter may have run handlers that replaced the graph, so the loop must not go on to
        // another transition.
        return;
    }
}

void Animator::AddEventHandler(std::string eventName, Object* receiver, std::function<void()> handler) {
    handlers.push_back(std::make_shared<const EventHandler>(
        EventHandler{std::move(eventName), Ref<Object>(receiver), receiver != nullptr, std::move(handler)}));
}

void Animator::RemoveEventHandlers(const Object* receiver) {
    // Null matches handlers added without a receiver, and also those whose receiver no longer
    // exists.
    std::erase_if(handlers, [receiver](const auto& handler) { return handler->receiver.Get() == receiver; });
}

} // namespace Engine
