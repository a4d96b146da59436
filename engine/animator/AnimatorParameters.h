#pragma once

#include "engine/animator/AnimatorCondition.h"
#include "engine/animator/AnimatorControllerParameter.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One animator's values of its controller's parameters, in the controller's order. A name the
// controller does not declare, or a parameter of another type, is reported and changes nothing.
class AnimatorParameters {
public:
    // Starts every parameter at its default; `context` names the animator in error lines.
    void Reset(const std::deque<AnimatorControllerParameter>& declared, std::string context);

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    // Also reads a trigger: true while it is set.
    bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name, bool set);

    // parameter is an index into the declared list, checked against the mode beforehand (AnimatorGraph).
    bool Holds(int parameter, AnimatorConditionMode mode, float threshold) const;
    // Clears the parameter if it is a trigger.
    void Consume(int parameter);

private:
    struct Slot {
        std::string_view name;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
    };
    const Slot* Lookup(std::string_view name, AnimatorControllerParameterType type, bool triggerAsBool) const;
    Slot* Lookup(std::string_view name, AnimatorControllerParameterType type);

    std::vector<Slot> slots;
    std::string owner;
};

} // namespace Engine
