#include "src/cars/CarMovementParameters.h"

#include "engine/json/JsonRecord.h"

namespace Tarvo::Velorun {

void CarMovementParameters::ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) {
    Engine::JsonReadErrors readErrors;
    Engine::JsonRecord::FromJson(document, *this, readErrors);
    errors.insert(errors.end(), readErrors.lines.begin(), readErrors.lines.end());
}

} // namespace Tarvo::Velorun
