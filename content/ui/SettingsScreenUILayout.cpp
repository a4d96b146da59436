/*
 * Builds the settings window as a tree of objects under the windows layer and hands its live parts
 * to the SettingsScreenUI component. The backdrop hangs on the root, while the panel and the back
 * button sit in a child fitted to the safe area. The title, rows, consent button and small print
 * are placed by fixed offsets from the panel's edges, so moving one means checking its neighbours.
 */
#include "content/ui/SettingsScreenUILayout.h"

#include "content/ui/ButtonLayouts.h"
#include "content/ui/LocalizedLabel.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/screens/SettingsScreenUI.h"
#include "src/ui/SafeAreaFitter.h"
#include "src/widgets/AnimatedButton.h"
#include "src/widgets/ToggleAnimated.h"

#include <string>

namespace Tarvo::Velorun::Content {

namespace {
// Distance of the back button from the safe area's edges, as on the start screen.
constexpr float Margin = 48.0f;
constexpr float PanelWidth = 920.0f;
constexpr float RowInset = 64.0f;
constexpr Engine::Vector2 SwitchSize{180.0f, 96.0f};
constexpr float KnobSize = 80.0f;

// A pill switch named `name` at the right end of a row.
UI::ToggleAnimated* AddSwitch(const std::string& name, Engine::RectTransform* row) {
    // The anchor is also the pivot, so the negative x pulls the switch's right edge 64 units in
    // from the row's.
    Engine::RectTransform* rect = UIKit::AddAnchored(name, row, {1.0f, 0.5f}, SwitchSize, {-RowInset, 0.0f});
    auto* toggle = rect->gameObject()->AddComponent<UI::ToggleAnimated>();
    toggle->track = UIKit::AddImage(rect, "Pill", UI::ToggleAnimated::OnColor, true);
    toggle->knob = UIKit::AddAnchored("Knob", rect, {0.5f, 0.5f}, {KnobSize, KnobSize}, {0.0f, 0.0f});
    UIKit::AddImage(toggle->knob.Get(), "RadialDisc", UIKit::Palette::White);
    // (180 - 96) / 2 = 42: a knob moved that far from the centre ends at 82 of the pill's 90
    // units, leaving the same 8-unit gap as above and below it.
    toggle->knobTravel = (SwitchSize.x - SwitchSize.y) * 0.5f;
    toggle->clickBtn = rect->gameObject()->AddComponent<UI::AnimatedButton>();
    return toggle;
}

// A row of the panel `top` units below its upper edge: a word on the left, a switch on the right.
UI::ToggleAnimated* AddSwitchRow(const std::string& name, Engine::RectTransform* panel, float top,
                                 const std::string& key, const std::string& word) {
    Engine::RectTransform* row = UIKit::AddAnchored(name + "Row", panel, {0.5f, 1.0f}, {PanelWidth, 140.0f}, {0.0f, -top});
    UIKit::LabelStyle style;
    style.size = UIKit::TypeSize::Body;
    style.color = UIKit::Palette::Navy;
    style.alignment = Engine::TextAnchor::MiddleLeft;
    Engine::RectTransform* label = UIKit::AddStretched("Label", row);
    label->SetOffsetMin({RowInset, 0.0f});
    // Ends the word's area where the switch begins: in a 920-unit row both meet at 920 - 244 = 676
    // from the left.
    label->SetOffsetMax({-(RowInset + SwitchSize.x), 0.0f});
    UIKit::AddLocalizedLabel(label, key, word, style);
    return AddSwitch(name, row);
}

} // namespace

void BuildSettingsScreenUI(Engine::RectTransform* windowsLayer) {
    Engine::RectTransform* root = UIKit::AddWindowRoot("SettingsScreenUI", windowsLayer);
    auto* window = root->gameObject()->AddComponent<UI::SettingsScreenUI>();
    // Lies on the root, not in the safe area, so it also covers the screen's edges, and as a
    // raycast target it takes the touches that miss the panel.
    UIKit::AddImage(UIKit::AddStretched("Backdrop", root), "", UIKit::Palette::Shade, true);

    Engine::RectTransform* safeArea = UIKit::AddStretched("SafeArea", root);
    safeArea->gameObject()->AddComponent<UI::SafeAreaFitter>();

    Engine::RectTransform* panel = UIKit::AddAnchored("Panel", safeArea, {0.5f, 0.5f}, {PanelWidth, 1120.0f}, {0.0f, 0.0f});
    UIKit::AddImage(panel, "PanelLight");

    UIKit::LabelStyle titleStyle;
    titleStyle.size = UIKit::TypeSize::Title;
    titleStyle.color = UIKit::Palette::Navy;
    UIKit::AddLocalizedLabel(UIKit::AddAnchored("Title", panel, {0.5f, 1.0f}, {PanelWidth, 140.0f}, {0.0f, -48.0f}),
                             "settings_title", "Settings", titleStyle);

    window->tapticToggle = AddSwitchRow("VibrationToggle", panel, 240.0f, "settings_vibration", "Vibration");
    // Rows are 140 high, so the first ends at 380 and this one, from 400 to 540, leaves 20 between
    // them.
    window->audioToggle = AddSwitchRow("AudioToggle", panel, 400.0f, "settings_audio", "Sound");

    window->gdprBtn = AddPrimaryButton("GdprButton", panel, {0.5f, 1.0f}, {0.0f, -620.0f}, "settings_gdpr_revoke",
                                       "Withdraw data consent");

    UIKit::LabelStyle smallPrint;
    smallPrint.size = UIKit::TypeSize::Small;
    smallPrint.color = UIKit::Palette::Navy;
    // Starts empty, like the version below, and is kept by the window. It spans 130 to 194 from
    // the panel's bottom, above the version at 48 to 112.
    window->Email = UIKit::AddLabel(
        UIKit::AddAnchored("ContactLabel", panel, {0.5f, 0.0f}, {PanelWidth - 2.0f * RowInset, 64.0f}, {0.0f, 130.0f}), "",
        smallPrint);
    window->versionTxt = UIKit::AddLabel(
        UIKit::AddAnchored("VersionLabel", panel, {0.5f, 0.0f}, {PanelWidth - 2.0f * RowInset, 64.0f}, {0.0f, 48.0f}), "",
        smallPrint);

    window->backBtn = AddRoundButton("BackButton", safeArea, {0.0f, 1.0f}, {Margin, -Margin}, "IconArrowLeft").button;
}

} // namespace Tarvo::Velorun::Content
