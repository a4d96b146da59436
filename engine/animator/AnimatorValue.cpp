/*
 * Gives each value type its channel count and its name for messages. Neither switch has a default,
 * so compiler warnings can point out a newly added type.
 */
#include "engine/animator/AnimatorValue.h"

namespace Engine {

int ChannelCount(AnimatorValueType type) {
    switch (type) {
    case AnimatorValueType::Vector3: return 3;
    case AnimatorValueType::Color: return 4;
    case AnimatorValueType::Float:
    case AnimatorValueType::Bool: break;
    }
    // Float and Bool use one channel.
    return 1;
}

const char* ToString(AnimatorValueType type) {
    switch (type) {
    case AnimatorValueType::Float: return "float";
    case AnimatorValueType::Vector3: return "Vector3";
    case AnimatorValueType::Color: return "Color";
    case AnimatorValueType::Bool: return "bool";
    }
    return "?";
}

} // namespace Engine
