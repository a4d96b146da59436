/*
 * Looks up league icons by scanning a list read from JSON. The bank passes itself to the reader,
 * because its own DescribeFields names the list.
 */
#include "src/progression/LeagueIconsBank.h"

#include "engine/core/Debug.h"
#include "engine/json/JsonRecord.h"
#include "src/core/DataAssetInstance.h"

namespace Tarvo::Velorun {

LeagueIconsBank& LeagueIconsBank::Instance() { return DataAssetInstance<LeagueIconsBank>::Get(Path); }

const LeagueIcon* LeagueIconsBank::GetLeagueIcon(League league) const {
    for (const LeagueIcon& icon : Leagues)
        if (icon.League == league) return &icon;
    Engine::Debug::LogError("No icons for league " + ToString(league));
    return nullptr;
}

void LeagueIconsBank::ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) {
    Engine::JsonReadErrors read;
    Engine::JsonRecord::FromJson(document, *this, read);
    // Appends to the list, so errors the caller has already gathered are kept.
    errors.insert(errors.end(), read.lines.begin(), read.lines.end());
}

} // namespace Tarvo::Velorun
