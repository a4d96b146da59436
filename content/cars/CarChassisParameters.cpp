/*
 * Instance gives access to the chassis settings that cars share, stored under ResourcePath, and
 * ReadJson fills them from a document, passing the caller's error list along.
 */
#include "content/cars/CarChassisParameters.h"

#include "src/core/DataAssetInstance.h"

#include "engine/json/JsonRecord.h"
#include "engine/json/MathJsonTraits.h"

namespace Tarvo::Velorun::Content {

const CarChassisParameters& CarChassisParameters::Instance() { return DataAssetInstance<CarChassisParameters>::Get(ResourcePath); }

void CarChassisParameters::ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) {
    Engine::JsonRecord::FromJson(document, *this, errors);
}

} // namespace Tarvo::Velorun::Content
