/*
 * Refresh rebuilds the whole bar from the profile and league data: on enable, on an experience
 * change while subscribed, and after a fill that went past the next cost. In that last case the
 * bar first runs full on the old span, then restarts on the new one if the league index has moved.
 * fillTween holds the current fill, so a new refresh or disabling can stop it.
 */
#include "src/widgets/LeagueUnlockProgressBar.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/EventManager.h"
#include "src/core/StringFormat.h"
#include "src/core/The.h"
#include "src/progression/LeaguesHelper.h"
#include "src/progression/PlayerProfile.h"
#include "src/widgets/LeagueIconSprite.h"

#include <algorithm>

namespace Tarvo::Velorun::UI {
namespace {

void SetIcon(Engine::Image* image, League league) {
    if (image) image->SetSprite(LeagueIconSprite::Load(LeaguesHelper::GetIconSmall(league)));
}

// Where xp stands between the two costs, 0..1. Two leagues may cost the same: then the bar is full once
// the cost is reached and empty before.
float FillBetween(int from, int to, int xp) {
    if (to <= from) return xp >= to ? 1.0f : 0.0f;
    // Costs 100 and 300 with 150 experience give 50 / 200 = 0.25; the clamp holds experience past
    // the next cost at 1.
    return std::clamp(static_cast<float>(xp - from) / static_cast<float>(to - from), 0.0f, 1.0f);
}

} // namespace

void LeagueUnlockProgressBar::OnEnable() {
    The::EventManager().PlayerExperienceAmountChanged.Subscribe(Action<int>(this, &LeagueUnlockProgressBar::OnExpChanged));
    Refresh();
}

void LeagueUnlockProgressBar::OnDisable() {
    // The fill's completion callback holds a bare `this`, so it must not outlast the enabled bar.
    fillTween.Kill();
    // The manager may already be gone, and then there is nothing to unsubscribe from.
    if (EventManager::IsInstanceExists())
        The::EventManager().PlayerExperienceAmountChanged.Unsubscribe(
            Action<int>(this, &LeagueUnlockProgressBar::OnExpChanged));
}

void LeagueUnlockProgressBar::OnExpChanged(int /*experience*/) { Refresh(); }

void LeagueUnlockProgressBar::Refresh() {
    const PlayerProfile* profile = The::PlayerProfile();
    // The last league has index count - 1; from there on there is no next cost to read.
    if (!profile || LeaguesHelper::MetaMode() != MetaMode::Experience ||
        LeaguesHelper::MaxUnlockedLeagueIndex() >= LeaguesHelper::LeaguesCount() - 1) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);

    const int unlocked = LeaguesHelper::MaxUnlockedLeagueIndex();
    const int from = LeaguesHelper::GetUnlockCost(unlocked);
    const int to = LeaguesHelper::GetUnlockCost(unlocked + 1);
    const int xp = profile->ExperienceAmount();
    SetIcon(currentMaxLeagueImg.Get(), LeaguesHelper::GetLeague(unlocked));
    SetIcon(nextLeagueImg.Get(), LeaguesHelper::GetLeague(unlocked + 1));
    if (xpTxt) xpTxt->SetText(FormatIndexed(xpTextFormat, {std::to_string(xp), std::to_string(to)}));

    fillTween.Kill();
    if (!progressFillImg) return;
    // Exactly on the current league's cost the fill is emptied at once, with no slide back from
    // the old span.
    if (xp == from) {
        progressFillImg->SetFillAmount(0.0f);
        return;
    }
    Engine::Image* fill = progressFillImg.Get();
    auto tween = Engine::Tweens::To([fill] { return fill->fillAmount(); }, [fill](float value) { fill->SetFillAmount(value); },
                                    FillBetween(from, to, xp), fillDuration)
                     .SetTarget(fill)
                     .SetUpdate(true);
    // The index is captured now so that OnFilledPastNext can tell whether a league unlocked while
    // the fill ran.
    if (xp >= to) tween.OnComplete([this, unlocked] { OnFilledPastNext(unlocked); });
    fillTween = tween;
}

void LeagueUnlockProgressBar::OnFilledPastNext(int unlockedIndex) {
    // Experience past a cost does not always unlock (one league per gain): refreshing on the same index
    // would only fill to the same end again, for ever.
    if (LeaguesHelper::MaxUnlockedLeagueIndex() != unlockedIndex) Refresh();
}

} // namespace Tarvo::Velorun::UI
