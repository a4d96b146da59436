/*
 * Builds a boss progress bar inside a rect the caller has already sized: portrait at the left, car
 * at the right and a centred row for the cups between them. Cup cells come from one of two
 * prefabs, chosen by background, that differ only in the tints of the empty and locked pictures.
 * One cell is instantiated into the row, switched off and given to the ProgressStickBar as its
 * template, and the finished bar component is returned with its references set.
 */
#include "content/ui/BossUnlockProgressBarLayout.h"

#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/widgets/BossUnlockProgressBar.h"
#include "src/widgets/ProgressStickBar.h"
#include "src/widgets/ProgressStickItem.h"

#include <optional>

namespace Tarvo::Velorun::Content {
namespace {

constexpr float CellSize = 72.0f;

// One cup cell: an empty socket, a cup won, the cup just won, or locked.
template <BossBarBackground Background>
Engine::GameObject* BuildCupCell(const Engine::Prefab&) {
    // The builder is passed nothing but the prefab, so the background arrives as a template
    // argument and each value gets its own function.
    constexpr bool onPanel = Background == BossBarBackground::LightPanel;
    constexpr Engine::Color emptyTint = onPanel ? UIKit::Palette::PanelLip : Engine::Color{1.0f, 1.0f, 1.0f, 0.25f};
    constexpr Engine::Color lockTint = onPanel ? UIKit::Palette::Navy : Engine::Color{1.0f, 1.0f, 1.0f, 0.6f};
    // Made without a parent, as a prefab's root; Instantiate is told the row later.
    Engine::RectTransform* cell = UIKit::AddAnchored("CupCell", nullptr, {0.5f, 0.5f}, {CellSize, CellSize}, {});
    auto* item = cell->gameObject()->AddComponent<UI::ProgressStickItem>();
    auto state = [&](const char* name, const char* sprite, Engine::Color tint) {
        Engine::RectTransform* rect = UIKit::AddStretched(name, cell);
        UIKit::AddImage(rect, sprite, tint);
        return Engine::Ref<Engine::RectTransform>(rect);
    };
    // Each state holds a list of rects, here with one picture apiece.
    item->emptyState = {state("Empty", "RoundedRect", emptyTint)};
    item->fillState = {state("Fill", "IconCup", UIKit::Palette::Violet)};
    item->highlightState = {state("Highlight", "IconCup", UIKit::Palette::Gold)};
    item->lockState = {state("Lock", "IconLock", lockTint)};
    // The four pictures lie on top of each other in the same cell, so a state is picked before the
    // cell is handed out.
    item->SetState(UI::ProgressStickItem::State::Empty);
    return cell->gameObject();
}

} // namespace

UI::BossUnlockProgressBar* AddBossUnlockProgressBar(Engine::RectTransform* rect, BossBarBackground background) {
    const bool onPanel = background == BossBarBackground::LightPanel;
    if (!onPanel) UIKit::AddImage(rect, "Pill", UIKit::Palette::Shade);
    auto* bar = rect->gameObject()->AddComponent<UI::BossUnlockProgressBar>();
    constexpr float Inset = 16.0f;
    // Reads the height from sizeDelta, which equals it only when the rect's top and bottom anchors
    // coincide, so the caller must size the rect first. A height of 120 gives a side of 88; a
    // height of 32 or less leaves nothing for the pictures.
    const float side = rect->sizeDelta().y - 2.0f * Inset;
    Engine::RectTransform* avatar = UIKit::AddAnchored("BossAvatar", rect, {0.0f, 0.5f}, {side, side}, {Inset, 0.0f});
    bar->avatarStandInTint = onPanel ? UIKit::Palette::Violet : UIKit::Palette::White;
    bar->carStandInTint = onPanel ? UIKit::Palette::Navy : UIKit::Palette::White;
    bar->bossAvatarImg = UIKit::AddImage(avatar, "IconCrown", bar->avatarStandInTint);
    Engine::RectTransform* car = UIKit::AddAnchored("BossCar", rect, {1.0f, 0.5f}, {side * 1.4f, side}, {-Inset, 0.0f});
    bar->bossCarImg = UIKit::AddImage(car, "IconCar", bar->carStandInTint);
    bar->bossCarImg->SetPreserveAspect(true);

    Engine::RectTransform* row = UIKit::AddStretched("Cups", rect);
    // For a height of 120 the portrait covers 16 to 104 and the row starts at 120. On the right
    // the car is 123.2 wide and the row ends 155.2 before the edge, again 16 clear of it.
    row->SetOffsetMin({side + 2.0f * Inset, 0.0f});
    row->SetOffsetMax({-(side * 1.4f + 2.0f * Inset), 0.0f});
    auto* layout = row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(12.0f);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    // With control and expansion off, the cells keep their own 72 size and are only positioned.
    // Three cups take 3 * 72 + 2 * 12 = 240.
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    auto* stickBar = row->gameObject()->AddComponent<UI::ProgressStickBar>();
    // Both prefabs are made on the first call, whichever background it asks for, and reused by
    // later bars.
    static const auto sceneCell = std::make_shared<Engine::Prefab>(&BuildCupCell<BossBarBackground::Scene>, std::nullopt);
    static const auto panelCell = std::make_shared<Engine::Prefab>(&BuildCupCell<BossBarBackground::LightPanel>, std::nullopt);
    const auto& cellPrefab = onPanel ? panelCell : sceneCell;
    Engine::GameObject* hidden = Engine::Instantiate(cellPrefab, row);
    // The template sits in the row itself, so it is switched off to keep it from showing as an
    // extra cup.
    hidden->SetActive(false);
    stickBar->itemTemplate = hidden->GetComponent<UI::ProgressStickItem>();
    stickBar->itemParent = row;
    bar->stickBar = stickBar;
    return bar;
}

} // namespace Tarvo::Velorun::Content
