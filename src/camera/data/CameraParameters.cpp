/*
 * Gives access to the two camera tuning assets and moves their data block to and from JSON. Code
 * that holds an instance sees imported values at once, since import replaces the block inside it.
 */
#include "src/camera/data/CameraParameters.h"

#include "src/core/GameJsonTraits.h"
#include "src/core/DataAssetInstance.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonRecord.h"
#include "engine/json/MathJsonTraits.h"

#include <algorithm>
#include <cctype>

namespace Tarvo::Velorun {
namespace {

// One asset type under two paths, each with a cache of its own.
struct FirstPersonTag {};

} // namespace

CameraParameters& CameraParameters::Instance() { return DataAssetInstance<CameraParameters>::Get(ResourcePath); }
CameraParameters& CameraParameters::FirstPersonInstance() {
    // The tag makes this a separate template instance; without it both accessors would share one.
    return DataAssetInstance<CameraParameters, FirstPersonTag>::Get(FirstPersonResourcePath);
}

std::string CameraParameters::ExportToJson() const {
    CameraParametersData copy = Data;
    return Engine::JsonRecord::ToText(copy);
}

void CameraParameters::ImportFromJson(const std::string& json) {
    // Also true for an empty string. The unsigned char parameter keeps isspace defined for bytes
    // above 127.
    if (std::all_of(json.begin(), json.end(), [](unsigned char c) { return std::isspace(c) != 0; })) {
        Engine::Debug::LogError("Json is empty!");
        return;
    }
    // Reads into a separate block, so a failed import leaves Data as it was, while the errors are
    // still logged.
    CameraParametersData imported;
    Engine::JsonReadErrors errors;
    const bool read = Engine::JsonRecord::FromText(json, imported, errors);
    for (const std::string& line : errors.lines) Engine::Debug::LogError(line);
    if (read) Data = imported;
}

void CameraParameters::ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) {
    Engine::JsonRecord::FromJson(document, Data, errors);
}

} // namespace Tarvo::Velorun
