/*
 * Three kinds of trigger event; a value-initialised variable is Warning.
 */
#pragma once

namespace Tarvo::Velorun {

enum class EObstacleTriggerEventType : int {
    Warning = 0,
    Activation = 1,
    Interaction = 2,
};

} // namespace Tarvo::Velorun
