#include "content/ui/CarUnlockScreenUILayout.h"

#include "content/ui/ButtonLayouts.h"
#include "content/ui/LocalizedLabel.h"
#include "content/ui/UIKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "src/progression/Spec.h"
#include "src/render_scenes/RenderSceneLoader.h"
#include "src/render_scenes/UIRenderSceneImage.h"
#include "src/screens/CarUnlockScreenUI.h"
#include "src/ui/SafeAreaFitter.h"
#include "src/widgets/CarSpecValuePanel.h"
#include "src/widgets/RectProgressBar.h"

namespace Tarvo::Velorun::Content {
namespace {

using Engine::RectTransform;
using Engine::Vector2;
namespace Palette = UIKit::Palette;
namespace TypeSize = UIKit::TypeSize;

constexpr Vector2 StageSize{1080.0f, 860.0f};
// Keeps nearly the shape of StageSize, 1024 / 816 = 1.255 against 1080 / 860 = 1.256, so the
// picture is not visibly stretched. Change the two together.
constexpr int StageTextureWidth = 1024;
constexpr int StageTextureHeight = 816;
constexpr float SpecRowHeight = 96.0f;
constexpr float SpecPanelWidth = 900.0f;

// One stat to show; key serves both as the localization key and as the name of the row's object.
struct SpecRow {
    Spec spec;
    const char* key;
    const char* text;
};

// One stat (handling, top speed or acceleration): its name, its bar against the best car, and its value.
UI::CarSpecValuePanel::SpecViewsPair AddSpecRow(RectTransform* panel, const SpecRow& row, int index) {
    // Rows hang from the panel's top, each one row height lower: index 0 at 0, index 1 at -96,
    // index 2 at -192.
    RectTransform* rect = UIKit::AddAnchored(row.key, panel, {0.5f, 1.0f}, {SpecPanelWidth, SpecRowHeight},
                                             {0.0f, -SpecRowHeight * static_cast<float>(index)});
    UIKit::AddLocalizedLabel(UIKit::AddAnchored("Name", rect, {0.0f, 0.5f}, {300.0f, SpecRowHeight}, {0.0f, 0.0f}), row.key,
                             row.text, {.size = TypeSize::Body, .alignment = Engine::TextAnchor::MiddleLeft});
    // Across the 900 width the name takes 0 to 300, the bar 316 to 756 and the value 780 to 900.
    constexpr Vector2 FrameSize{440.0f, 56.0f};
    constexpr float Rim = 6.0f;
    RectTransform* frame = UIKit::AddAnchored("Bar", rect, {0.0f, 0.5f}, FrameSize, {316.0f, 0.0f});
    UIKit::AddImage(frame, "ProgressFrame");
    // The bar measures its fill against the track's own width, and shortens it from the right.
    RectTransform* track = UIKit::AddAnchored("Track", frame, {0.5f, 0.5f}, FrameSize - Vector2{2.0f * Rim, 2.0f * Rim}, {});
    // Spans the track, which is the frame less a rim of 6 on each side, 428 by 44. The pivot at
    // the left middle is what holds the left end still.
    RectTransform* fill = UIKit::AddRect("Fill", track, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.5f});
    UIKit::AddImage(fill, "ProgressFill", Palette::Primary);
    auto* bar = frame->gameObject()->AddComponent<UI::RectProgressBar>();
    bar->fill = fill;
    // Comes after fill is set, since the bar needs it to show a value.
    bar->SetValue(0.0f);
    Engine::Text* value = UIKit::AddLabel(UIKit::AddAnchored("Value", rect, {1.0f, 0.5f}, {120.0f, SpecRowHeight}, {0.0f, 0.0f}), "0",
                                          {.size = TypeSize::Body, .alignment = Engine::TextAnchor::MiddleRight, .tabularFigures = true});
    return {row.spec, bar, value};
}

} // namespace

void BuildCarUnlockScreenUI(Engine::RectTransform* windowsLayer) {
    RectTransform* root = UIKit::AddWindowRoot("CarUnlockScreenUI", windowsLayer);
    auto* window = root->gameObject()->AddComponent<UI::CarUnlockScreenUI>();
    // Belongs to the root rather than the safe area, so the colour also covers the margins the
    // safe area leaves out.
    UIKit::AddImage(UIKit::AddStretched("Backdrop", root), "", Palette::Navy, true);
    RectTransform* safeArea = UIKit::AddStretched("SafeArea", root);
    safeArea->gameObject()->AddComponent<UI::SafeAreaFitter>();

    auto* loader = root->gameObject()->AddComponent<RenderSceneLoader>();
    // Path and seed together say which stage to load; this is set before the loader is handed to
    // the window and the image.
    loader->Scene = {CarUnlockStagePath, CarUnlockStageSeed};
    window->renderLoader = loader;

    UIKit::AddLocalizedLabel(UIKit::AddAnchored("Title", safeArea, {0.5f, 1.0f}, {900.0f, 110.0f}, {0.0f, -64.0f}), "car_unlocked",
                             "New car!", {.size = TypeSize::Title, .color = Palette::Primary});

    RectTransform* stage = UIKit::AddAnchored("Stage", safeArea, {0.5f, 1.0f}, StageSize, {0.0f, -190.0f});
    auto* picture = stage->gameObject()->AddComponent<Engine::RawImage>();
    // The picture is for show, so touches pass through it.
    picture->SetRaycastTarget(false);
    auto* stageImage = stage->gameObject()->AddComponent<UIRenderSceneImage>();
    stageImage->img = picture;
    stageImage->sceneLoader = loader;
    // Sets the pixels rendered, apart from the 1080 by 860 units the picture takes up in the
    // layout.
    stageImage->RenderResolution = {StageTextureWidth, StageTextureHeight};

    window->carTxt = UIKit::AddLabel(UIKit::AddAnchored("CarName", safeArea, {0.5f, 1.0f}, {900.0f, 100.0f}, {0.0f, -1060.0f}), "",
                                     {.size = TypeSize::Number, .color = Palette::White});

    // Measured from the top of the safe area, the stage ends at 1050, the name covers 1060 to 1160
    // and the rows 1180 to 1468. The back button reaches 280 up from the bottom, so below a height
    // of 1748 it would overlap the rows.
    RectTransform* specs = UIKit::AddAnchored("Specs", safeArea, {0.5f, 1.0f}, {SpecPanelWidth, 3.0f * SpecRowHeight}, {0.0f, -1180.0f});
    auto* panel = specs->gameObject()->AddComponent<UI::CarSpecValuePanel>();
    const SpecRow rows[] = {{Spec::Handling, "spec_handling", "Handling"},
                            {Spec::TopSpeed, "spec_top_speed", "Top speed"},
                            {Spec::Acceleration, "spec_acceleration", "Acceleration"}};
    // The count of 3 must match both the rows array and the panel's height of three rows. The bars
    // are stored in the order they appear on screen.
    for (int i = 0; i < 3; ++i) panel->specBars.push_back(AddSpecRow(specs, rows[i], i));
    window->specPanel = panel;

    window->backBtn = AddPrimaryButton("BackButton", safeArea, {0.5f, 0.0f}, {0.0f, 120.0f}, "button_back", "Back");
}

} // namespace Tarvo::Velorun::Content
