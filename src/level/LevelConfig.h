#pragma once

#include "src/core/ValueOverride.h"
#include "src/level/EBoss.h"
#include "src/level/FogMode.h"
#include "src/level/League.h"

#include "engine/math/Color.h"

#include <string>

namespace Tarvo::Velorun {

// One entry of the level list: which content to load, its league or boss, lighting and rewards.
// The sky is named by material; its two colours are what the sky material is made from.
struct LevelConfig {
    bool isTutorialLevel = false;
    bool bossLevel = false;
    EBoss boss = EBoss::ElDiablo;
    League league = League::None;
    int currencyAdsMultipier = 3;
    std::string levelPrefabName;
    IntValueOverride botsNumberOverride;
    std::string skyBoxMaterial;
    Engine::Color skyTopColor{0.3f, 0.5f, 0.9f, 1.0f};
    Engine::Color skyHorizonColor{0.8f, 0.9f, 1.0f, 1.0f};
    Engine::Color ambientColor{0.0f, 0.0f, 0.0f, 0.0f};
    std::string environmentReflections;
    bool fogEnabled = false;
    FogMode fogMode = FogMode::Linear;
    Engine::Color fogColor{1.0f, 1.0f, 1.0f, 1.0f};
    float fogStartDistance = 50.0f;
    float fogEndDistance = 200.0f;

    template <class F>
    void DescribeFields(F& f) {
        f("isTutorialLevel", isTutorialLevel);
        f("bossLevel", bossLevel);
        f("boss", boss);
        f("league", league);
        f("currencyAdsMultipier", currencyAdsMultipier);
        f("levelPrefabName", levelPrefabName);
        f("botsNumberOverride", botsNumberOverride);
        f("skyBoxMaterial", skyBoxMaterial);
        f("skyTopColor", skyTopColor);
        f("skyHorizonColor", skyHorizonColor);
        f("ambientColor", ambientColor);
        f("environmentReflections", environmentReflections);
        f("fogEnabled", fogEnabled);
        f("fogMode", fogMode);
        f("fogColor", fogColor);
        f("fogStartDistance", fogStartDistance);
        f("fogEndDistance", fogEndDistance);
    }
};

} // namespace Tarvo::Velorun
