/*
 * Serves the boss list from one shared asset instance and finds entries by a linear scan over
 * their type.
 */
#include "src/progression/BossBank.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonRecord.h"
#include "src/core/DataAssetInstance.h"

namespace Tarvo::Velorun {

BossBank& BossBank::Instance() { return DataAssetInstance<BossBank>::Get(Path); }

const BossParameters* BossBank::GetBoss(EBoss type) const {
    for (const BossParameters& boss : Bosses)
        if (boss.Type == type) return &boss;
    Engine::Debug::LogError("Can't find boss " + ToString(type));
    return nullptr;
}

void BossBank::ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) {
    Engine::JsonReadErrors read;
    Engine::JsonRecord::FromJson(document, *this, read);
    errors.insert(errors.end(), read.lines.begin(), read.lines.end());
    // An empty list can be well-formed JSON, so it is reported separately from the read errors.
    if (Bosses.empty()) errors.push_back("Bosses: the bank holds no boss");
}

} // namespace Tarvo::Velorun
