#pragma once

#include "engine/resources/Asset.h"
#include "src/progression/BossParameters.h"

#include <string>
#include <vector>

namespace Tarvo::Velorun {

// Every boss's looks and driving, from "Data/BossBank".
class BossBank : public Engine::DataAsset {
public:
    static constexpr const char* Path = "Data/BossBank";

    static BossBank& Instance();

    std::vector<BossParameters> Bosses;

    template <class F>
    void DescribeFields(F& f) {
        f("Bosses", Bosses);
    }

    // The first entry of that type; null with an error line when there is none.
    const BossParameters* GetBoss(EBoss type) const;

    void ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) override;
};

} // namespace Tarvo::Velorun
