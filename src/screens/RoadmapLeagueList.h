#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "src/core/Action.h"
#include "src/level/League.h"
#include "src/progression/LeagueSettings.h"
#include "src/screens/RoadMapLeagueItemHolder.h"
#include "src/screens/RoadmapLeagueItem.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class RectTransform;
class ScrollRect;
class Sprite;
}

namespace Tarvo::Velorun::UI {

// Every league in road-map order as a horizontal zig-zag in a scroll view, closed by an entry for the
// leagues still in development; scrolls to a league and plays a league's unlock.
class RoadmapLeagueList : public Engine::Behaviour {
public:
    struct LeagueSetup {
        Velorun::League League = Velorun::League::None;
        std::shared_ptr<Engine::Sprite> Sprite;
        // Where Sprite comes from when the list first shows the league (the icons are loaded only once the
        // road map is opened); empty when Sprite is given.
        std::string IconPath;
    };

    Engine::Ref<Engine::RectTransform> content;
    // Hidden; holders are rebuilt from its prefab and keep its item template.
    Engine::Ref<RoadMapLeagueItemHolder> itemHolderTemplate;
    Engine::Ref<Engine::ScrollRect> scroll;
    std::shared_ptr<Engine::Sprite> devLeagueIcon;
    std::vector<LeagueSetup> leagueSetups;

    int CurrentSelectedIndex() const { return currentSelectedIndex; }
    int MaxUnlockedIndex() const { return maxUnlockedIndex; }
    // The item of every holder, in order: one per league, then the closing entry.
    std::vector<RoadmapLeagueItem*> Items() const;

    void SetLeagueDatas(const std::vector<LeagueSettings>& leagues);
    void DeleteAll();
    RoadmapLeagueItem* SpawnLeagueItem(bool odd);
    void SetSelectedLeague(int index);
    // Items past index show locked.
    void SetMaxUnlockedLeague(int index);
    void PlayUnlock(int index);
    // Centres the holder of that index as far as the scroll range allows; onFinish once it has got there
    // (not when stopped).
    void ScrollToLeague(int index, float duration, Action<> onFinish);
    void StopScroll();
    bool IsScrolling() const { return scrollTween.IsActive(); }
    // Where ScrollToLeague takes the view for that index: 0 at the first league, 1 at the last.
    float ScrollTarget(int index) const;
    void SetOnClick(Action<int> callback) { itemClickCallback = std::move(callback); }
    void OnLeagueClicked(int index);

protected:
    void OnDestroy() override;

private:
    int currentSelectedIndex = 0;
    int maxUnlockedIndex = 0;
    std::vector<Engine::Ref<RoadMapLeagueItemHolder>> itemHolders;
    Engine::Tween scrollTween;
    Action<int> itemClickCallback;
};

} // namespace Tarvo::Velorun::UI
