/*
 * Builds the location transition window from the same cover as the level transition.
 */
#include "content/ui/LocationTransitionScreenUILayout.h"

#include "content/ui/TransitionCoverLayout.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/screens/LocationTransitionScreenUI.h"

namespace Tarvo::Velorun::Content {

void BuildLocationTransitionScreenUI(Engine::RectTransform* windowsLayer) {
    Engine::RectTransform* root = UIKit::AddWindowRoot("LocationTransitionScreenUI", windowsLayer);
    BuildTransitionCover(root);
    // Added after the cover, so the cover's objects already exist when the component wakes.
    root->gameObject()->AddComponent<UI::LocationTransitionScreenUI>();
}

} // namespace Tarvo::Velorun::Content
