/*
 * Builds a row of holders, one per league plus a closing entry, and addresses them by index from
 * then on. SetLeagueDatas replaces the whole row, so lock and selection states have to be set
 * again after it. Scrolling is a single tween on the scroll view's normalized position; starting a
 * new scroll, stopping or destroying the list kills the one that runs.
 */
#include "src/screens/RoadmapLeagueList.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Prefab.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/progression/LeaguesHelper.h"
#include "src/widgets/LeagueIconSprite.h"

#include <algorithm>

namespace Tarvo::Velorun::UI {

std::vector<RoadmapLeagueItem*> RoadmapLeagueList::Items() const {
    std::vector<RoadmapLeagueItem*> items;
    items.reserve(itemHolders.size());
    // A missing item is kept as null so that positions still match league indices; callers must
    // check each entry.
    for (const auto& holder : itemHolders) items.push_back(holder ? holder->Item() : nullptr);
    return items;
}

void RoadmapLeagueList::SetLeagueDatas(const std::vector<LeagueSettings>& leagues) {
    // A second call replaces the row instead of adding to it.
    DeleteAll();
    const bool showXp = LeaguesHelper::MetaMode() == MetaMode::Experience;
    const int count = static_cast<int>(leagues.size());
    for (int i = 0; i < count; ++i) {
        // Setups are matched by league, not by position, so their order in leagueSetups does not
        // matter.
        const auto setup = std::find_if(leagueSetups.begin(), leagueSetups.end(),
                                        [&](const LeagueSetup& s) { return s.League == leagues[i].League; });
        RoadmapLeagueItem* item = SpawnLeagueItem(i % 2 == 1);
        if (!item) continue;
        // League 0 has nothing before it and gets no segment; league 1 gets Up, league 2 Down,
        // league 3 Up again.
        item->SetLineMode(i == 0 ? RoadmapLeagueItem::LineMode::None
                                 : (i % 2 == 1 ? RoadmapLeagueItem::LineMode::Up : RoadmapLeagueItem::LineMode::Down));
        item->SetCost(leagues[i].Cost);
        if (setup != leagueSetups.end()) {
            // The loaded sprite is stored in the setup itself, so the next rebuild of the row does
            // not load it again.
            if (!setup->Sprite && !setup->IconPath.empty()) setup->Sprite = LeagueIconSprite::Load(setup->IconPath);
            item->SetIcon(setup->Sprite);
        }
        else
            Engine::Debug::LogError("RoadmapLeagueList: no setup for league " + ToString(leagues[i].League) +
                                    "; it keeps the template's icon");
        item->ShowXp(showXp);
    }
    // The closing entry takes the next place in the alternation: after 5 leagues it has index 5,
    // which is odd and gets Up.
    if (RoadmapLeagueItem* dev = SpawnLeagueItem(count % 2 == 1)) {
        dev->SetLineMode(count % 2 == 1 ? RoadmapLeagueItem::LineMode::Up : RoadmapLeagueItem::LineMode::Down);
        dev->SetIcon(devLeagueIcon);
        dev->SetAsDev();
    }
}

void RoadmapLeagueList::DeleteAll() {
    for (const auto& holder : itemHolders) {
        if (!holder) continue;
        // Out of the layout now; the object itself goes at the end of the frame.
        holder->gameObject()->SetActive(false);
        Engine::Destroy(holder->gameObject());
    }
    // Emptied at once, so new holders count from index 0 while the old objects still wait to be
    // destroyed.
    itemHolders.clear();
}

RoadmapLeagueItem* RoadmapLeagueList::SpawnLeagueItem(bool odd) {
    if (!itemHolderTemplate || !content) {
        Engine::Debug::LogError("RoadmapLeagueList '" + gameObject()->name() + "' has no holder template or content");
        return nullptr;
    }
    Engine::GameObject* made = Engine::Instantiate(itemHolderTemplate->gameObject(), content.Get());
    if (!made) return nullptr;
    auto* holder = made->GetComponent<RoadMapLeagueItemHolder>();
    // The copy points at the same item template as the original, which sits outside it.
    holder->itemTemplate = itemHolderTemplate->itemTemplate;
    made->SetActive(true);
    // Added before its item is made: if that fails the holder still keeps its index, and Items()
    // gives null there.
    itemHolders.emplace_back(holder);
    return holder->SpawnItem(odd);
}

void RoadmapLeagueList::SetSelectedLeague(int index) {
    currentSelectedIndex = index;
    const auto items = Items();
    // An index outside the row, such as -1, clears the selection from every item.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]) items[i]->SetSelected(static_cast<int>(i) == index);
}

void RoadmapLeagueList::SetMaxUnlockedLeague(int index) {
    maxUnlockedIndex = index;
    const auto items = Items();
    // With 5 leagues and index 2, items 0 to 2 open and 3 to 5 lock, the last being the closing
    // entry. An index of -1 locks them all.
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]) items[i]->SetLocked(static_cast<int>(i) > index);
}

void RoadmapLeagueList::PlayUnlock(int index) {
    const auto items = Items();
    // The index is checked before it is cast to size_t, where a negative one would turn into a
    // huge position.
    if (index < 0 || index >= static_cast<int>(items.size()) || !items[static_cast<size_t>(index)]) {
        Engine::Debug::LogError("RoadmapLeagueList: no league " + std::to_string(index) + " to unlock");
        return;
    }
    items[static_cast<size_t>(index)]->PlayUnlocked();
}

float RoadmapLeagueList::ScrollTarget(int index) const {
    if (!scroll || !content || index < 0 || index >= static_cast<int>(itemHolders.size()) || !itemHolders[static_cast<size_t>(index)])
        return 0.0f;
    // Holders placed this frame have no position until the layout has run.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content.Get());
    const float viewportWidth = scroll->viewport()->rect().width;
    const float range = content->rect().width - viewportWidth;
    // Everything in view already (one league, say): there is nowhere to scroll.
    if (range <= 0.0f) return 0.0f;
    auto* holder = static_cast<Engine::RectTransform*>(itemHolders[static_cast<size_t>(index)]->transform());
    // Puts the holder's x at the middle of the viewport, as a share of the scroll range. With a
    // viewport of 1000 and content of 3000 the range is 2000: x = 1500 gives (1500 - 500) / 2000 =
    // 0.5, while x = 200 gives -0.15 and is held at 0.
    return std::clamp((holder->anchoredPosition().x - 0.5f * viewportWidth) / range, 0.0f, 1.0f);
}

void RoadmapLeagueList::ScrollToLeague(int index, float duration, Action<> onFinish) {
    // Two tweens would fight over the same scroll position, so the running one goes first, and its
    // onFinish is dropped with it.
    StopScroll();
    // Without a scroll view onFinish is not called either, so nothing may depend on it alone.
    if (!scroll) return;
    Engine::ScrollRect* view = scroll.Get();
    // The target is worked out once, here; a row rebuilt during the scroll does not change where
    // it ends.
    scrollTween = Engine::Tweens::To([view] { return view->horizontalNormalizedPosition(); },
                                     [view](float value) { view->SetHorizontalNormalizedPosition(value); },
                                     ScrollTarget(index), duration)
                      .SetEase(Engine::Ease::OutCubic)
                      .SetTarget(view)
                      .SetUpdate(true)
                      .OnComplete([onFinish] {
                          // Callers may pass an empty action when nothing follows the scroll.
                          if (onFinish) onFinish();
                      });
}

void RoadmapLeagueList::StopScroll() { scrollTween.Kill(); }

void RoadmapLeagueList::OnLeagueClicked(int index) {
    if (itemClickCallback) itemClickCallback(index);
}

// The tween's functions hold a raw pointer to the scroll view and the caller's callback, so it
// must not run on after the list.
void RoadmapLeagueList::OnDestroy() { StopScroll(); }

} // namespace Tarvo::Velorun::UI
