/*
 * Switches the parts of one road-map league to match the state its owner sets, and passes button
 * clicks on to a single callback. The setters are independent of each other and skip parts that
 * are absent. An unlock runs in two stages: the pop and the event at once, then the change from
 * the locked to the unlocked look after a delay.
 */
#include "src/screens/RoadmapLeagueItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Tarvo::Velorun::UI {
namespace {

template <class T>
void SetVisible(const Engine::Ref<T>& part, bool visible) {
    // Parts are optional, so an empty reference is skipped.
    if (part) part->gameObject()->SetActive(visible);
}

void SetAllVisible(const std::vector<Engine::Ref<Engine::RectTransform>>& parts, bool visible) {
    for (const auto& part : parts) SetVisible(part, visible);
}

} // namespace

void RoadmapLeagueItem::OnEnable() {
    if (selectBtn) selectBtn->Clicked.Subscribe(Action<>(this, &RoadmapLeagueItem::OnClick));
}

void RoadmapLeagueItem::OnDisable() {
    // Pairs with OnEnable, so that switching the item off and on does not leave two subscriptions
    // and call the callback twice per click.
    if (selectBtn) selectBtn->Clicked.Unsubscribe(Action<>(this, &RoadmapLeagueItem::OnClick));
}

void RoadmapLeagueItem::OnClick() {
    if (clickCallback) clickCallback();
}

void RoadmapLeagueItem::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
    for (const auto& image : iconImgs)
        if (image) image->SetSprite(sprite);
}

void RoadmapLeagueItem::SetLineMode(LineMode mode) {
    // At most one segment shows; None matches neither test and hides both.
    SetVisible(lineUp, mode == LineMode::Up);
    SetVisible(lineDown, mode == LineMode::Down);
}

void RoadmapLeagueItem::SetCost(int cost) {
    if (costTxt) costTxt->SetText(std::to_string(cost));
}

void RoadmapLeagueItem::ShowXp(bool visible) { SetVisible(popupHolder, visible); }

void RoadmapLeagueItem::SetAsDev() {
    // The closing entry has no cost to show, so its bubble goes.
    ShowXp(false);
    SetVisible(devHolder, true);
}

void RoadmapLeagueItem::SetSelected(bool selected) { SetAllVisible(selectedState, selected); }

void RoadmapLeagueItem::SetLocked(bool isOn) {
    // The two groups are switched in opposite directions, so a part listed in both would end up
    // following the unlocked state.
    SetAllVisible(lockedState, isOn);
    SetAllVisible(unlockedState, !isOn);
}

void RoadmapLeagueItem::PlayUnlocked() {
    // From its start: a pop still running from an earlier unlock ends where it stands.
    Engine::Tweens::Kill(gameObject());
    Engine::Transform* pop = transform();
    // A killed pop may have left the scale at, say, 1.1, and the new one has to grow from 1.
    pop->SetLocalScale({1.0f, 1.0f, 1.0f});
    const float half = UnlockPopDuration * 0.5f;
    Engine::Tweens::Sequence()
        .Append(Engine::Tweens::Scale(pop, {UnlockPopScale, UnlockPopScale, 1.0f}, half).SetEase(Engine::Ease::OutQuad))
        .Append(Engine::Tweens::Scale(pop, {1.0f, 1.0f, 1.0f}, half).SetEase(Engine::Ease::OutBack))
        .SetTarget(gameObject())
        .SetUpdate(true);
    unlocked.Invoke();
    // The locked look stays on through the pop: with the default values the pop takes 0.2 s each
    // way and the look changes after 1 s.
    StartCoroutine(UnlockLater());
}

Engine::Routine RoadmapLeagueItem::UnlockLater() {
    co_await Engine::SecondsRealtime(unlockDuration);
    Unlock();
}

} // namespace Tarvo::Velorun::UI
