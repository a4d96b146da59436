/*
 * Registers the main interface as a prefab whose builder makes the canvas, its two layers and the
 * controller over them. RegisterAll has to run before anything loads GameCanvas::Path.
 */
#include "content/ui/GameCanvas.h"

#include "content/ui/GameWindows.h"
#include "content/ui/UIKit.h"
#include "src/ui/UIController.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"

namespace Tarvo::Velorun::Content {
namespace {

Engine::GameObject* BuildCanvas(const Engine::Prefab&) {
    Engine::RectTransform* root = UIKit::AddRect("GameCanvas", nullptr, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f});
    // The controller finds its layers when it wakes, so the root wakes only once they are in place.
    root->gameObject()->SetActive(false);
    UIKit::AddScreenCanvas(root, 0);

    Engine::RectTransform* windows = UIKit::AddStretched(GameCanvas::WindowsLayerName, root);
    Engine::RectTransform* tutorials = UIKit::AddStretched(GameCanvas::TutorialsLayerName, root);
    // The order of GameWindows becomes the order of siblings, and so the drawing order. The
    // tutorials layer, a later sibling of this one, stays above them all.
    for (WindowBuilder build : GameWindows()) build(windows);

    auto* controller = root->gameObject()->AddComponent<UI::UIController>();
    // Both layers are handed over before the root is switched on below.
    controller->SetWindowsLayer(windows);
    controller->SetTutorialsLayer(tutorials);
    root->gameObject()->SetActive(true);
    return root->gameObject();
}

} // namespace

void GameCanvas::RegisterAll() { Engine::Resources::RegisterPrefab(Path, &BuildCanvas); }

} // namespace Tarvo::Velorun::Content
