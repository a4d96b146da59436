#pragma once

#include "src/level/LevelConfig.h"
#include "src/level/League.h"

#include "engine/math/Color.h"
#include "engine/resources/Asset.h"

#include <string>
#include <vector>

namespace Tarvo::Velorun {

// The character of a league's roads and their look.
struct TrackTheme {
    League league = League::None;
    std::string name;
    float width = 10.0f;
    float pipeRadius = 0.0f;       // > 0: pipe-shaped cross-section
    float minTurnRadius = 40.0f;
    float maxTurnRadius = 120.0f;
    float maxTurnAngle = 90.0f;    // degrees per bend
    float maxSlope = 4.0f;         // degrees
    float maxBank = 0.0f;          // degrees, into the bend
    float straightChance = 0.3f;
    float minStraight = 20.0f;
    float maxStraight = 80.0f;
    float baseHeight = 0.0f;       // road altitude above the ground plane
    bool jumps = false;            // kickers followed by drops
    bool levelCrossings = false;
    bool walls = false;
    std::vector<std::string> sceneryKinds;
    float sceneryOffset = 8.0f;    // beyond the road edge
    // Lighting of the level list entry.
    std::string skyBoxMaterial;
    Engine::Color skyTop;
    Engine::Color skyHorizon;
    Engine::Color ambient;
    bool fog = false;
    Engine::Color fogColor{1, 1, 1, 1};
    float fogStart = 60.0f;
    float fogEnd = 260.0f;
    float drawDistance = 400.0f;
    // Palette of the level's meshes.
    Engine::Color roadColor{0.3f, 0.3f, 0.33f, 1};
    Engine::Color wallColor{0.85f, 0.85f, 0.88f, 1};
    std::vector<Engine::Color> sceneryColors;
    // Transparent for roads over the void.
    Engine::Color groundColor{0, 0, 0, 0};

    // The themes of "Parameters/TrackThemes", one per league, in the order their levels are listed; empty
    // (with an error logged) when the asset cannot be loaded.
    static const std::vector<TrackTheme>& All();
    static const TrackTheme& ForLeague(League league);
    // Null for a league without a theme.
    static const TrackTheme* Find(League league);

    template <class F>
    void DescribeFields(F& f) {
        f("league", league);
        f("name", name);
        f("width", width);
        f("pipeRadius", pipeRadius);
        f("minTurnRadius", minTurnRadius);
        f("maxTurnRadius", maxTurnRadius);
        f("maxTurnAngle", maxTurnAngle);
        f("maxSlope", maxSlope);
        f("maxBank", maxBank);
        f("straightChance", straightChance);
        f("minStraight", minStraight);
        f("maxStraight", maxStraight);
        f("baseHeight", baseHeight);
        f("jumps", jumps);
        f("levelCrossings", levelCrossings);
        f("walls", walls);
        f("sceneryKinds", sceneryKinds);
        f("sceneryOffset", sceneryOffset);
        f("skyBoxMaterial", skyBoxMaterial);
        f("skyTop", skyTop);
        f("skyHorizon", skyHorizon);
        f("ambient", ambient);
        f("fog", fog);
        f("fogColor", fogColor);
        f("fogStart", fogStart);
        f("fogEnd", fogEnd);
        f("drawDistance", drawDistance);
        f("roadColor", roadColor);
        f("wallColor", wallColor);
        f("sceneryColors", sceneryColors);
        f("groundColor", groundColor);
    }
};

// Every league's theme, loaded from "Parameters/TrackThemes".
class TrackThemes : public Engine::DataAsset {
public:
    static constexpr const char* ResourcePath = "Parameters/TrackThemes";

    std::vector<TrackTheme> Themes;

    void ReadJson(const nlohmann::ordered_json& document, std::vector<std::string>& errors) override;

    template <class F>
    void DescribeFields(F& f) {
        f("Themes", Themes);
    }
};

} // namespace Tarvo::Velorun
