/*
 * Supplies the builders for the billboards that float over cars and for the canvas that carries
 * them. RegisterAll ties each builder to a resource path, and a builder creates a parentless root
 * with its component and returns it. In both billboards the visible parts hang from a child called
 * View, which the component knows as its ViewHolder.
 */
#include "content/ui/CarHUDLayouts.h"

#include "content/ui/UIKit.h"
#include "src/screens/CarBossHUD.h"
#include "src/screens/CarHUDCanvas.h"
#include "src/screens/CarPlaceHUD.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Tarvo::Velorun::Content {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using namespace UIKit;

// Anchored to all four corners, so the root spans the whole of its parent.
GameObject* BuildCanvas(const Engine::Prefab&) {
    RectTransform* root = AddRect("CarHUDCanvas", nullptr, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f});
    AddScreenCanvas(root, UI::CarHUDCanvas::SortingOrder);
    root->gameObject()->AddComponent<UI::CarHUDCanvas>();
    return root->gameObject();
}

// A billboard's root sits on its car's point by its bottom middle, so it floats just above it.
RectTransform* AddBillboardRoot(const char* name, Engine::Vector2 size) {
    RectTransform* root = AddRect(name, nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.0f});
    root->SetSizeDelta(size);
    return root;
}

// The label is left empty and handed to the component for the place to be written in.
GameObject* BuildPlaceHUD(const Engine::Prefab&) {
    RectTransform* root = AddBillboardRoot("CarPlaceHUD", {150.0f, 84.0f});
    auto* hud = root->gameObject()->AddComponent<UI::CarPlaceHUD>();
    // Over the roof of the tallest car.
    hud->Offset = {0.0f, 1.6f, 0.0f};
    RectTransform* view = AddStretched("View", root);
    AddImage(view, "Pill", Palette::Shade);
    hud->placeLabel = AddLabel(AddStretched("PlaceLabel", view), "", {.size = 48.0f, .outline = 4.0f});
    // A child is used instead of the root so that the visuals can be switched off while the root
    // and its component stay active.
    hud->ViewHolder = view->gameObject();
    return root->gameObject();
}

GameObject* BuildBossHUD(const Engine::Prefab&) {
    RectTransform* root = AddBillboardRoot("CarBossHUD", {150.0f, 150.0f});
    auto* hud = root->gameObject()->AddComponent<UI::CarBossHUD>();
    // Sits 0.3 higher than the place billboard.
    hud->Offset = {0.0f, 1.9f, 0.0f};
    RectTransform* view = AddStretched("View", root);
    AddImage(view, "RadialDisc", Palette::Navy);
    RectTransform* avatarRect = AddStretched("BossAvatar", view);
    // An inset of 18 on each side leaves the portrait 114 of the disc's 150, with a navy rim
    // around it.
    avatarRect->SetOffsetMin({18.0f, 18.0f});
    avatarRect->SetOffsetMax({-18.0f, -18.0f});
    hud->bossImg = AddImage(avatarRect, "");
    hud->bossImg->SetPreserveAspect(true);
    hud->ViewHolder = view->gameObject();
    return root->gameObject();
}

} // namespace

// Has to run before any of these three paths is loaded. The builders are passed as functions, not
// called here.
void CarHUDLayouts::RegisterAll() {
    Engine::Resources::RegisterPrefab(UI::CarHUDCanvas::PrefabPath, &BuildCanvas);
    Engine::Resources::RegisterPrefab(CarPlaceHUDPath, &BuildPlaceHUD);
    Engine::Resources::RegisterPrefab(CarBossHUDPath, &BuildBossHUD);
}

} // namespace Tarvo::Velorun::Content
