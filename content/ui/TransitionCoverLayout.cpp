/*
 * Fills a transition window's root with a cover that starts invisible and is driven by an
 * animator. The panel, safe area and dots take their names, and the dots also their count and
 * resting scale, from TransitionCoverAnimation, so the layout and the animation share one set of
 * values. Keep both in step when changing the nesting of panel, safe area and dots.
 */
#include "content/ui/TransitionCoverLayout.h"

#include "content/ui/LocalizedLabel.h"
#include "content/ui/UIKit.h"
#include "engine/animator/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "src/screens/TransitionCoverAnimation.h"
#include "src/ui/SafeAreaFitter.h"

namespace Tarvo::Velorun::Content {

using UI::TransitionCoverAnimation;

void BuildTransitionCover(Engine::RectTransform* root) {
    Engine::GameObject* object = root->gameObject();
    // Starts fully transparent, so the cover does not flash up before the fade begins.
    object->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.0f);
    auto* animator = object->AddComponent<Engine::Animator>();
    // Loading may pause the game; the cover keeps moving.
    animator->SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);
    animator->SetRuntimeAnimatorController(TransitionCoverAnimation::Controller());

    Engine::RectTransform* panel = UIKit::AddStretched(TransitionCoverAnimation::PanelName, root);
    // A raycast target, so nothing underneath is touched while the game loads.
    UIKit::AddImage(panel, "", UIKit::Palette::Navy, true);
    // A child of the panel, so the navy still reaches the screen's edges while the title and dots
    // keep inside the safe area.
    Engine::RectTransform* safeArea = UIKit::AddStretched(TransitionCoverAnimation::SafeAreaName, panel);
    safeArea->gameObject()->AddComponent<UI::SafeAreaFitter>();

    UIKit::LabelStyle title;
    title.size = 96.0f;
    UIKit::AddLocalizedLabel(UIKit::AddAnchored("Title", safeArea, {0.5f, 0.5f}, {900.0f, 140.0f}, {0.0f, 60.0f}),
                             "game_title", "VELORUN", title);

    constexpr float DotSize = 32.0f;
    constexpr float DotSpacing = 64.0f;
    Engine::RectTransform* dots = UIKit::AddAnchored(TransitionCoverAnimation::DotsName, safeArea, {0.5f, 0.5f},
                                                     {DotSpacing * TransitionCoverAnimation::DotCount, DotSize},
                                                     {0.0f, -80.0f});
    for (int i = 0; i < TransitionCoverAnimation::DotCount; ++i) {
        // Centres the dots on their holder: with a count of 3, say, i = 0, 1, 2 gives x = -64, 0,
        // 64.
        const float x = DotSpacing * (static_cast<float>(i) - 0.5f * (TransitionCoverAnimation::DotCount - 1));
        Engine::RectTransform* dot =
            UIKit::AddAnchored(TransitionCoverAnimation::DotName(i), dots, {0.5f, 0.5f}, {DotSize, DotSize}, {x, 0.0f});
        dot->SetLocalScale({TransitionCoverAnimation::DotRestScale, TransitionCoverAnimation::DotRestScale, 1.0f});
        UIKit::AddImage(dot, "RadialDisc", UIKit::Palette::Primary);
    }
}

} // namespace Tarvo::Velorun::Content
