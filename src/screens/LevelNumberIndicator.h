#pragma once

#include "engine/core/Object.h"
#include "src/localization/LocalizedText.h"
#include "src/localization/TextComponentLocalizerBase.h"

namespace Engine {
class Text;
}

namespace Tarvo::Velorun::UI {

// "Level N": the level the player is about to play (or has just played, one less), in the player's language.
class LevelNumberIndicator : public Localization::TextComponentLocalizerBase {
public:
    Localization::LocalizedText indicatorTextFormat{"level_number_indicator", "Level {0}"};
    Engine::Ref<Engine::Text> levelNumberLabel;
    // Shows the level just played instead of the next one.
    bool snowLevelMinusOne = false;
    int levelNumber = 0;

    std::string LocalizationKey() const override { return indicatorTextFormat.Key(); }
    std::string DefaultText() const override { return indicatorTextFormat.DefaultText(); }
    void RefreshTextComponentText() override;

    void OnEnable() override;
};

} // namespace Tarvo::Velorun::UI
