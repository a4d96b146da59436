/*
 * Loads the level list on first use and shares it until the singleton registry resets it.
 */
#include "src/level/LevelsConfig.h"

#include "src/core/SingletonRegistry.h"
#include "src/level/GameJsonTraits.h"

#include "engine/json/JsonRecord.h"
#include "engine/json/MathJsonTraits.h"
#include "engine/resources/Resources.h"

namespace Tarvo::Velorun {
namespace {
std::shared_ptr<const LevelsConfig> s_Instance;
}

// A failed load stores an empty list, so it is not retried on each call. The reset drops the
// pointer and the next call loads again, so callers should not keep the reference across a reset.
const LevelsConfig& LevelsConfig::Instance() {
    if (!s_Instance) {
        std::shared_ptr<const LevelsConfig> loaded = Engine::Resources::Load<LevelsConfig>(ResourcePath);
        s_Instance = loaded ? loaded : std::make_shared<const LevelsConfig>();
        SingletonRegistry::RegisterReset([] { s_Instance.reset(); });
    }
    return *s_Instance;
}

// Fills this object in place and appends its errors after those already in the list.
void LevelsConfig::ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) {
    Engine::JsonReadErrors readErrors;
    Engine::JsonRecord::FromJson(document, *this, readErrors);
    errors.insert(errors.end(), readErrors.lines.begin(), readErrors.lines.end());
}

} // namespace Tarvo::Velorun
