/*
 * Fetches the shared car model data by its resource path and fills it from JSON through its
 * described fields, passing an error list along.
 */
#include "content/cars/CarModels.h"

#include "src/core/DataAssetInstance.h"

#include "engine/json/JsonRecord.h"
#include "engine/json/MathJsonTraits.h"

namespace Tarvo::Velorun::Content {

const CarModels& CarModels::Instance() { return DataAssetInstance<CarModels>::Get(ResourcePath); }

void CarModels::ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) {
    Engine::JsonRecord::FromJson(document, *this, errors);
}

} // namespace Tarvo::Velorun::Content
