#pragma once

#include "engine/resources/Asset.h"
#include "src/progression/LeagueIcon.h"

#include <string>
#include <vector>

namespace Tarvo::Velorun {

// The icons of every league, from "Data/LeagueIconsBank".
class LeagueIconsBank : public Engine::DataAsset {
public:
    static constexpr const char* Path = "Data/LeagueIconsBank";

    static LeagueIconsBank& Instance();

    std::vector<LeagueIcon> Leagues;

    template <class F>
    void DescribeFields(F& f) {
        f("Leagues", Leagues);
    }

    // The first entry for the league; null with an error line when there is none.
    const LeagueIcon* GetLeagueIcon(League league) const;

    void ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) override;
};

} // namespace Tarvo::Velorun
