/*
 * Builds the screen that shows progress towards an unlockable item and then offers the item.
 * BuildUnlockProgressScreenUI creates the window root with its UnlockProgressScreenUI component,
 * then fills that component's fields with the objects it has to change at run time. The title,
 * icon and name sit in a panel shared by two stages, which are sibling objects over the same safe
 * area: the filling stage starts active and the claim stage hidden. AddKindSlider supplies the
 * sliders that the filling stage's progress bar chooses from.
 */
#include "content/ui/UnlockProgressScreenUILayout.h"

#include "content/ui/ButtonLayouts.h"
#include "content/ui/CaptionButtonLayout.h"
#include "content/ui/LocalizedLabel.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "src/progression/UnlockItemTypeExtensions.h"
#include "src/screens/UnlockProgressScreenUI.h"
#include "src/ui/SafeAreaFitter.h"
#include "src/widgets/FormattedLabel.h"
#include "src/widgets/RewardedButton.h"

namespace Tarvo::Velorun::Content {
namespace {

constexpr Engine::Vector2 BarSize{760.0f, 56.0f};
// The fill sits inside the frame's rim.
constexpr float BarRim = 6.0f;

// One kind's bar: the frame and the fill the slider drives.
Engine::Slider* AddKindSlider(Engine::RectTransform* bar, EUnlockableItemType type) {
    Engine::RectTransform* rect = UIKit::AddStretched("Slider" + ToString(type), bar);
    UIKit::AddImage(rect, "ProgressFrame");
    Engine::RectTransform* area = UIKit::AddStretched("FillArea", rect);
    // The inset takes the rim off both sides, so the 760 by 56 bar leaves 748 by 44 for the fill.
    area->SetOffsetMin({BarRim, BarRim});
    area->SetOffsetMax({-BarRim, -BarRim});
    Engine::RectTransform* fill = UIKit::AddStretched("Fill", area);
    UIKit::AddImage(fill, "ProgressFill", UIKit::Palette::Primary);
    auto* slider = rect->gameObject()->AddComponent<Engine::Slider>();
    // The bar shows progress; it is not for dragging.
    slider->SetInteractable(false);
    // The fill is attached before the value is set, so the zero applies to a slider that already
    // has something to drive.
    slider->SetFillRect(fill);
    slider->SetValueWithoutNotify(0.0f);
    return slider;
}

} // namespace

void BuildUnlockProgressScreenUI(Engine::RectTransform* windowsLayer) {
    Engine::RectTransform* root = UIKit::AddWindowRoot("UnlockProgressScreenUI", windowsLayer);
    auto* window = root->gameObject()->AddComponent<UI::UnlockProgressScreenUI>();
    // The backdrop hangs under the root, not the safe area, so it also covers the screen's edges.
    // As the first child it stays behind the rest of the window.
    UIKit::AddImage(UIKit::AddStretched("Backdrop", root), "", UIKit::Palette::Shade, true);
    Engine::RectTransform* safeArea = UIKit::AddStretched("SafeArea", root);
    safeArea->gameObject()->AddComponent<UI::SafeAreaFitter>();

    // This panel belongs to neither stage, so the title, icon and name stay in view when the
    // stages change over. Its contents step down from the top edge: the title ends at 48 + 120 =
    // 168, the icon runs from 190 to 550 and the name starts at 570.
    Engine::RectTransform* panel = UIKit::AddAnchored("Panel", safeArea, {0.5f, 0.5f}, {900.0f, 1000.0f}, {0.0f, 160.0f});
    UIKit::AddImage(panel, "PanelDark");
    UIKit::LabelStyle title;
    title.size = UIKit::TypeSize::Title;
    UIKit::AddLocalizedLabel(UIKit::AddAnchored("Title", panel, {0.5f, 1.0f}, {820.0f, 120.0f}, {0.0f, -48.0f}),
                             "unlock_progress_title", "New item", title);
    window->rewardItemIcon = UIKit::AddImage(UIKit::AddAnchored("ItemIcon", panel, {0.5f, 1.0f}, {360.0f, 360.0f}, {0.0f, -190.0f}), "IconGift");
    UIKit::LabelStyle name;
    name.size = UIKit::TypeSize::Number;
    name.color = UIKit::Palette::Primary;
    window->rewardItemTxt =
        UIKit::AddLabel(UIKit::AddAnchored("ItemName", panel, {0.5f, 1.0f}, {820.0f, 100.0f}, {0.0f, -570.0f}), "", name);

    // The filling stage: the bar, its percentage and the way on.
    Engine::RectTransform* progress = UIKit::AddStretched("ProgressPanel", safeArea);
    window->progressPanel = progress;
    // The panel spans -340 to 660 around the safe area's centre, so the bar at -170 and the
    // percentage at -76 both land on its lower part.
    Engine::RectTransform* bar = UIKit::AddAnchored("ProgressBar", progress, {0.5f, 0.5f}, BarSize, {0.0f, -170.0f});
    auto* progressBar = bar->gameObject()->AddComponent<UI::UnlockProgressBar>();
    // The sliders all fill the same bar and so lie on top of one another. Pairing each with its
    // type lets the progress bar tell which one to use, and a type added to AllTypes gets its
    // slider here without further changes.
    for (EUnlockableItemType type : UnlockItemTypeExtensions::AllTypes())
        progressBar->typeToSliderPairs.push_back({type, Engine::Ref<Engine::Slider>(AddKindSlider(bar, type))});
    UIKit::LabelStyle percent;
    percent.size = UIKit::TypeSize::Number;
    // Digits of equal width keep the text from shifting while the number counts up.
    percent.tabularFigures = true;
    Engine::RectTransform* percentRect = UIKit::AddAnchored("ProgressLabel", progress, {0.5f, 0.5f}, {400.0f, 96.0f}, {0.0f, -76.0f});
    auto* percentLabel = percentRect->gameObject()->AddComponent<UI::FormattedLabel>();
    // The number replaces {0}, so 45 reads as 45%. The label's starting text, 0%, has the same
    // form.
    percentLabel->labelTextFormat = "{0}%";
    percentLabel->labelTextComponent = UIKit::AddLabel(percentRect, "0%", percent);
    progressBar->progressTxt = percentLabel;
    window->progressBar = progressBar;
    window->continueBtn = AddPrimaryButton("ContinueButton", progress, {0.5f, 0.0f}, {0.0f, 200.0f}, "button_continue", "Continue");

    // The claim stage: the item for an advertisement, or let go. The claim takes the continue button's place,
    // so a double tap on continue never lets the item go.
    Engine::RectTransform* claim = UIKit::AddStretched("UnlockPanel", safeArea);
    window->unlockPanel = claim;
    UIKit::LabelStyle offer;
    UIKit::AddLocalizedLabel(UIKit::AddAnchored("OfferLabel", claim, {0.5f, 0.5f}, {820.0f, 110.0f}, {0.0f, -140.0f}),
                             "unlock_progress_offer", "Watch a video to get it", offer);
    // AddCaptionButton builds the look and the caller adds the behaviour to the same object, which
    // is how the two buttons of this stage get different button components.
    window->recieveBtn = AddCaptionButton("ClaimButton", claim, {0.5f, 0.0f}, PrimaryButtonSize, {0.0f, 200.0f}, "button_claim",
                                          "Get it", RewardedButtonStyle())
                             ->gameObject()
                             ->AddComponent<UI::RewardedButton>();
    window->refuseBtn = AddCaptionButton("RefuseButton", claim, {0.5f, 0.0f}, {420.0f, 140.0f}, {0.0f, 400.0f}, "button_no_thanks",
                                         "No thanks", DangerButtonStyle())
                            ->gameObject()
                            ->AddComponent<UI::AnimatedButton>();
    // Hidden last, once its contents and the window's references to them are in place.
    claim->gameObject()->SetActive(false);
}

} // namespace Tarvo::Velorun::Content
