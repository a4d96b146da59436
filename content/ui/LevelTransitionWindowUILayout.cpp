/*
 * Builds the level transition window from the shared transition cover.
 */
#include "content/ui/LevelTransitionWindowUILayout.h"

#include "content/ui/TransitionCoverLayout.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/screens/LevelTransitionWindowUI.h"

namespace Tarvo::Velorun::Content {

void BuildLevelTransitionWindowUI(Engine::RectTransform* windowsLayer) {
    Engine::RectTransform* root = UIKit::AddWindowRoot("LevelTransitionWindowUI", windowsLayer);
    BuildTransitionCover(root);
    // Added after the cover, so the cover's objects already exist when the component wakes.
    root->gameObject()->AddComponent<UI::LevelTransitionWindowUI>();
}

} // namespace Tarvo::Velorun::Content
