/*
 * Ties each car spec to the localization key and text of its label.
 */
#include "src/progression/Spec.h"

namespace Tarvo::Localization {

template <>
const LocalizedTextAttribute* LocalizedTextAttribute::Of<Velorun::Spec>(Velorun::Spec member) {
    // Function statics are built once, on the first call, so the returned pointers stay valid
    // after it.
    static const LocalizedTextAttribute handling("spec_handling", "handling");
    static const LocalizedTextAttribute topSpeed("spec_top_speed", "top speed");
    static const LocalizedTextAttribute acceleration("spec_acceleration", "acc");
    switch (member) {
    case Velorun::Spec::Handling: return &handling;
    case Velorun::Spec::TopSpeed: return &topSpeed;
    case Velorun::Spec::Acceleration: return &acceleration;
    }
    // Reached only by a number outside the enum, so callers must be ready for null.
    return nullptr;
}

} // namespace Tarvo::Localization
