/*
 * Fills the level list from JSON through its described fields and appends read errors after those
 * the caller already holds.
 */
#include "src/progression/LevelListAsset.h"

#include "engine/json/JsonRecord.h"

namespace Tarvo::Velorun {

void LevelListAsset::ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) {
    Engine::JsonReadErrors read;
    Engine::JsonRecord::FromJson(document, *this, read);
    errors.insert(errors.end(), read.lines.begin(), read.lines.end());
}

} // namespace Tarvo::Velorun
