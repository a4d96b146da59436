/*
 * Gives parameter types the names used in error messages, with "?" for a value outside the enum.
 */
#include "engine/animator/AnimatorControllerParameter.h"

namespace Engine {

const char* ToString(AnimatorControllerParameterType type) {
    switch (type) {
    case AnimatorControllerParameterType::Float: return "float";
    case AnimatorControllerParameterType::Int: return "int";
    case AnimatorControllerParameterType::Bool: return "bool";
    case AnimatorControllerParameterType::Trigger: return "trigger";
    }
    return "?";
}

} // namespace Engine
