/*
 * Compiles a controller, which refers to things by name, into a graph that refers to them by
 * index, so stepping compares no strings. States are collected first, then each one's transitions
 * are checked and translated, and last the default is chosen. Mistakes are logged and left out
 * instead of stopping the build. The states keep pointers into the controller, which must outlive
 * the graph.
 */
#include "engine/animator/AnimatorGraph.h"

#include "engine/core/Debug.h"

#include <optional>
#include <string>

namespace Engine {

namespace {

// Returns the first match, which is what makes the first of two equal names the one that counts.
int FindParameter(const AnimatorController& controller, std::string_view name) {
    const auto& parameters = controller.parameters();
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// A trigger can be tested only for being set, so IfNot is refused for it.
bool ModeFits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
    using Type = AnimatorControllerParameterType;
    switch (mode) {
    case AnimatorConditionMode::If: return type == Type::Bool || type == Type::Trigger;
    case AnimatorConditionMode::IfNot: return type == Type::Bool;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less:
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual: return type == Type::Int || type == Type::Float;
    }
    return false;
}

const char* ToString(AnimatorConditionMode mode) {
    switch (mode) {
    case AnimatorConditionMode::If: return "If";
    case AnimatorConditionMode::IfNot: return "IfNot";
    case AnimatorConditionMode::Greater: return "Greater";
    case AnimatorConditionMode::Less: return "Less";
    case AnimatorConditionMode::Equals: return "Equals";
    case AnimatorConditionMode::NotEqual: return "NotEqual";
    }
    return "?";
}

// Returns nothing if any part is wrong. One bad condition drops the whole transition, since
// without that test it would be taken more readily than was asked for.
std::optional<AnimatorGraph::Transition> Compile(const AnimatorGraph& graph, const AnimatorController& controller,
                                                  const AnimatorState& from, const AnimatorStateTransition& transition,
                                                  std::string_view context) {
    const std::string where = std::string(context) + ": transition " + from.name + " -> " + transition.destinationState;
    AnimatorGraph::Transition compiled;
    compiled.destination = graph.FindState(transition.destinationState);
    if (compiled.destination < 0) {
        Debug::LogError(where + " leads to no state of that name; it is left out");
        return std::nullopt;
    }
    // An empty condition list counts as fulfilled, so without an exit time such a transition would
    // be taken on the first step that reached it.
    if (transition.conditions.empty() && !transition.hasExitTime) {
        Debug::LogError(where + " has neither a condition nor an exit time; it is left out");
        return std::nullopt;
    }
    for (const AnimatorCondition& condition : transition.conditions) {
        const int parameter = FindParameter(controller, condition.parameter);
        if (parameter < 0) {
            Debug::LogError(where + " tests parameter '" + condition.parameter + "', which does not exist; it is left out");
            return std::nullopt;
        }
        const AnimatorControllerParameterType type = controller.parameters()[static_cast<size_t>(parameter)].type;
        if (!ModeFits(condition.mode, type)) {
            Debug::LogError(where + " tests " + ToString(type) + " parameter '" + condition.parameter + "' with " +
                            ToString(condition.mode) + "; it is left out");
            return std::nullopt;
        }
        // The index is a position in the controller's own parameter list, the same list the
        // animator resets its values from.
        compiled.conditions.push_back({parameter, condition.mode, condition.threshold});
    }
    compiled.hasExitTime = transition.hasExitTime;
    compiled.exitTime = transition.exitTime;
    return compiled;
}

} // namespace

AnimatorGraph AnimatorGraph::Build(const AnimatorController& controller, std::string_view context) {
    AnimatorGraph graph;
    const auto& parameters = controller.parameters();
    for (size_t i = 0; i < parameters.size(); ++i) {
        // For speed, jump, speed the third entry finds index 0 instead of 2 and is reported. It
        // stays in the list, so the positions of later parameters do not shift.
        if (FindParameter(controller, parameters[i].name) != static_cast<int>(i))
            Debug::LogError(std::string(context) + ": parameter '" + parameters[i].name + "' is declared twice; the first one counts");
    }
    for (const AnimatorState& state : controller.states()) {
        if (graph.FindState(state.name) >= 0) {
            Debug::LogError(std::string(context) + ": state '" + state.name + "' is declared twice; the first one counts");
            continue;
        }
        // Skipped duplicates do shift the positions here: states A, A, B become A at 0 and B at 1,
        // so an index belongs to the graph and not to the controller.
        graph.graphStates.push_back({&state, {}});
    }
    // A second pass, because a transition may lead to a state declared after its own.
    for (State& state : graph.graphStates) {
        for (const AnimatorStateTransition& transition : state.source->transitions) {
            if (auto compiled = Compile(graph, controller, *state.source, transition, context))
                state.transitions.push_back(std::move(*compiled));
        }
    }
    if (!graph.graphStates.empty()) {
        // Looked up even when no default was set, as the controller then answers with its first
        // state's name.
        graph.defaultIndex = graph.FindState(controller.defaultState());
        if (graph.defaultIndex < 0) {
            Debug::LogError(std::string(context) + ": default state '" + controller.defaultState() +
                            "' does not exist; the first state is the default");
            graph.defaultIndex = 0;
        }
    }
    return graph;
}

// Names are compared exactly and -1 means not found; Build also relies on this to spot duplicates
// while the list is still growing.
int AnimatorGraph::FindState(std::string_view name) const {
    for (size_t i = 0; i < graphStates.size(); ++i)
        if (graphStates[i].source->name == name) return static_cast<int>(i);
    return -1;
}

} // namespace Engine
