/*
 * Builds the garage: a fixed top block with the car preview, name, tier, stat bars and tabs, and
 * below it four scrolling pages of items. The pages are created first and the opaque blocks after
 * them, because sibling order is what hides items scrolled out of the grid. One RenderSceneLoader
 * serves both GarageCarPreview, which also holds the car's labels and lock mark, and the image
 * that shows the stage. GarageScreenUI receives the preview, the pages, the stat panel, the tab
 * group and the back button.
 */
#include "content/ui/GarageScreenUILayout.h"

#include "content/ui/ButtonLayouts.h"
#include "content/ui/LocalizedLabel.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "src/render_scenes/GarageCarPreview.h"
#include "src/render_scenes/RenderSceneLoader.h"
#include "src/render_scenes/UIRenderSceneImage.h"
#include "src/screens/CarGaragePage.h"
#include "src/screens/GarageGridList.h"
#include "src/screens/GarageItem.h"
#include "src/screens/GarageScreenUI.h"
#include "src/screens/NeonGaragePage.h"
#include "src/screens/SkinGaragePage.h"
#include "src/screens/TireGaragePage.h"
#include "src/ui/SafeAreaFitter.h"
#include "src/widgets/AnimatedButton.h"
#include "src/widgets/CarSpecValuePanel.h"
#include "src/widgets/RectProgressBar.h"
#include "src/widgets/SelectableButton.h"
#include "src/widgets/SwitchButtonsGroup.h"

#include <array>
#include <memory>
#include <optional>

namespace Tarvo::Velorun::Content {
namespace {

// Used for the grid area's sides and bottom, the height of the bottom strip and the back button's
// offset. The strip fills the gap under the grid only because both use this value.
constexpr float Margin = 48.0f;
// The top block: preview, labels, stat bars and tabs, over an opaque backing the grid scrolls under.
constexpr float PreviewSize = 720.0f;
// Each part starts where the one above ends, so a change here moves everything below it: labels at
// 40 + 720 = 760, stats at 856, tabs at 856 + 216 + 24 = 1096, and the block ends at 1096 + 112 +
// 24 = 1232, where the grid begins.
constexpr float PreviewTop = 40.0f;
constexpr float LabelsTop = PreviewTop + PreviewSize;
constexpr float LabelsHeight = 96.0f;
constexpr float SpecRowHeight = 72.0f;
constexpr float SpecTop = LabelsTop + LabelsHeight;
constexpr float TabsTop = SpecTop + 3.0f * SpecRowHeight + 24.0f;
constexpr Engine::Vector2 TabSize{228.0f, 112.0f};
constexpr float TopBlockHeight = TabsTop + TabSize.y + 24.0f;
// Three columns take 3 * 280 + 2 * 24 = 888; the grid area has to be at least that wide, or the
// outer cells stick out.
constexpr float CellSize = 280.0f;
constexpr float CellSpacing = 24.0f;
constexpr int Columns = 3;
constexpr float SpecBarWidth = 460.0f;

// Makes a strip as wide as its parent, with top measured downwards from the parent's upper edge.
// The anchors span the full width, so a width delta of 0 means the parent's own width, and the
// pivot on the upper edge lets height grow downwards only.
Engine::RectTransform* AddTopStrip(const std::string& name, Engine::RectTransform* parent, float top, float height) {
    Engine::RectTransform* rect = UIKit::AddRect(name, parent, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f});
    rect->SetAnchoredPosition({0.0f, -top});
    rect->SetSizeDelta({0.0f, height});
    return rect;
}

// One item of a grid: a light tile (a yellow one while selected) with the icon and the marks, all hidden
// but the tile until the page marks it.
Engine::GameObject* BuildGarageItem(const Engine::Prefab&) {
    Engine::RectTransform* rect = UIKit::AddRect("GarageItem", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({CellSize, CellSize});
    // Invisible, but it takes the touches for the whole cell, whichever tile is showing.
    UIKit::AddImage(rect, "", {1.0f, 1.0f, 1.0f, 0.0f}, true);
    Engine::RectTransform* unselected = UIKit::AddStretched("Unselected", rect);
    UIKit::AddImage(unselected, "RoundedRect", UIKit::Palette::PanelLight);
    Engine::RectTransform* selected = UIKit::AddStretched("Selected", rect);
    UIKit::AddImage(selected, "RoundedRect", UIKit::Palette::Primary);
    // The cell starts unselected; the two tiles fill the same rect, and GarageItem holds both.
    selected->gameObject()->SetActive(false);

    auto* item = rect->gameObject()->AddComponent<UI::GarageItem>();
    item->unselectedObj = unselected;
    item->selectedObj = selected;
    // Icons come in many sizes; the cell decides.
    item->nativeSizeIcon = false;
    item->iconImg = UIKit::AddImage(UIKit::AddAnchored("Icon", rect, {0.5f, 0.5f}, {200.0f, 200.0f}, {0.0f, 0.0f}), "");
    item->iconImg->SetPreserveAspect(true);

    // Makes a hidden mark in a corner of the cell. The marks come after the icon, so they are
    // drawn over it, and each has a corner of its own, so a cell can show several at once without
    // overlap.
    const auto mark = [rect](const char* name, Engine::Vector2 anchor, Engine::Vector2 position, float size) {
        Engine::RectTransform* made = UIKit::AddAnchored(name, rect, anchor, {size, size}, position);
        made->gameObject()->SetActive(false);
        return made;
    };
    item->lockIndicator = mark("Locked", {1.0f, 0.0f}, {-16.0f, 16.0f}, 72.0f);
    // The disc is 72 across and its icon 44, which leaves a rim of 14 all round.
    UIKit::AddImage(item->lockIndicator.Get(), "RadialDisc", UIKit::Palette::Navy);
    UIKit::AddImage(UIKit::AddAnchored("Icon", item->lockIndicator.Get(), {0.5f, 0.5f}, {44.0f, 44.0f}, {0.0f, 0.0f}),
                    "IconLock");
    item->appliedIndicator = mark("Applied", {0.0f, 0.0f}, {16.0f, 16.0f}, 72.0f);
    UIKit::AddImage(item->appliedIndicator.Get(), "RadialDisc", UIKit::Palette::Rewarded);
    UIKit::AddImage(UIKit::AddAnchored("Icon", item->appliedIndicator.Get(), {0.5f, 0.5f}, {44.0f, 44.0f}, {0.0f, 0.0f}),
                    "IconCheck");
    item->newIndicator = mark("New", {1.0f, 1.0f}, {-12.0f, -12.0f}, 44.0f);
    UIKit::AddImage(item->newIndicator.Get(), "RadialDisc", UIKit::Palette::Danger);
    return rect->gameObject();
}

// A page over the grid area: the page itself is the scroll view's viewport, its content a grid that grows
// downwards with its items, a fade at the bottom while there is more below.
template <class Page>
UI::GaragePage* AddPage(const std::string& name, Engine::RectTransform* gridArea) {
    Engine::RectTransform* rect = UIKit::AddStretched(name, gridArea);
    // A transparent image that takes touches, so a drag can start in the gaps between the cells as
    // well as on them.
    UIKit::AddImage(rect, "", {1.0f, 1.0f, 1.0f, 0.0f}, true);
    // Pinned to the viewport's top with the pivot there too, so the content's height extends
    // downwards and the first row stays at the top.
    Engine::RectTransform* content = UIKit::AddRect("Content", rect, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f});
    auto* grid = content->gameObject()->AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize({CellSize, CellSize});
    grid->SetSpacing({CellSpacing, CellSpacing});
    grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(Columns);
    grid->SetChildAlignment(Engine::TextAnchor::UpperCenter);
    grid->SetPadding({0.0f, 0.0f, CellSpacing, CellSpacing});
    // Sets the content's height from the grid: seven items make three rows, 3 * 280 + 2 * 24 = 888
    // before padding. Without it the height would not follow the number of items, and the scroll
    // range would be wrong.
    content->gameObject()->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);

    auto* scroll = rect->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetVertical(true);

    // A later sibling of the content, so it is drawn over the items. It starts hidden and is
    // handed to the list below.
    Engine::RectTransform* fade = UIKit::AddRect("Fade", rect, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f});
    fade->SetSizeDelta({0.0f, 96.0f});
    UIKit::AddImage(fade, "ShadowSoft", UIKit::Palette::Shade);
    fade->gameObject()->SetActive(false);

    auto* list = rect->gameObject()->AddComponent<UI::GarageGridList>();
    list->scroll = scroll;
    list->spawnPivot = content;
    list->fade = fade;
    // A static local in a function template exists once for each Page type, so each kind of page
    // has its own prefab, made when that page is first built.
    static const auto itemPrefab = std::make_shared<Engine::Prefab>(&BuildGarageItem, std::nullopt);
    // Placed under the page and not under the content, where the grid would look after it as a
    // cell. BuildGarageItem leaves its root active, so the template has to be switched off here.
    Engine::GameObject* hidden = Engine::Instantiate(itemPrefab, rect);
    hidden->SetActive(false);
    list->itemTemplate = hidden->GetComponent<UI::GarageItem>();

    auto* page = rect->gameObject()->AddComponent<Page>();
    page->gridList = list;
    return page;
}

UI::SelectableButton* AddTab(const std::string& name, Engine::RectTransform* parent, float x, const std::string& key,
                             const std::string& caption) {
    Engine::RectTransform* rect = UIKit::AddAnchored(name, parent, {0.5f, 0.5f}, TabSize, {x, 0.0f});
    // The tab's touch area; it stays the same size and in place while the two pills change over.
    UIKit::AddImage(rect, "", {1.0f, 1.0f, 1.0f, 0.0f}, true);
    Engine::RectTransform* unselected = UIKit::AddStretched("Unselected", rect);
    UIKit::AddImage(unselected, "Pill", UIKit::Palette::PanelLip);
    Engine::RectTransform* selected = UIKit::AddStretched("Selected", rect);
    UIKit::AddImage(selected, "Pill", UIKit::Palette::Primary);
    selected->gameObject()->SetActive(false);
    UIKit::LabelStyle style;
    style.size = UIKit::TypeSize::Small;
    style.color = UIKit::Palette::Navy;
    // Comes after both pills, so the one caption reads over whichever of them is showing.
    UIKit::AddLocalizedLabel(UIKit::AddStretched("Caption", rect), key, caption, style);
    auto* tab = rect->gameObject()->AddComponent<UI::SelectableButton>();
    tab->unselectedObj = unselected;
    tab->selectedObj = selected;
    return tab;
}

// Fills rect with one row for each stat and lists each bar and value label with its Spec. The rows
// array sets the order on screen; three rows of 72 fill exactly the 216 the caller reserves.
UI::CarSpecValuePanel* AddSpecPanel(Engine::RectTransform* rect) {
    auto* panel = rect->gameObject()->AddComponent<UI::CarSpecValuePanel>();
    struct Row {
        Spec spec;
        const char* key;
        const char* caption;
    };
    const std::array<Row, 3> rows{{{Spec::Handling, "spec_handling", "Handling"},
                                   {Spec::TopSpeed, "spec_top_speed", "Top speed"},
                                   {Spec::Acceleration, "spec_acceleration", "Acceleration"}}};
    UIKit::LabelStyle nameStyle;
    nameStyle.size = UIKit::TypeSize::Small;
    nameStyle.alignment = Engine::TextAnchor::MiddleRight;
    // Copied after the size is set, so the values share it; only the alignment and the figures
    // differ. Names align right and values left, so both sit close to the bar.
    UIKit::LabelStyle valueStyle = nameStyle;
    valueStyle.alignment = Engine::TextAnchor::MiddleLeft;
    valueStyle.tabularFigures = true;
    for (size_t i = 0; i < rows.size(); ++i) {
        Engine::RectTransform* row = AddTopStrip(rows[i].key, rect, SpecRowHeight * static_cast<float>(i), SpecRowHeight);
        // Across the row the name spans -550 to -250 from the middle, the bar -230 to 230 and the
        // value 250 to 410, with gaps of 20. A wider bar needs both neighbours moved.
        UIKit::AddLocalizedLabel(UIKit::AddAnchored("Name", row, {0.5f, 0.5f}, {300.0f, SpecRowHeight}, {-400.0f, 0.0f}),
                                 rows[i].key, rows[i].caption, nameStyle);
        Engine::RectTransform* frame = UIKit::AddAnchored("Bar", row, {0.5f, 0.5f}, {SpecBarWidth, 32.0f}, {0.0f, 0.0f});
        UIKit::AddImage(frame, "Pill", UIKit::Palette::Shade);
        // The pivot is on the left, so the fill grows from that end.
        Engine::RectTransform* fill = UIKit::AddRect("Fill", frame, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.5f});
        UIKit::AddImage(fill, "Pill", UIKit::Palette::Primary);
        auto* bar = frame->gameObject()->AddComponent<UI::RectProgressBar>();
        bar->fill = fill;
        // Set to zero at once, since the fill rect is built at full width and would otherwise read
        // as a full bar.
        bar->SetValue(0.0f);
        Engine::Text* value = UIKit::AddLabel(
            UIKit::AddAnchored("Value", row, {0.5f, 0.5f}, {160.0f, SpecRowHeight}, {330.0f, 0.0f}), "", valueStyle);
        panel->specBars.push_back({rows[i].spec, bar, value});
    }
    return panel;
}

} // namespace

void BuildGarageScreenUI(Engine::RectTransform* windowsLayer) {
    Engine::RectTransform* root = UIKit::AddWindowRoot("GarageScreenUI", windowsLayer);
    auto* window = root->gameObject()->AddComponent<UI::GarageScreenUI>();
    UIKit::AddImage(UIKit::AddStretched("Backdrop", root), "", UIKit::Palette::Navy, true);

    auto* loader = root->gameObject()->AddComponent<RenderSceneLoader>();
    // Seed 0 is the garage's own copy of the stage; the car unlock asks for seed 1, so the two can
    // be loaded together.
    loader->Scene = {GarageCarPreview::ScenePath, 0};
    auto* preview = root->gameObject()->AddComponent<GarageCarPreview>();
    preview->carRenderScene = loader;
    window->carPreview = preview;

    Engine::RectTransform* safeArea = UIKit::AddStretched("SafeArea", root);
    safeArea->gameObject()->AddComponent<UI::SafeAreaFitter>();

    // First, so the top block and the bottom strip cover items scrolled out of the grid.
    Engine::RectTransform* gridArea = UIKit::AddStretched("GridArea", safeArea);
    // The offsets are insets from the safe area's edges: the upper one equals the top block's
    // height, so the first row starts right below the block.
    gridArea->SetOffsetMax({-Margin, -TopBlockHeight});
    gridArea->SetOffsetMin({Margin, Margin});
    // The order of cars, tires, skins and neons is the same as in the tab group's buttons below,
    // so an index means the same category in both lists. Keep them in step when adding a page.
    window->pages = {AddPage<UI::CarGaragePage>("CarsPage", gridArea), AddPage<UI::TireGaragePage>("TiresPage", gridArea),
                     AddPage<UI::SkinGaragePage>("SkinsPage", gridArea), AddPage<UI::NeonGaragePage>("NeonsPage", gridArea)};

    // Opaque and touch-blocking: what scrolls under it can be neither seen nor tapped.
    Engine::RectTransform* bottom = UIKit::AddRect("BottomStrip", safeArea, {0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f});
    bottom->SetSizeDelta({0.0f, Margin});
    UIKit::AddImage(bottom, "", UIKit::Palette::Navy, true);
    Engine::RectTransform* top = AddTopStrip("TopBlock", safeArea, 0.0f, TopBlockHeight);
    UIKit::AddImage(top, "", UIKit::Palette::Navy, true);

    Engine::RectTransform* stage = UIKit::AddAnchored("Preview", top, {0.5f, 1.0f}, {PreviewSize, PreviewSize}, {0.0f, -PreviewTop});
    auto* picture = UIKit::AddStretched("PreviewImage", stage)->gameObject()->AddComponent<Engine::RawImage>();
    picture->SetRaycastTarget(false);
    auto* sceneImage = picture->gameObject()->AddComponent<UIRenderSceneImage>();
    sceneImage->img = picture;
    sceneImage->sceneLoader = loader;
    // The stage stays loaded between visits; the preview switches its camera off while the garage is away.
    sceneImage->UnloadOnHide = false;
    // A child of the stage made after the picture, so the lock is drawn over the car. It starts
    // hidden, and the preview holds it.
    Engine::RectTransform* locked = UIKit::AddAnchored("CarLocked", stage, {1.0f, 1.0f}, {112.0f, 112.0f}, {-24.0f, -24.0f});
    UIKit::AddImage(locked, "RadialDisc", UIKit::Palette::Navy);
    UIKit::AddImage(UIKit::AddAnchored("Icon", locked, {0.5f, 0.5f}, {64.0f, 64.0f}, {0.0f, 0.0f}), "IconLock");
    locked->gameObject()->SetActive(false);
    preview->lockedObj = locked->gameObject();

    Engine::RectTransform* labels = AddTopStrip("CarLabels", top, LabelsTop, LabelsHeight);
    UIKit::LabelStyle nameStyle;
    nameStyle.size = UIKit::TypeSize::Number;
    // The name spans -400 to 240 from the middle and the tier pill 240 to 440, so they meet
    // without overlapping; widening either needs the other moved.
    preview->carLabel =
        UIKit::AddLabel(UIKit::AddAnchored("CarName", labels, {0.5f, 0.5f}, {640.0f, LabelsHeight}, {-80.0f, 0.0f}), "", nameStyle);
    Engine::RectTransform* tier = UIKit::AddAnchored("CarTier", labels, {0.5f, 0.5f}, {200.0f, 80.0f}, {340.0f, 0.0f});
    UIKit::AddImage(tier, "Pill", UIKit::Palette::Violet);
    UIKit::AddImage(UIKit::AddAnchored("Star", tier, {0.0f, 0.5f}, {56.0f, 56.0f}, {16.0f, 0.0f}), "IconStar", UIKit::Palette::Gold);
    UIKit::LabelStyle tierStyle;
    tierStyle.size = UIKit::TypeSize::Small;
    Engine::RectTransform* tierText = UIKit::AddStretched("Value", tier);
    // The star starts at 16 and is 56 wide, so 72 begins the text right at its edge.
    tierText->SetOffsetMin({72.0f, 0.0f});
    tierText->SetOffsetMax({-16.0f, 0.0f});
    preview->carTierLabel = UIKit::AddLabel(tierText, "", tierStyle);

    // The factor 3 is the number of rows in AddSpecPanel and appears again in TabsTop. A fourth
    // stat needs both changed, or its row runs into the tabs.
    window->specPanel = AddSpecPanel(AddTopStrip("Specs", top, SpecTop, 3.0f * SpecRowHeight));

    Engine::RectTransform* tabs = AddTopStrip("Tabs", top, TabsTop, TabSize.y);
    auto* group = tabs->gameObject()->AddComponent<UI::SwitchButtonsGroup>();
    // Tab width plus gap, 252. The centres fall at -378, -126, 126 and 378, so the four tabs are
    // centred and span 984.
    constexpr float Step = TabSize.x + 24.0f;
    group->buttons = {AddTab("CarsTab", tabs, -1.5f * Step, "garage_tab_cars", "Cars"),
                      AddTab("TiresTab", tabs, -0.5f * Step, "garage_tab_tires", "Tires"),
                      AddTab("SkinsTab", tabs, 0.5f * Step, "garage_tab_skins", "Skins"),
                      AddTab("NeonsTab", tabs, 1.5f * Step, "garage_tab_neons", "Neons")};
    window->tabGroup = group;

    // Made last inside the top block, so it is drawn over the preview and the other parts there.
    window->backButton = AddRoundButton("BackButton", top, {0.0f, 1.0f}, {Margin, -Margin}, "IconArrowLeft").button;
}

} // namespace Tarvo::Velorun::Content
