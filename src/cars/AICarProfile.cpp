/*
 * Reads a bot profile in two steps: the described fields through the record reader, then the
 * movement parameters, which the JSON names by resource path and which are loaded here.
 */
#include "src/cars/AICarProfile.h"

#include "engine/json/JsonRecord.h"
#include "engine/resources/Resources.h"

namespace Tarvo::Velorun {

void AICarProfile::ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) {
    if (!Engine::JsonRecord::FromJson(document, *this, errors)) return;
    // Dropped before the lookup, so a reread with a missing path or failed load ends with
    // IsValid() false.
    movementParameters.reset();
    movementParametersPath.clear();
    const auto found = document.find("movementParameters");
    if (found == document.end() || !found->is_string()) {
        errors.push_back("movementParameters: expected the resource path of a CarMovementParameters asset");
        return;
    }
    movementParametersPath = found->get<std::string>();
    movementParameters = Engine::Resources::Load<CarMovementParameters>(movementParametersPath);
    if (!movementParameters) errors.push_back("movementParameters: no CarMovementParameters asset at '" + movementParametersPath + "'");
}

} // namespace Tarvo::Velorun
