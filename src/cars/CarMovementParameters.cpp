#include "src/cars/CarMovementParameters.h"

#include "engine/json/JsonRecord.h"

namespace Tarvo::Velorun {

void CarMovementParameters::ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) {
    Engine::JsonRecord::FromJson(document, *this, errors);
}

} // namespace Tarvo::Velorun
