#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

#include <string>

namespace Engine {
class Image;
class Text;
}

namespace Tarvo::Velorun::UI {

// Experience gathered toward the next league: the icons of the highest unlocked league and the next one,
// a fill from the one's cost to the other's and "xp/cost". Only in the experience meta mode, and only while
// a league is left to unlock; otherwise the bar switches its own object off.
class LeagueUnlockProgressBar : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> currentMaxLeagueImg;
    Engine::Ref<Engine::Image> nextLeagueImg;
    Engine::Ref<Engine::Image> progressFillImg;
    Engine::Ref<Engine::Text> xpTxt;
    std::string xpTextFormat = "{0}/{1}";
    float fillDuration = 1.0f;

    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnExpChanged(int experience);
    // The fill has reached experience past the next league's cost: by now that league has normally
    // unlocked and the bar starts on the next span.
    void OnFilledPastNext(int unlockedIndex);

    Engine::Tween fillTween;
};

} // namespace Tarvo::Velorun::UI
