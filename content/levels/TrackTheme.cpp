/*
 * Reads the league themes from their data asset and finds one by league, either throwing or
 * returning null when it is missing.
 */
#include "content/levels/TrackTheme.h"

#include "src/core/DataAssetInstance.h"

#include "engine/json/JsonRecord.h"
#include "engine/json/MathJsonTraits.h"

#include <stdexcept>

namespace Tarvo::Velorun {

void TrackThemes::ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) {
    Engine::JsonRecord::FromJson(document, *this, errors);
}

const std::vector<TrackTheme>& TrackTheme::All() { return DataAssetInstance<TrackThemes>::Get(TrackThemes::ResourcePath).Themes; }

const TrackTheme& TrackTheme::ForLeague(League league) {
    // For callers that cannot go on without a theme; an asset that failed to load leaves the list
    // empty and ends in the throw too.
    if (const TrackTheme* theme = Find(league)) return *theme;
    throw std::invalid_argument("no track theme for this league");
}

const TrackTheme* TrackTheme::Find(League league) {
    for (const TrackTheme& theme : All())
        if (theme.league == league) return &theme;
    return nullptr;
}

} // namespace Tarvo::Velorun
