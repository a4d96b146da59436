#pragma once

#include "engine/resources/Asset.h"
#include "src/progression/RewardsAndProgressionData.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tarvo::Velorun {

// The economy and meta progression record, from "Parameters/RewardsAndProgressionParameters".
class RewardsAndProgressionGameParameters : public Engine::DataAsset {
public:
    static constexpr const char* Path = "Parameters/RewardsAndProgressionParameters";

    static RewardsAndProgressionGameParameters& Instance();
    static const RewardsAndProgressionData& InstanceData() { return Instance().Data(); }

    const RewardsAndProgressionData& Data() const { return data; }

    std::string ExportToJson() const;
    // Blank text or a document that does not read cleanly changes nothing (and logs why).
    void ImportFromJson(std::string_view json);

    void ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) override;

private:
    RewardsAndProgressionData data;
};

} // namespace Tarvo::Velorun
