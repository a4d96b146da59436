/*
 * Creates the building blocks the screen layouts share: rects, images, labels, the screen canvas
 * and window roots. AddStretched and AddAnchored both go through AddRect and differ only in
 * anchors, pivot, size and offset. AddImage and AddLabel instead put a component on a rect that
 * already exists and return it for further adjustment.
 */
#include "content/ui/UIKit.h"

#include "src/level/Constants.h"
#include "src/ui/AdaptiveCanvasScaler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace Tarvo::Velorun::Content::UIKit {

using Engine::RectTransform;
using Engine::Vector2;

RectTransform* AddRect(const std::string& name, RectTransform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot) {
    auto* rect = Engine::GameObject::Create(name)->AddComponent<RectTransform>();
    if (parent) rect->SetParent(parent, false);
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetPivot(pivot);
    // With split anchors a size delta of 0 means exactly the anchored area; with a single anchor
    // point it means no size at all, so such callers set one afterwards.
    rect->SetSizeDelta({0.0f, 0.0f});
    return rect;
}

RectTransform* AddStretched(const std::string& name, RectTransform* parent) {
    return AddRect(name, parent, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f});
}

RectTransform* AddAnchored(const std::string& name, RectTransform* parent, Vector2 anchor, Vector2 size, Vector2 position) {
    // One value serves as both anchors and the pivot, so {1, 1} with position {-48, -48} puts the
    // rect's top right corner 48 units inside the parent's.
    RectTransform* rect = AddRect(name, parent, anchor, anchor, anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Engine::Image* AddImage(RectTransform* rect, const std::string& sprite, Engine::Color tint, bool raycastTarget) {
    auto* image = rect->gameObject()->AddComponent<Engine::Image>();
    if (!sprite.empty()) {
        auto loaded = Engine::Sprite::Load("UI/Sprites/" + sprite);
        // Worked out before the sprite is moved into the image below, since loaded must not be
        // read after that. A null sprite counts as unsliced.
        const bool sliced = loaded && (loaded->border().x > 0.0f || loaded->border().y > 0.0f ||
                                       loaded->border().z > 0.0f || loaded->border().w > 0.0f);
        image->SetSprite(std::move(loaded));
        if (sliced) image->SetType(Engine::Image::Type::Sliced);
    }
    image->SetColor(tint);
    image->SetRaycastTarget(raycastTarget);
    return image;
}

Engine::Text* AddLabel(RectTransform* rect, const std::string& text, const LabelStyle& style) {
    auto* label = rect->gameObject()->AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(style.size);
    label->SetColor(style.color);
    label->SetAlignment(style.alignment);
    label->SetHorizontalOverflow(Engine::HorizontalWrapMode::Wrap);
    label->SetVerticalOverflow(Engine::VerticalWrapMode::Overflow);
    label->SetSupportRichText(true);
    label->SetTabularFigures(style.tabularFigures);
    if (style.outline > 0.0f) {
        label->SetOutlineWidth(style.outline);
        label->SetOutlineColor({0.0f, 0.0f, 0.0f, 0.85f});
    }
    label->SetRaycastTarget(false);
    return label;
}

void AddScreenCanvas(RectTransform* root, int sortingOrder) {
    root->gameObject()->AddComponent<Engine::Canvas>()->SetSortingOrder(sortingOrder);
    auto* scaler = root->gameObject()->AddComponent<UI::AdaptiveCanvasScaler>();
    scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({static_cast<float>(Constants::ReferenceScreenWidth),
                                    static_cast<float>(Constants::ReferenceScreenHeight)});
    // Aspect here is height over width: 4:3 gives 1, matching by height, and 16:9 gives 0,
    // matching by width.
    scaler->a_WidthHeightMatchValueByAspectData = {4.0f / 3.0f, 1.0f};
    scaler->b_WidthHeightMatchValueByAspectData = {16.0f / 9.0f, 0.0f};
}

RectTransform* AddWindowRoot(const std::string& name, RectTransform* windowsLayer) {
    RectTransform* root = AddStretched(name, windowsLayer);
    // Switched off before the caller adds its window component, so the screen can be filled in
    // completely before it is first shown.
    root->gameObject()->SetActive(false);
    return root;
}

} // namespace Tarvo::Velorun::Content::UIKit
