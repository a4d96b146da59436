/*
 * Builds the league roadmap: a horizontally scrolling zig-zag of league discs with a title, two
 * corner buttons and two hints. Items and columns are built once as templates under an inactive
 * parent, and the list component receives the column template, which in turn holds the item
 * template. Column width and slot offset are shared by the columns and by the lines joining the
 * discs, so the two have to change together.
 */
#include "content/ui/RoadmapScreenUILayout.h"

#include "content/ui/ButtonLayouts.h"
#include "content/ui/LocalizedLabel.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "src/level/League.h"
#include "src/progression/LeaguesHelper.h"
#include "src/screens/AttentionPulse.h"
#include "src/screens/RoadMapLeagueItemHolder.h"
#include "src/screens/RoadmapLeagueItem.h"
#include "src/screens/RoadmapLeagueList.h"
#include "src/screens/RoadmapScreenUI.h"
#include "src/ui/SafeAreaFitter.h"
#include "src/widgets/AnimatedButton.h"

#include <cmath>
#include <optional>

namespace Tarvo::Velorun::Content {
namespace {

constexpr float Margin = 48.0f;
// One column of the zig-zag, and how far its two slots sit above and below its middle.
constexpr float ColumnWidth = 300.0f;
// Holds both slots: their centres are 400 apart and each disc reaches 100 further, 600 in all,
// which leaves 160 for what hangs around the discs.
constexpr float ColumnHeight = 760.0f;
// Leaves room under the upper disc: its cost bubble ends 196 below the disc's centre, 4 above the
// column's middle, while the lower disc starts 100 below it.
constexpr float SlotOffset = 200.0f;
constexpr float DiscSize = 200.0f;
constexpr float LineThickness = 28.0f;
// Every league the game knows, for the list's setups.
constexpr League AllLeagues[] = {League::Skydrive, League::Vibes, League::Waterslides, League::Xtreme, League::Lawn,
                                 League::Dock,     League::Space, League::Candy,       League::Railway};

// The path segment from this slot back to the previous column's slot, `rise` above (negative: below) it.
Engine::RectTransform* AddLine(const char* name, Engine::RectTransform* item, float rise) {
    const float dx = -ColumnWidth;
    const float dy = -rise;
    // The pivot is the line's left end, placed on the item's centre, so rotating swings the other
    // end onto the previous slot.
    Engine::RectTransform* line = UIKit::AddRect(name, item, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.5f});
    line->SetSizeDelta({std::sqrt(dx * dx + dy * dy), LineThickness});
    line->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, std::atan2(dy, dx) * 180.0f / 3.14159265f));
    UIKit::AddImage(line, "RoundedRect", UIKit::Palette::PanelLip);
    // Starts hidden because a slot needs at most one of its two lines, and the first league has no
    // road back.
    line->gameObject()->SetActive(false);
    return line;
}

Engine::GameObject* BuildLeagueItem(const Engine::Prefab&) {
    Engine::RectTransform* rect = UIKit::AddAnchored("LeagueItem", nullptr, {0.5f, 0.5f}, {DiscSize, DiscSize}, {});
    auto* item = rect->gameObject()->AddComponent<UI::RoadmapLeagueItem>();
    // Under everything: the road back to the league before. An upper slot's previous league is below it.
    item->lineUp = AddLine("LineUp", rect, -2.0f * SlotOffset);
    // For an upper slot, whose predecessor lies 400 lower.
    item->lineDown = AddLine("LineDown", rect, 2.0f * SlotOffset);

    // Later siblings draw on top, so the disc covers all but the rims: the glow shows 18 around
    // it, and the selection ring 28, hiding the glow when both are on.
    Engine::RectTransform* glow = UIKit::AddAnchored("Glow", rect, {0.5f, 0.5f}, {DiscSize + 36.0f, DiscSize + 36.0f}, {});
    UIKit::AddImage(glow, "RadialDisc", UIKit::Palette::Primary);
    Engine::RectTransform* selected =
        UIKit::AddAnchored("Selected", rect, {0.5f, 0.5f}, {DiscSize + 56.0f, DiscSize + 56.0f}, {});
    UIKit::AddImage(selected, "RadialDisc", UIKit::Palette::Gold);
    selected->gameObject()->SetActive(false);

    Engine::RectTransform* disc = UIKit::AddStretched("SelectButton", rect);
    // The disc takes the touches for the button, so the tappable area excludes the bubble and the
    // lines.
    UIKit::AddImage(disc, "RadialDisc", UIKit::Palette::PanelLight, true);
    item->selectBtn = disc->gameObject()->AddComponent<UI::AnimatedButton>();
    Engine::RectTransform* icon = UIKit::AddAnchored("Icon", disc, {0.5f, 0.5f}, {150.0f, 150.0f}, {});
    Engine::Image* iconImage = UIKit::AddImage(icon, "IconFlag");
    iconImage->SetPreserveAspect(true);
    item->iconImgs = {iconImage};

    // Locked: the disc in shade with a lock at its lower right.
    Engine::RectTransform* shade = UIKit::AddStretched("LockShade", disc);
    // A child of the disc added after the icon, so it darkens both. The lock hangs from the item
    // itself and draws above the shade.
    UIKit::AddImage(shade, "RadialDisc", UIKit::Palette::Shade);
    Engine::RectTransform* lock = UIKit::AddAnchored("Lock", rect, {1.0f, 0.0f}, {80.0f, 80.0f}, {-8.0f, 8.0f});
    UIKit::AddImage(lock, "IconLock", UIKit::Palette::Navy);
    // Each state is a list of rects that belong together. As built, the glow, shade and lock are
    // all active, so the look is right only once the item has applied a state.
    item->lockedState = {Engine::Ref<Engine::RectTransform>(shade), Engine::Ref<Engine::RectTransform>(lock)};
    item->unlockedState = {Engine::Ref<Engine::RectTransform>(glow)};
    item->selectedState = {Engine::Ref<Engine::RectTransform>(selected)};

    // The experience that unlocks the league, in the colour experience has everywhere.
    Engine::RectTransform* bubble = UIKit::AddAnchored("CostBubble", rect, {0.5f, 0.0f}, {220.0f, 76.0f}, {0.0f, -96.0f});
    UIKit::AddImage(bubble, "Pill", UIKit::Palette::Violet);
    UIKit::AddImage(UIKit::AddAnchored("XpIcon", bubble, {0.0f, 0.5f}, {52.0f, 52.0f}, {16.0f, 0.0f}), "IconStar");
    Engine::RectTransform* cost = UIKit::AddStretched("Cost", bubble);
    // The star ends at 16 + 52 = 68; the number is centred in what remains to its right.
    cost->SetOffsetMin({72.0f, 0.0f});
    cost->SetOffsetMax({-16.0f, 0.0f});
    UIKit::LabelStyle costStyle;
    costStyle.size = UIKit::TypeSize::Body;
    costStyle.tabularFigures = true;
    item->costTxt = UIKit::AddLabel(cost, "", costStyle);
    item->popupHolder = bubble;

    // Takes the same place as the cost bubble and is wider, 280 against 220, so it covers the
    // bubble if both are on.
    Engine::RectTransform* dev = UIKit::AddAnchored("InDevelopment", rect, {0.5f, 0.0f}, {280.0f, 76.0f}, {0.0f, -96.0f});
    UIKit::AddImage(dev, "Pill", UIKit::Palette::Navy);
    UIKit::LabelStyle devStyle;
    devStyle.size = UIKit::TypeSize::Small;
    UIKit::AddLocalizedLabel(UIKit::AddStretched("Caption", dev), "roadmap_coming_soon", "Coming soon", devStyle);
    dev->gameObject()->SetActive(false);
    item->devHolder = dev;
    return rect->gameObject();
}

Engine::GameObject* BuildLeagueColumn(const Engine::Prefab&) {
    // Pivot in the middle: the row places it by its centre, which is where the scroll aims.
    Engine::RectTransform* rect = UIKit::AddRect("LeagueColumn", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetSizeDelta({ColumnWidth, ColumnHeight});
    auto* holder = rect->gameObject()->AddComponent<UI::RoadMapLeagueItemHolder>();
    // The slots have no size and serve as points: an item anchored to a slot's centre with no
    // offset sits exactly there.
    holder->oddHolder = UIKit::AddAnchored("UpperSlot", rect, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, SlotOffset});
    holder->evenHolder = UIKit::AddAnchored("LowerSlot", rect, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, -SlotOffset});
    return rect->gameObject();
}

UI::RoadmapLeagueList* BuildList(Engine::RectTransform* scrollRect, Engine::RectTransform* templates) {
    // Fully transparent, yet it takes touches, so a drag that starts between the discs still
    // scrolls.
    UIKit::AddImage(scrollRect, "", {1.0f, 1.0f, 1.0f, 0.0f}, true);
    auto* scroll = scrollRect->gameObject()->AddComponent<Engine::ScrollRect>();
    scroll->SetVertical(false);

    // Fixed to the left edge with its pivot there, so the content grows to the right as columns
    // are added.
    Engine::RectTransform* content = UIKit::AddRect("Content", scrollRect, {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f});
    auto* row = content->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    // Puts the first column's centre at 120 + 150 = 270 from the content's left edge.
    row->SetPadding({120.0f, 120.0f, 0.0f, 0.0f});
    row->SetChildAlignment(Engine::TextAnchor::MiddleLeft);
    // Columns keep the size their builder gave them; resizing or spreading them would pull the
    // discs away from the ends of their lines.
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    content->gameObject()->AddComponent<Engine::ContentSizeFitter>()->SetHorizontalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);

    auto* list = scrollRect->gameObject()->AddComponent<UI::RoadmapLeagueList>();
    list->content = content;
    list->scroll = scroll;
    // Static, so the prefabs are made on the first call and reused if the window is built again;
    // the template copies below are new each time.
    static const auto itemPrefab = std::make_shared<Engine::Prefab>(&BuildLeagueItem, std::nullopt);
    static const auto columnPrefab = std::make_shared<Engine::Prefab>(&BuildLeagueColumn, std::nullopt);
    auto* column = Engine::Instantiate(columnPrefab, templates)->GetComponent<UI::RoadMapLeagueItemHolder>();
    // Both templates live under the inactive parent, and the column refers to the item, so the
    // list needs only the column.
    column->itemTemplate = Engine::Instantiate(itemPrefab, templates)->GetComponent<UI::RoadmapLeagueItem>();
    list->itemHolderTemplate = column;
    list->devLeagueIcon = Engine::Sprite::Load("UI/Sprites/IconGear");
    // One setup for each entry of AllLeagues, in that order. A new league has to be added to that
    // array to get a setup and an icon here.
    for (League league : AllLeagues)
        list->leagueSetups.push_back({league, nullptr, LeaguesHelper::GetIcon(league)});
    return list;
}

Engine::RectTransform* AddHint(const char* name, Engine::RectTransform* parent, const char* key, const char* text) {
    // Both hints land on this same spot, so only one should be visible at a time.
    Engine::RectTransform* hint = UIKit::AddAnchored(name, parent, {0.5f, 0.0f}, {900.0f, 110.0f}, {0.0f, 260.0f});
    UIKit::LabelStyle style;
    style.size = 56.0f;
    style.outline = 5.0f;
    UIKit::AddLocalizedLabel(hint, key, text, style);
    hint->gameObject()->AddComponent<UI::AttentionPulse>();
    return hint;
}

} // namespace

void BuildRoadmapScreenUI(Engine::RectTransform* windowsLayer) {
    Engine::RectTransform* root = UIKit::AddWindowRoot("RoadmapScreenUI", windowsLayer);
    auto* window = root->gameObject()->AddComponent<UI::RoadmapScreenUI>();
    UIKit::AddImage(UIKit::AddStretched("Backdrop", root), "", UIKit::Palette::Navy, true);
    // The copies the list is made from: never shown.
    Engine::RectTransform* templates = UIKit::AddStretched("Templates", root);
    // Switched off before BuildList puts the copies in, so they are never active in the window.
    templates->gameObject()->SetActive(false);

    Engine::RectTransform* safeArea = UIKit::AddStretched("SafeArea", root);
    safeArea->gameObject()->AddComponent<UI::SafeAreaFitter>();

    UIKit::LabelStyle title;
    title.size = UIKit::TypeSize::Title;
    UIKit::AddLocalizedLabel(UIKit::AddAnchored("Title", safeArea, {0.5f, 1.0f}, {640.0f, 120.0f}, {0.0f, -Margin - 20.0f}),
                             "roadmap_title", "Leagues", title);

    // The leagues fill the middle band of the screen, whatever its height.
    Engine::RectTransform* scroll = UIKit::AddRect("Scroll", safeArea, {0.0f, 0.5f}, {1.0f, 0.5f}, {0.5f, 0.5f});
    // With the side anchors apart, a width of 0 means the full width of the safe area; the height
    // is exactly one column.
    scroll->SetSizeDelta({0.0f, ColumnHeight});
    scroll->SetAnchoredPosition({0.0f, 40.0f});
    window->roadmapList = BuildList(scroll, templates);

    window->backBtn = AddRoundButton("BackButton", safeArea, {0.0f, 1.0f}, {Margin, -Margin}, "IconArrowLeft").button;
    window->scrollToCurrentBtn =
        AddRoundButton("ScrollToCurrentButton", safeArea, {1.0f, 0.0f}, {-Margin, Margin}, "IconFlag").button;
    window->tutor = AddHint("Tutor", safeArea, "roadmap_swipe_hint", "Swipe to see every league");
    window->tapToContinue = AddHint("TapToContinue", safeArea, "tap_to_continue", "Tap to continue");
    // The swipe hint starts out visible and this one hidden, as they would otherwise overlap.
    window->tapToContinue->gameObject()->SetActive(false);
}

} // namespace Tarvo::Velorun::Content
