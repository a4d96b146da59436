#pragma once

#include "src/cars/CarMovementParameters.h"

#include "engine/resources/Asset.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvo::Velorun {

// The top speeds of the player's and the bots' movement parameters as JSON, for tuning while the game runs.
// Its document names the movement assets by resource path: {"Player": "...", "BotVariants": ["...", ...]}.
class CarMovementExportImport : public Engine::DataAsset {
public:
    static constexpr const char* Path = "Parameters/CarMovementExportImport";

    struct CarMoveData {
        float MaxSpeed = 260.0f;
        float SpeedRangeMultiplier = 1.0f;

        template <class F>
        void DescribeFields(F& f) {
            f("MaxSpeed", MaxSpeed);
            f("SpeedRangeMultiplier", SpeedRangeMultiplier);
        }
    };

    struct CarMoveDataAll {
        CarMoveData Player;
        std::vector<CarMoveData> BotVariants;

        template <class F>
        void DescribeFields(F& f) {
            f("Player", Player);
            f("BotVariants", BotVariants);
        }
    };

    static CarMovementExportImport& Instance();

    std::shared_ptr<CarMovementParameters> Player;
    std::vector<std::shared_ptr<CarMovementParameters>> BotVariants;

    std::string ExportToJson() const;
    // Applies the player's record, then the bot records pairwise up to the shorter list.
    void ImportFromJson(std::string_view json);

    void ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) override;

private:
    static CarMoveData Export(const CarMovementParameters& parameters);
    static void Import(const CarMoveData& data, CarMovementParameters& parameters);
};

} // namespace Tarvo::Velorun
