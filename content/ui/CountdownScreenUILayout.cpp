/*
 * Builds the countdown window: a stack of big numbers, all in one place, driven by an Animator on
 * the window's root. The object names and the controller both come from CountdownScreenAnimation,
 * so the hierarchy built here has to keep the shape and names that class describes.
 */
#include "content/ui/CountdownScreenUILayout.h"

#include "content/ui/UIKit.h"
#include "engine/animator/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "src/screens/CountdownScreenAnimation.h"
#include "src/screens/CountdownScreenUI.h"
#include "src/ui/SafeAreaFitter.h"

namespace Tarvo::Velorun::Content {

using UI::CountdownScreenAnimation;

void BuildCountdownScreenUI(Engine::RectTransform* windowsLayer) {
    Engine::RectTransform* root = UIKit::AddWindowRoot("CountdownScreenUI", windowsLayer);
    root->gameObject()->AddComponent<Engine::CanvasGroup>();
    auto* animator = root->gameObject()->AddComponent<Engine::Animator>();
    // In step with the boss scene's countdown, which runs on game time.
    animator->SetUpdateMode(Engine::AnimatorUpdateMode::Normal);
    animator->SetRuntimeAnimatorController(CountdownScreenAnimation::Controller());

    // The numbers stand over the 3D scene, a little above the middle where the two cars face the figure.
    Engine::RectTransform* safeArea = UIKit::AddStretched(CountdownScreenAnimation::SafeAreaName, root);
    safeArea->gameObject()->AddComponent<UI::SafeAreaFitter>();
    Engine::RectTransform* numbers =
        UIKit::AddAnchored(CountdownScreenAnimation::NumbersName, safeArea, {0.5f, 0.6f}, {480.0f, 480.0f}, {0.0f, 0.0f});
    UIKit::LabelStyle style;
    style.size = 360.0f;
    style.color = UIKit::Palette::Primary;
    style.outline = 6.0f;
    // Each entry serves as both the object's name and the text shown. The numbers share one 480 by
    // 480 box and start at alpha 0, so none is visible until the animation raises its CanvasGroup.
    for (const char* number : CountdownScreenAnimation::Numbers) {
        Engine::RectTransform* rect = UIKit::AddStretched(number, numbers);
        rect->gameObject()->AddComponent<Engine::CanvasGroup>()->SetAlpha(0.0f);
        UIKit::AddLabel(rect, number, style);
    }
    // Added last, when the animator and the numbers are already in place.
    root->gameObject()->AddComponent<UI::CountdownScreenUI>();
}

} // namespace Tarvo::Velorun::Content
