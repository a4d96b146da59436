/*
 * Builds the race HUD: level number, progress bar, player's place and speedometer, each anchored
 * to an edge or corner of the safe area. The helpers create the objects and wire their widgets,
 * and BuildGameplayScreenUI gathers them under one window. The progress bar and the speed readouts
 * are handed to GameplayScreenUI, while the level and place indicators hold their own labels and
 * are not passed to it.
 */
#include "content/ui/GameplayScreenLayout.h"

#include "content/ui/UIKit.h"
#include "src/screens/GameplayScreenUI.h"
#include "src/screens/LevelNumberIndicator.h"
#include "src/screens/PlayerPlaceIndicator.h"
#include "src/ui/SafeAreaFitter.h"
#include "src/widgets/ProgressBarWidget.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tarvo::Velorun::Content {
namespace {

using Engine::RectTransform;
using namespace UIKit;

// Everything keeps this far from the safe area's edges.
constexpr float Margin = 40.0f;
// Shared by the speed and the place, so the two big readouts match.
constexpr float NumberOutline = 5.0f;

// The bar under the level number, the fill inset by the frame's rim and scaled from its left end.
UI::ProgressBarWidget* AddProgressBar(RectTransform* parent) {
    // The level label takes 40 to 96 below the top, so starting at 112 leaves a gap of 16.
    RectTransform* frame = AddAnchored("ProgressBar", parent, {0.5f, 1.0f}, {440.0f, 56.0f}, {0.0f, -Margin - 72.0f});
    AddImage(frame, "ProgressFrame");
    // The pivot is on the left edge because the bar fills by horizontal scale: at a scale of 0.5
    // the 428-wide fill covers its left 214. A centred pivot would shrink it from both ends.
    RectTransform* fillRect = AddRect("ProgressFill", frame, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.5f});
    fillRect->SetOffsetMin({6.0f, 6.0f});
    fillRect->SetOffsetMax({-6.0f, -6.0f});
    auto* bar = frame->gameObject()->AddComponent<UI::ProgressBarWidget>();
    bar->progressBarFill = AddImage(fillRect, "ProgressFill", Palette::Primary);
    bar->fillType = UI::ProgressBarWidget::FillType::TransformHorizontalScale;
    return bar;
}

// A ring that fills clockwise from the bottom as the car nears its top speed, the number in its middle.
void AddSpeedometer(RectTransform* parent, UI::GameplayScreenUI* window) {
    // Anchored at the bottom right, so the offset goes left and up to stay inside the safe area.
    RectTransform* dial = AddAnchored("Speedometer", parent, {1.0f, 0.0f}, {260.0f, 260.0f}, {-Margin, Margin});
    AddImage(dial, "RadialDisc", Palette::Shade);
    // The ring is made of stacked discs: the dial is 260 across, the gauge 240 and the centre 180,
    // which leaves a visible band of (240 - 180) / 2 = 30. The order of creation matters, since
    // the centre has to cover the gauge and the label has to stand over both.
    RectTransform* gaugeRect = AddStretched("SpeedGauge", dial);
    gaugeRect->SetOffsetMin({10.0f, 10.0f});
    gaugeRect->SetOffsetMax({-10.0f, -10.0f});
    Engine::Image* gauge = AddImage(gaugeRect, "RadialDisc", Palette::Primary);
    gauge->SetType(Engine::Image::Type::Filled);
    gauge->SetFillMethod(Engine::Image::FillMethod::Radial360);
    gauge->SetFillOrigin(static_cast<int>(Engine::Image::Origin360::Bottom));
    gauge->SetFillClockwise(true);
    // Starts empty, so no speed shows before the window sets one.
    gauge->SetFillAmount(0.0f);
    RectTransform* hole = AddStretched("GaugeCentre", dial);
    hole->SetOffsetMin({40.0f, 40.0f});
    hole->SetOffsetMax({-40.0f, -40.0f});
    AddImage(hole, "RadialDisc", Palette::Navy);
    window->carSpeedFillImg = gauge;
    window->carSpeedLabel = AddLabel(AddStretched("SpeedLabel", dial), "0",
                                     {.size = TypeSize::Number, .outline = NumberOutline, .tabularFigures = true});
}

} // namespace

void BuildGameplayScreenUI(RectTransform* windowsLayer) {
    RectTransform* root = AddWindowRoot("GameplayScreenUI", windowsLayer);
    RectTransform* safe = AddStretched("SafeArea", root);
    safe->gameObject()->AddComponent<UI::SafeAreaFitter>();
    auto* window = root->gameObject()->AddComponent<UI::GameplayScreenUI>();

    RectTransform* levelRect = AddAnchored("LevelNumber", safe, {0.5f, 1.0f}, {440.0f, 56.0f}, {0.0f, -Margin});
    auto* level = levelRect->gameObject()->AddComponent<UI::LevelNumberIndicator>();
    level->levelNumberLabel = AddLabel(levelRect, "", {.size = TypeSize::Body, .outline = 4.0f});
    window->levelProgressBarUI = AddProgressBar(safe);

    RectTransform* placeRect = AddAnchored("PlayerPlace", safe, {0.0f, 1.0f}, {260.0f, 120.0f}, {Margin, -Margin});
    auto* place = placeRect->gameObject()->AddComponent<UI::PlayerPlaceIndicator>();
    // "1st": the number big, its suffix small beside it.
    place->format = "{0}<size=52>{1}</size>";
    place->placeText = AddLabel(placeRect, "", {.size = 96.0f, .alignment = Engine::TextAnchor::MiddleLeft,
                                                .outline = NumberOutline, .tabularFigures = true});

    AddSpeedometer(safe, window);
}

} // namespace Tarvo::Velorun::Content
