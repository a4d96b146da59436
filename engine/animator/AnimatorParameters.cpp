/*
 * Holds one animator's parameter values in slots laid out in declaration order, reached in two
 * ways. The named setters and getters go through Lookup, which checks name and type and logs a
 * mismatch; a failed set does nothing and a failed get gives zero or false. Holds and Consume take
 * a slot index instead and skip these checks, so Reset must have filled the slots from the same
 * list the indices were made from.
 */
#include "engine/animator/AnimatorParameters.h"

#include "engine/core/Debug.h"

#include <utility>

namespace Engine {

// Each slot keeps a view of its parameter's name, not a copy, so the declared list must outlive
// these slots.
void AnimatorParameters::Reset(const std::deque<AnimatorControllerParameter>& declared, std::string context) {
    owner = std::move(context);
    slots.clear();
    slots.reserve(declared.size());
    for (const AnimatorControllerParameter& p : declared)
        slots.push_back({p.name, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
}

const AnimatorParameters::Slot* AnimatorParameters::Lookup(std::string_view name, AnimatorControllerParameterType type,
                                                           bool triggerAsBool) const {
    // The first of a name counts, as in AnimatorGraph.
    for (const Slot& slot : slots) {
        if (slot.name != name) continue;
        if (slot.type == type || (triggerAsBool && slot.type == AnimatorControllerParameterType::Trigger)) return &slot;
        // A name match of the wrong type ends the search, so a later duplicate with the right type
        // is not tried.
        Debug::LogError(owner + ": parameter '" + std::string(name) + "' is " + ToString(slot.type) + ", not " + ToString(type));
        return nullptr;
    }
    Debug::LogError(owner + ": no parameter '" + std::string(name) + "'");
    return nullptr;
}

// Passes false for triggerAsBool, so SetBool on a trigger is rejected although GetBool can read
// one.
AnimatorParameters::Slot* AnimatorParameters::Lookup(std::string_view name, AnimatorControllerParameterType type) {
    return const_cast<Slot*>(std::as_const(*this).Lookup(name, type, false));
}

void AnimatorParameters::SetFloat(std::string_view name, float value) {
    if (Slot* slot = Lookup(name, AnimatorControllerParameterType::Float)) slot->floatValue = value;
}

float AnimatorParameters::GetFloat(std::string_view name) const {
    const Slot* slot = Lookup(name, AnimatorControllerParameterType::Float, false);
    return slot ? slot->floatValue : 0.0f;
}

void AnimatorParameters::SetInteger(std::string_view name, int value) {
    if (Slot* slot = Lookup(name, AnimatorControllerParameterType::Int)) slot->intValue = value;
}

int AnimatorParameters::GetInteger(std::string_view name) const {
    const Slot* slot = Lookup(name, AnimatorControllerParameterType::Int, false);
    return slot ? slot->intValue : 0;
}

void AnimatorParameters::SetBool(std::string_view name, bool value) {
    if (Slot* slot = Lookup(name, AnimatorControllerParameterType::Bool)) slot->boolValue = value;
}

bool AnimatorParameters::GetBool(std::string_view name) const {
    const Slot* slot = Lookup(name, AnimatorControllerParameterType::Bool, true);
    return slot && slot->boolValue;
}

void AnimatorParameters::SetTrigger(std::string_view name, bool set) {
    if (Slot* slot = Lookup(name, AnimatorControllerParameterType::Trigger)) slot->boolValue = set;
}

bool AnimatorParameters::Holds(int parameter, AnimatorConditionMode mode, float threshold) const {
    const Slot& slot = slots[static_cast<size_t>(parameter)];
    // Ints are compared as floats, so an int of 3 is Greater than a threshold of 2.5. If and IfNot
    // ignore this number.
    const float number = slot.type == AnimatorControllerParameterType::Int ? static_cast<float>(slot.intValue) : slot.floatValue;
    switch (mode) {
    case AnimatorConditionMode::If: return slot.boolValue;
    case AnimatorConditionMode::IfNot: return !slot.boolValue;
    case AnimatorConditionMode::Greater: return number > threshold;
    case AnimatorConditionMode::Less: return number < threshold;
    case AnimatorConditionMode::Equals: return number == threshold;
    case AnimatorConditionMode::NotEqual: return number != threshold;
    }
    return false;
}

// A trigger stays set until this or SetTrigger clears it; other types keep their value.
void AnimatorParameters::Consume(int parameter) {
    Slot& slot = slots[static_cast<size_t>(parameter)];
    if (slot.type == AnimatorControllerParameterType::Trigger) slot.boolValue = false;
}

} // namespace Engine
