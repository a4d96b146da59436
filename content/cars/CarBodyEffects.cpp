/*
 * Instance gives access to the shared effect settings stored under ResourcePath, and ReadJson
 * fills them from a document, passing the caller's error list along.
 */
#include "content/cars/CarBodyEffects.h"

#include "src/core/DataAssetInstance.h"

#include "engine/json/JsonRecord.h"
#include "engine/json/MathJsonTraits.h"

namespace Tarvo::Velorun::Content {

const CarBodyEffects& CarBodyEffects::Instance() { return DataAssetInstance<CarBodyEffects>::Get(ResourcePath); }

void CarBodyEffects::ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) {
    Engine::JsonRecord::FromJson(document, *this, errors);
}

} // namespace Tarvo::Velorun::Content
