#pragma once

#include "src/localization/LocalizedTextAttribute.h"

#include <string>

namespace Tarvo::Velorun {

// The three upgradable specs of a car (handling, top speed, acceleration), in the order they are always visited.
enum class Spec : int {
    Handling = 0,
    TopSpeed = 1,
    Acceleration = 2,
};

// The member name, as analytics reports it; a value outside the members reads as its number.
inline std::string ToString(Spec value) {
    switch (value) {
    case Spec::Handling: return "Handling";
    case Spec::TopSpeed: return "TopSpeed";
    case Spec::Acceleration: return "Acceleration";
    }
    return std::to_string(static_cast<int>(value));
}

} // namespace Tarvo::Velorun

namespace Tarvo::Localization {
// "spec_handling" "handling", "spec_top_speed" "top speed", "spec_acceleration" "acc".
template <>
const LocalizedTextAttribute* LocalizedTextAttribute::Of<Velorun::Spec>(Velorun::Spec member);
} // namespace Tarvo::Localization
