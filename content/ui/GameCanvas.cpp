#include "content/ui/GameCanvas.h"

#include "content/ui/GameWindows.h"
#include "content/ui/UIKit.h"
#include "src/level/Constants.h"
#include "src/ui/AdaptiveCanvasScaler.h"
#include "src/ui/UIController.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Tarvo::Velorun::Content {
namespace {

Engine::GameObject* BuildCanvas(const Engine::Prefab&) {
    Engine::RectTransform* root = UIKit::AddRect("GameCanvas", nullptr, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f});
    // The controller finds its layers when it wakes, so the root wakes only once they are in place.
    root->gameObject()->SetActive(false);
    root->gameObject()->AddComponent<Engine::Canvas>();
    auto* scaler = root->gameObject()->AddComponent<UI::AdaptiveCanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({static_cast<float>(Constants::ReferenceScreenWidth),
                                    static_cast<float>(Constants::ReferenceScreenHeight)});
    // Width decides on phones of the reference shape and taller; height on squat tablets, so a 3:4 screen
    // keeps the whole layout in view.
    scaler->a_WidthHeightMatchValueByAspectData = {4.0f / 3.0f, 1.0f};
    scaler->b_WidthHeightMatchValueByAspectData = {16.0f / 9.0f, 0.0f};

    Engine::RectTransform* windows = UIKit::AddStretched(GameCanvas::WindowsLayerName, root);
    Engine::RectTransform* tutorials = UIKit::AddStretched(GameCanvas::TutorialsLayerName, root);
    for (WindowBuilder build : GameWindows()) build(windows);

    auto* controller = root->gameObject()->AddComponent<UI::UIController>();
    controller->SetWindowsLayer(windows);
    controller->SetTutorialsLayer(tutorials);
    root->gameObject()->SetActive(true);
    return root->gameObject();
}

} // namespace

void GameCanvas::RegisterAll() { Engine::Resources::RegisterPrefab(Path, &BuildCanvas); }

} // namespace Tarvo::Velorun::Content
