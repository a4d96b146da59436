/*
 * Reads the tuning document and scales its torque range. Reading drops the saved base range, so
 * the next factor applies to the newly read numbers.
 */
#include "src/cars/CarMovementParameters.h"

#include "engine/json/JsonRecord.h"

namespace Tarvo::Velorun {

void CarMovementParameters::ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) {
    Engine::JsonRecord::FromJson(document, *this, errors);
    speedRangeMultiplier = 1.0f;
    baseMotorTorqueRange.reset();
}

void CarMovementParameters::SetSpeedRangeMultiplier(float multiplier) {
    if (!baseMotorTorqueRange) baseMotorTorqueRange = MotorTorqueRange;
    MotorTorqueRange = *baseMotorTorqueRange * multiplier;
    speedRangeMultiplier = multiplier;
}

} // namespace Tarvo::Velorun
