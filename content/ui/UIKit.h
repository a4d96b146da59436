#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

#include <string>

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Tarvo::Velorun::Content::UIKit {

// The interface palette: one neutral base, action colours, and the colours that mean currency and cups.
namespace Palette {
inline constexpr Engine::Color PanelLight{0.969f, 0.973f, 0.988f, 1.0f};   // #F7F8FC
inline constexpr Engine::Color PanelLip{0.851f, 0.871f, 0.918f, 1.0f};  // #D9DEEA
inline constexpr Engine::Color Navy{0.118f, 0.137f, 0.251f, 1.0f};         // #1E2340
inline constexpr Engine::Color Primary{1.0f, 0.761f, 0.102f, 1.0f};        // #FFC21A
inline constexpr Engine::Color Rewarded{0.208f, 0.78f, 0.349f, 1.0f};      // #35C759
inline constexpr Engine::Color Danger{1.0f, 0.302f, 0.31f, 1.0f};          // #FF4D4F
inline constexpr Engine::Color Gold{1.0f, 0.788f, 0.2f, 1.0f};             // #FFC933
inline constexpr Engine::Color Amber{0.89f, 0.573f, 0.0f, 1.0f};           // #E39200
inline constexpr Engine::Color Violet{0.482f, 0.42f, 1.0f, 1.0f};          // #7B6BFF, experience and cups
inline constexpr Engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};
// Backing for counters over the 3D view.
inline constexpr Engine::Color Shade{0.0f, 0.0f, 0.0f, 0.45f};
} // namespace Palette

// Type sizes in reference units (1080 x 1920).
namespace TypeSize {
inline constexpr float Title = 84.0f;
inline constexpr float Number = 72.0f;
inline constexpr float Button = 60.0f;
inline constexpr float Body = 44.0f;
inline constexpr float Small = 36.0f;
} // namespace TypeSize

// A new object with a rect transform under parent (none: at the root). Stretched elements fill their
// anchors exactly (size delta 0); fixed ones set their size afterwards.
Engine::RectTransform* AddRect(const std::string& name, Engine::RectTransform* parent, Engine::Vector2 anchorMin,
                               Engine::Vector2 anchorMax, Engine::Vector2 pivot);
// Fills its parent.
Engine::RectTransform* AddStretched(const std::string& name, Engine::RectTransform* parent);
// Anchored at one point of the parent (0..1 each way) with its pivot there, at an offset and size.
Engine::RectTransform* AddAnchored(const std::string& name, Engine::RectTransform* parent, Engine::Vector2 anchor,
                                   Engine::Vector2 size, Engine::Vector2 position);

// An image of the named sprite under "UI/Sprites/" (empty: a plain quad), tinted; sprites with a border
// are nine-sliced. It takes no touches unless told.
Engine::Image* AddImage(Engine::RectTransform* rect, const std::string& sprite, Engine::Color tint = Palette::White,
                        bool raycastTarget = false);

struct LabelStyle {
    float size = TypeSize::Body;
    Engine::Color color = Palette::White;
    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter;
    // Numbers over the 3D view get a dark outline.
    float outline = 0.0f;
    bool tabularFigures = false;
};
// A label filling rect, taking no touches.
Engine::Text* AddLabel(Engine::RectTransform* rect, const std::string& text, const LabelStyle& style);

// Makes root a screen canvas drawn at that sort order and scaled from the 1080 x 1920 reference: by width on
// phones of the reference shape and taller, by height on squat tablets, so a 3:4 screen keeps the whole
// layout in view.
void AddScreenCanvas(Engine::RectTransform* root, int sortingOrder);

// A full-screen window root under the windows layer, inactive until shown.
Engine::RectTransform* AddWindowRoot(const std::string& name, Engine::RectTransform* windowsLayer);

} // namespace Tarvo::Velorun::Content::UIKit
