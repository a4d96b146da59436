/*
 * Fetches the tuning object by its resource path and fills it in place from a JSON document,
 * handing the error list on to the record reader.
 */
#include "src/core/GlobalGameParameters.h"

#include "src/core/DataAssetInstance.h"
#include "src/core/GameJsonTraits.h"

#include "engine/json/JsonRecord.h"
#include "engine/json/MathJsonTraits.h"
#include "engine/resources/Resources.h"

namespace Tarvo::Velorun {

const GlobalGameParameters& GlobalGameParameters::Instance() { return DataAssetInstance<GlobalGameParameters>::Get(ResourcePath); }

void GlobalGameParameters::ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) {
    Engine::JsonRecord::FromJson(document, *this, errors);
}

} // namespace Tarvo::Velorun
