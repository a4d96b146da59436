#pragma once

#include "content/cars/CarChassis.h"

#include "engine/resources/Asset.h"

#include <string>
#include <vector>

namespace Tarvo::Velorun::Content {

// How a template car looks: a catalogue body with wheels, and a paint (none keeps the body's own) and a
// neon (none for no light).
struct CarLookParts {
    std::string body;
    std::string tire;
    std::string skin;
    std::string neon;

    template <class F>
    void DescribeFields(F& f) {
        f("body", body);
        f("tire", tire);
        f("skin", skin);
        f("neon", neon);
    }
};

struct BotCarModel {
    CarChassisSpec chassis;
    CarLookParts look;

    template <class F>
    void DescribeFields(F& f) {
        f("chassis", chassis);
        f("look", look);
    }
};

// The chassis of the player's car, the bots' models and the bosses' chassis, loaded from
// "Parameters/CarModels". Without the asset the player's car keeps the chassis defaults and there are no
// bot or boss cars to make.
class CarModels : public Engine::DataAsset {
public:
    static constexpr const char* ResourcePath = "Parameters/CarModels";

    CarChassisSpec PlayerCar;
    std::vector<BotCarModel> BotCars;
    // Bosses take turns over these in bank order; each drives its own painted body.
    std::vector<CarChassisSpec> BossCars;
    std::string BossTire;
    std::string BossNeon;

    // The loaded asset; defaults (with an error logged) when it cannot be loaded.
    static const CarModels& Instance();

    void ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) override;

    template <class F>
    void DescribeFields(F& f) {
        f("PlayerCar", PlayerCar);
        f("BotCars", BotCars);
        f("BossCars", BossCars);
        f("BossTire", BossTire);
        f("BossNeon", BossNeon);
    }
};

} // namespace Tarvo::Velorun::Content
